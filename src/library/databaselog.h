#pragma once

#include <QLoggingCategory>

// Failures of the forms database that no message tells the user about.
Q_DECLARE_LOGGING_CATEGORY(lcDatabase)
