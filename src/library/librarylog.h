#pragma once

#include <QLoggingCategory>

// The forms database: failures the user is not told about, and repairs made at open.
Q_DECLARE_LOGGING_CATEGORY(lcDatabase)
