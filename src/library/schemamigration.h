#pragma once

struct sqlite3;

namespace schema {

enum class Migration { NotNeeded, Done, Failed };

// Files made by earlier versions compared Title, Category and SubCategory through a collation of
// their own ("FOLDCASE"), which standard SQLite tools do not have: they could neither check nor
// repair the file. This rebuilds such a table Forms with the key columns, keeping every row, its
// rowid (the key of its search text) and its favourite mark. A title held by more than one row
// stays with the first row (library forms first), and each later one is renamed "Title (2)" and
// so on, so that every form can be opened again. Runs inside the caller's write transaction.
Migration migrate(sqlite3 *db);

} // namespace schema
