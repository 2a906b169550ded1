#include "schema.h"

#include "logcategories.h"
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

// The trigrams of each form's search text, with their positions: a phrase of the index's query
// language finds exactly the texts that hold it, so a term of three or more letters without
// wildcards needs no reading of the text (positions cost the file some size, but a phrase found
// through trigrams alone would only name candidates, whose whole text the search would then read).
// It keeps no copy of the text (FormText holds it). Trigrams are compared as stored, since the text
// and the terms are both case folded already. The triggers keep it in step with every write of
// FormText, in the same transaction.
constexpr char kCreateTrigrams[] = R"sql(
CREATE VIRTUAL TABLE FormTrigrams USING fts5(
    Text, content='FormText', content_rowid='FormId', detail='full',
    tokenize='trigram case_sensitive 1'
);
CREATE TRIGGER FormTextAdded AFTER INSERT ON FormText BEGIN
    INSERT INTO FormTrigrams (rowid, Text) VALUES (new.FormId, new.Text);
END;
CREATE TRIGGER FormTextRemoved AFTER DELETE ON FormText BEGIN
    INSERT INTO FormTrigrams (FormTrigrams, rowid, Text) VALUES ('delete', old.FormId, old.Text);
END;
CREATE TRIGGER FormTextChanged AFTER UPDATE ON FormText BEGIN
    INSERT INTO FormTrigrams (FormTrigrams, rowid, Text) VALUES ('delete', old.FormId, old.Text);
    INSERT INTO FormTrigrams (rowid, Text) VALUES (new.FormId, new.Text);
END;
)sql";

// An index of an older kind, replaced as a whole.
constexpr char kDropTrigrams[] = R"sql(
DROP TRIGGER IF EXISTS FormTextAdded;
DROP TRIGGER IF EXISTS FormTextRemoved;
DROP TRIGGER IF EXISTS FormTextChanged;
DROP TABLE IF EXISTS FormTrigrams;
)sql";

} // namespace

bool hasTrigramIndex(sqlite3 *db)
{
    // An index of an older file may lack the positions; the search cannot ask it for phrases.
    SqlStatement find(db,
        u"SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'FormTrigrams' "
        u"AND sql LIKE '%detail=''full''%'");
    return find.step() == SqlStatement::Step::Row;
}

bool ensureTrigramIndex(sqlite3 *db)
{
    if (!db || hasTrigramIndex(db))
        return db != nullptr;
    if (execSql(db, "BEGIN") && execSql(db, kDropTrigrams) && execSql(db, kCreateTrigrams)
        && execSql(db, "INSERT INTO FormTrigrams (FormTrigrams) VALUES ('rebuild')") && execSql(db, "COMMIT"))
        return true;
    execSql(db, "ROLLBACK");
    qCWarning(lcDatabase) << "The search index could not be built; searches read every form";
    return false;
}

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
    return createForms(db) && execSql(db, kCreateOthers) && execSql(db, kCreateTrigrams);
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
