#include "logcategories.h"

Q_LOGGING_CATEGORY(lcDatabase, "zendrell.database")
Q_LOGGING_CATEGORY(lcRtf, "zendrell.rtf")
Q_LOGGING_CATEGORY(lcOffice, "zendrell.office")
Q_LOGGING_CATEGORY(lcFiles, "zendrell.files")
Q_LOGGING_CATEGORY(lcUi, "zendrell.ui")
Q_LOGGING_CATEGORY(lcSpelling, "zendrell.spelling")
