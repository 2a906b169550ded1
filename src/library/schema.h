#pragma once

#include <QString>

struct sqlite3;

// The tables of "Forms.dat". Title, Category and SubCategory compare through the collation
// below, which every connection to the file must register before it reads them.
namespace schema {

inline constexpr char kFoldCaseCollation[] = "FOLDCASE";

// Equality and order that ignore letter case for every letter ("Ñ" equals "ñ"), not only ASCII.
bool registerCollation(sqlite3 *db);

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
