#include "formsdatabase.h"
#include "formstable.h"
#include "librarylookups.h"
#include "myformslookups.h"
#include "passwordverifier.h"
#include "sqlstatement.h"
#include "testdatabase.h"

#include <QAnyStringView>
#include <QFile>
#include <QTemporaryDir>
#include <QUtf8StringView>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// The tables as earlier versions made them: three columns compared through a collation that only
// the program had.
constexpr char kOldSchema[] = R"sql(
CREATE TABLE Forms (
    Category TEXT COLLATE FOLDCASE,
    SubCategory TEXT COLLATE FOLDCASE,
    Title TEXT COLLATE FOLDCASE,
    Content TEXT,
    Favorites INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX FormsByTitle ON Forms (Title);
CREATE INDEX FormsByCategory ON Forms (Category, SubCategory);
CREATE INDEX FormsByFavorites ON Forms (Favorites);
CREATE TABLE FormText (FormId INTEGER PRIMARY KEY, Text TEXT NOT NULL);
CREATE TABLE Jurat (JuratNo TEXT, Content TEXT);
CREATE TABLE Caption (CaptionNo TEXT, Content TEXT);
CREATE TABLE Verification (VerificationNo TEXT, Content TEXT);
CREATE TABLE Theme (Theme INTEGER);
CREATE TABLE Security (Salt BLOB NOT NULL, Iterations INTEGER NOT NULL, DerivedKey BLOB NOT NULL);
INSERT INTO Theme (Theme) VALUES (9);
)sql";

int oldFoldCase(void *, int leftSize, const void *left, int rightSize, const void *right)
{
    return QAnyStringView::compare(QUtf8StringView(static_cast<const char *>(left), leftSize),
        QUtf8StringView(static_cast<const char *>(right), rightSize), Qt::CaseInsensitive);
}

struct OldRow {
    qint64 rowid;
    const char *category;
    const char *subCategory;
    const char *title;
    int favorites;
};

// Rows out of rowid order and with gaps, the duplicates the old Update let in (one in another
// letter case, one beyond ASCII) and favourite marks on library and user forms.
const OldRow kOldRows[] = {
    { 3, "Sales", "Deeds", "Alpha Form", 0 },
    { 7, "My Forms", "Mine", "alpha form", 1 },
    { 8, "My Forms", "Mine", "ALPHA FORM", 0 },
    { 10, "Lease", "Houses", "Parañaque Lease", 1 },
    { 12, "My Forms", "Other", "PARAÑAQUE LEASE", 0 },
    { 15, "My Forms", "Other", "Gamma Form", 1 },
};

bool makeOldFile(const QString &path)
{
    sqlite3 *db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                  SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
            == SQLITE_OK
        && sqlite3_create_collation_v2(db, "FOLDCASE", SQLITE_UTF8, nullptr, oldFoldCase, nullptr)
            == SQLITE_OK
        && execSql(db, kOldSchema) && PasswordVerifier::create(kTestPassword, 10).write(db);
    for (const OldRow &row : kOldRows) {
        SqlStatement insert(db,
            u"INSERT INTO Forms (rowid, Category, SubCategory, Title, Content, Favorites) "
            u"VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
        SqlStatement shadow(db, u"INSERT INTO FormText (FormId, Text) VALUES (?1, ?2)");
        const QString title = QString::fromUtf8(row.title);
        ok = ok && insert.bindInt(1, row.rowid) && insert.bindText(2, QString::fromUtf8(row.category))
            && insert.bindText(3, QString::fromUtf8(row.subCategory)) && insert.bindText(4, title)
            && insert.bindUtf8(5, rtfOf(title + " body")) && insert.bindInt(6, row.favorites) && insert.exec()
            && shadow.bindInt(1, row.rowid) && shadow.bindText(2, title.toCaseFolded() + " body")
            && shadow.exec();
    }
    sqlite3_close_v2(db);
    return ok;
}

TEST(SchemaMigration, AFileMadeWithTheOldCollationOpensWithEveryFormAndMarkAndStandardToolsCanCheckIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Forms.dat");
    ASSERT_TRUE(makeOldFile(path));
    EXPECT_TRUE(sqliteTool(path, "PRAGMA integrity_check").contains("no such collation sequence"))
        << "the fault: standard tools cannot check the old file";

    {
        FormsDatabase db;
        ASSERT_TRUE(db.open(path, kTestPassword));
        EXPECT_EQ(db.rowCount(FormsDatabase::Table::Forms), 6);
        EXPECT_EQ(db.theme(), 9);

        // Each row keeps its rowid (the key of its search text), its content and its mark; a title
        // that an earlier row holds is numbered, library forms keeping theirs.
        const struct {
            qint64 rowid;
            const char *title;
            int favorites;
        } expected[] = {
            { 3, "Alpha Form", 0 },
            { 7, "alpha form (2)", 1 },
            { 8, "ALPHA FORM (3)", 0 },
            { 10, "Parañaque Lease", 1 },
            { 12, "PARAÑAQUE LEASE (2)", 0 },
            { 15, "Gamma Form", 1 },
        };
        MyFormsLookups lookups(db);
        for (const auto &row : expected) {
            SCOPED_TRACE(row.title);
            const std::optional<MyFormRow> found
                = lookups.formByTitle(QString::fromUtf8(row.title).toUpper());
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(found->rowid, row.rowid);
            EXPECT_EQ(found->Title, QString::fromUtf8(row.title));
            EXPECT_TRUE(QString::fromUtf8(found->Content).contains(" body"));
            EXPECT_EQ(
                db.query(u"SELECT Favorites FROM Forms WHERE rowid = ?1", { row.rowid }).number(u"Favorites"),
                row.favorites);
            EXPECT_EQ(
                db.query(u"SELECT COUNT(*) AS n FROM FormText WHERE FormId = ?1", { row.rowid }).number(u"n"),
                1);
        }
        EXPECT_EQ(LibraryLookups(db).titles("MY FORMS", "mine"),
            QStringList({ "alpha form (2)", "ALPHA FORM (3)" }));

        // The file refuses a second holder of a title from now on.
        FormsTable table(db);
        EXPECT_FALSE(table.update(15, { .Title = "ALPHA form" }));
        EXPECT_EQ(table.lastFailure(), DatabaseFailure::TitleUsed);
    }
    EXPECT_EQ(sqliteTool(path, "PRAGMA integrity_check"), "ok");
    EXPECT_FALSE(sqliteTool(path, ".schema").contains("FOLDCASE"));

    FormsDatabase again;
    ASSERT_TRUE(again.open(path, kTestPassword)) << "a migrated file opens as a new one";
    EXPECT_EQ(again.rowCount(FormsDatabase::Table::Forms), 6);
}

TEST(SchemaMigration, AFileForAnotherPasswordIsLeftAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Forms.dat");
    ASSERT_TRUE(makeOldFile(path));
    FormsDatabase db;
    EXPECT_EQ(db.open(path, "999999999999").failure, DatabaseFailure::WrongPassword);
    EXPECT_TRUE(sqliteTool(path, ".schema Forms").contains("FOLDCASE"));
}

} // namespace
