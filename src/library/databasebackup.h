#pragma once

#include <QString>

struct sqlite3;

// The copies of "Forms.dat" kept beside it to go back to: path.1 (the newest) to path.3, taken
// once a run before its first write.
namespace databasebackup {

constexpr int kGenerations = 3;

// The name of the backup of that generation (1 is the newest).
QString backupPath(const QString &path, int generation);

// Copies the open database db (of the file at path) to path.1, after moving the older copies one
// generation down and dropping the oldest. A copy cut short (a full disk) never replaces a backup;
// a failure is logged and leaves the database as it was.
bool keep(sqlite3 *db, const QString &path);

} // namespace databasebackup
