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

// The candidate filter of the search: the trigrams of each form's search text. It keeps no copy of
// the text (FormText holds it) and no positions (detail none): a form that has every trigram of a
// term is only a candidate, which the search's own LIKE test then confirms. Trigrams are compared
// as stored, since the text and the terms are both case folded already. The triggers keep it in
// step with every write of FormText, in the same transaction.
constexpr char kCreateTrigrams[] = R"sql(
CREATE VIRTUAL TABLE FormTrigrams USING fts5(
    Text, content='FormText', content_rowid='FormId', detail='none',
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

} // namespace

bool hasTrigramIndex(sqlite3 *db)
{
    SqlStatement find(db, u"SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'FormTrigrams'");
    return find.step() == SqlStatement::Step::Row;
}

bool ensureTrigramIndex(sqlite3 *db)
{
    if (!db || hasTrigramIndex(db))
        return db != nullptr;
    if (execSql(db, "BEGIN") && execSql(db, kCreateTrigrams)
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
