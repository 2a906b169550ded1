#include "schema.h"

#include "passwordverifier.h"
#include "searchtext.h"
#include "sqlstatement.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace schema {

namespace {

// FormText holds the plain text of each form's RTF for the search, case folded (searchtext::fold)
// and keyed by the rowid of its Forms row; FormId aliases its rowid so that the key survives a
// VACUUM.
// Security holds the password verifier: the file is not encrypted.
constexpr char kCreateForms[] = R"sql(
CREATE TABLE Forms (
    Category TEXT,
    SubCategory TEXT,
    Title TEXT,
    Content TEXT,
    Favorites INTEGER NOT NULL DEFAULT 0,
    CategoryKey TEXT,
    SubCategoryKey TEXT,
    TitleKey TEXT
);
CREATE UNIQUE INDEX FormsByTitle ON Forms (TitleKey);
CREATE INDEX FormsByCategory ON Forms (CategoryKey, SubCategoryKey);
CREATE INDEX FormsByFavorites ON Forms (Favorites);
)sql";

constexpr char kCreateOthers[] = R"sql(
CREATE TABLE FormText (
    FormId INTEGER PRIMARY KEY,
    Text TEXT NOT NULL
);
CREATE TABLE Jurat (JuratNo TEXT, Content TEXT);
CREATE TABLE Caption (CaptionNo TEXT, Content TEXT);
CREATE TABLE Verification (VerificationNo TEXT, Content TEXT);
CREATE TABLE Theme (Theme INTEGER);
CREATE TABLE Security (Salt BLOB NOT NULL, Iterations INTEGER NOT NULL, DerivedKey BLOB NOT NULL);
)sql";

} // namespace

QString key(QStringView value)
{
    // The same folding as the search text, so that one rule decides what "the same letter" means.
    return searchtext::fold(value);
}

bool createForms(sqlite3 *db)
{
    return execSql(db, kCreateForms);
}

bool create(sqlite3 *db)
{
    return createForms(db) && execSql(db, kCreateOthers);
}

bool createFile(const QString &path, const QString &password, int iterations)
{
    if (QFileInfo::exists(path))
        return false;
    sqlite3 *db = nullptr;
    const QByteArray name = QFile::encodeName(path);
    bool ok = sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
            == SQLITE_OK
        && execSql(db, "BEGIN") && create(db) && PasswordVerifier::create(password, iterations).write(db)
        && execSql(db, "COMMIT");
    sqlite3_close_v2(db);
    if (!ok)
        QFile::remove(path);
    return ok;
}

} // namespace schema
