#include "librarylog.h"

Q_LOGGING_CATEGORY(lcDatabase, "zendrell.library.database")
