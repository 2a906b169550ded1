#include "outputfixture.h"
