#pragma once

#include <QString>
#include <QStringView>

struct sqlite3;

// The tables of "Forms.dat". The file needs nothing of the program to be read: standard SQLite
// tools open, check and repair it. Title, Category and SubCategory are matched without regard to
// letter case in every script through a case-folded copy of each (TitleKey, CategoryKey,
// SubCategoryKey), which FormsTable writes with the field; a title is held by one row only.
namespace schema {

// The key column's value of a matched field.
QString key(QStringView value);

// Creates table Forms and its indexes.
bool createForms(sqlite3 *db);
// Creates every table and index in an empty database.
bool create(sqlite3 *db);

// The trigram index of the search text (table FormTrigrams). A file made before the index gets it
// built from the search text, in a transaction of its own; without it the search reads every form.
bool hasTrigramIndex(sqlite3 *db);
bool ensureTrigramIndex(sqlite3 *db);

// Creates a new, empty "Forms.dat" at path (which must not exist yet) with every table and the
// verifier of the password.
bool createFile(const QString &path, const QString &password, int iterations);

} // namespace schema
