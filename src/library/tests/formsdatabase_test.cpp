#include "databasepassword.h"
#include "formsdatabase.h"
#include "formstable.h"
#include "logcapture.h"
#include "schema.h"
#include "testdatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Table = FormsDatabase::Table;

FormRecord form(const QString &category, const QString &subCategory, const QString &title)
{
    return { category, subCategory, title, rtfOf(title + " body"), 0 };
}

class FormsDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath("Forms.dat");
        ASSERT_TRUE(makeTestDatabase(m_path,
            {
                form("Affidavits", "Affidavits of Loss", "Affidavit of Loss"),
                form("Lease", "Contracts of Lease", "Lease of Juan's House"),
                form("Sales", "Deeds of Sale", "Deed of Sale"),
                form("My Forms", "Pet's Papers", "Pet's Deed of Sale"),
                form("My Forms", "Señor's Group", "Mine"),
                form("Notary's Desk", "Ñ", "Ledger"),
            }));
        ASSERT_TRUE(m_db.open(m_path, kTestPassword));
    }

    QStringList titles(QStringView sql, const QVariantList &parameters)
    {
        QStringList result;
        Recordset rows = m_db.query(sql, parameters);
        while (!rows.eof()) {
            result.append(rows.text(u"Title"));
            rows.moveNext();
        }
        return result;
    }

    QTemporaryDir m_dir;
    QString m_path;
    FormsDatabase m_db;
};

// Values that would break SQL pasted into the text, and case folding beyond ASCII through the key
// columns.
TEST_F(FormsDatabaseTest, LookupsCompareValuesWholeAndWithoutLetterCase)
{
    struct Case {
        const char *sql;
        QStringList values;
        QStringList expected;
    };
    const QList<Case> cases {
        { "SELECT Title FROM Forms WHERE TitleKey = ?1", { "Lease of Juan's House" },
            { "Lease of Juan's House" } },
        { "SELECT Title FROM Forms WHERE TitleKey = ?1", { "LEASE OF JUAN'S HOUSE" },
            { "Lease of Juan's House" } },
        { "SELECT Title FROM Forms WHERE TitleKey = ?1", { "x' OR '1'='1" }, {} },
        { "SELECT Title FROM Forms WHERE CategoryKey = ?1 AND SubCategoryKey = ?2",
            { "MY FORMS", "Pet's Papers" }, { "Pet's Deed of Sale" } },
        { "SELECT Title FROM Forms WHERE SubCategoryKey = ?1", { "SEÑOR'S GROUP" }, { "Mine" } },
        { "SELECT Title FROM Forms WHERE SubCategoryKey = ?1", { "señor's group" }, { "Mine" } },
        { "SELECT Title FROM Forms WHERE CategoryKey = ?1", { "Pleadings" }, {} },
    };
    for (const Case &c : cases) {
        QVariantList keys;
        for (const QString &value : c.values)
            keys.append(schema::key(value));
        EXPECT_EQ(titles(QString::fromUtf8(c.sql), keys), c.expected) << c.sql;
    }
}

TEST_F(FormsDatabaseTest, LookupWithNoRowsHasNoRowInHand)
{
    Recordset none = m_db.query(u"SELECT rowid, * FROM Forms WHERE Category = ?1", { "Motions" });
    EXPECT_TRUE(none.eof());
    EXPECT_FALSE(none.moveFirst());
    EXPECT_FALSE(none.field(u"Title").isValid());
    EXPECT_EQ(none.rowid(), 0);
    EXPECT_FALSE(FormsTable(m_db).remove(none.rowid()));
    EXPECT_EQ(m_db.rowCount(Table::Forms), 6);
}

TEST_F(FormsDatabaseTest, RecordsetWalksRowsAndEndsAfterTheLast)
{
    Recordset rows = m_db.openTable(Table::Forms);
    EXPECT_EQ(rows.recordCount(), 6);
    int seen = 0;
    do {
        EXPECT_GT(rows.rowid(), 0);
        ++seen;
        rows.moveNext();
    } while (!rows.eof());
    EXPECT_EQ(seen, 6);
    EXPECT_FALSE(rows.moveNext());
    EXPECT_TRUE(rows.moveFirst());
    EXPECT_EQ(rows.text(u"Title"), "Affidavit of Loss");
}

TEST_F(FormsDatabaseTest, ThemeRowReadsAndChanges)
{
    EXPECT_EQ(m_db.theme(), 7);
    EXPECT_TRUE(m_db.setTheme(12));
    EXPECT_EQ(m_db.theme(), 12);
    EXPECT_EQ(m_db.rowCount(Table::Theme), 1);
}

TEST_F(FormsDatabaseTest, ClosedDatabaseFailsEveryOperationSilently)
{
    const qint64 rowid = m_db.openTable(Table::Forms).rowid();
    m_db.close();
    EXPECT_FALSE(m_db.isOpen());
    EXPECT_EQ(m_db.query(u"SELECT * FROM Forms").recordCount(), 0);
    EXPECT_TRUE(m_db.openTable(Table::Forms).eof());
    EXPECT_EQ(m_db.rowCount(Table::Forms), 0);
    EXPECT_EQ(m_db.theme(), std::nullopt);
    EXPECT_FALSE(m_db.setTheme(3));
    FormsTable table(m_db);
    EXPECT_EQ(table.addNew(form("My Forms", "A", "B")), 0);
    EXPECT_FALSE(table.update(rowid, { .Title = "C" }));
    EXPECT_FALSE(table.remove(rowid));
    EXPECT_FALSE(table.setFavorites("Deed of Sale", 1));
}

TEST_F(FormsDatabaseTest, SecondProcessCannotOpenOrEvenReadTheFileWhileItIsOpen)
{
    const QString opener = QCoreApplication::applicationDirPath() + "/formsdatabase_opener";
    const auto exitCodeOf = [&](const QStringList &arguments) {
        QProcess process;
        process.start(opener, arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    };
    const QStringList open { m_path, kTestPassword };
    const QStringList read { "--read", m_path };
    EXPECT_EQ(exitCodeOf(open), 100 + int(DatabaseFailure::InUse));
    EXPECT_EQ(exitCodeOf(read), 1);
    // A second connection in this process is kept out just the same.
    FormsDatabase second;
    EXPECT_FALSE(second.open(m_path, kTestPassword));
    m_db.close();
    EXPECT_EQ(exitCodeOf(read), 0);
    EXPECT_EQ(exitCodeOf(open), 0);
}

TEST(FormsDatabaseOpen, RefusesFilesItCannotUseAndSaysWhy)
{
    QTemporaryDir dir;
    const QString good = dir.filePath("good.dat");
    ASSERT_TRUE(makeTestDatabase(good, {}));
    const auto writeFile = [&](const QString &name, const QByteArray &bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QString readOnly = dir.filePath("readonly.dat");
    ASSERT_TRUE(makeTestDatabase(readOnly, {}));
    QFile::setPermissions(readOnly, QFile::ReadOwner);

    struct Case {
        const char *what;
        QString path;
        QString password;
        DatabaseFailure failure;
    };
    QList<Case> cases {
        { "missing file", dir.filePath("missing.dat"), kTestPassword, DatabaseFailure::Missing },
        { "folder", dir.path(), kTestPassword, DatabaseFailure::Damaged },
        { "wrong password", good, "999999999999", DatabaseFailure::WrongPassword },
        { "empty password", good, "", DatabaseFailure::WrongPassword },
        { "text file", writeFile("text.dat", "not a database at all\n"), kTestPassword,
            DatabaseFailure::Damaged },
        { "RTF named as the database", writeFile("form.dat", rtfOf("form")), kTestPassword,
            DatabaseFailure::Damaged },
        { "a database without the verifier", writeFile("other.dat", QByteArray()), kTestPassword,
            DatabaseFailure::Empty },
    };
    // Root writes to a read-only file regardless, so the case only holds for other users; the
    // read-only mount below covers root.
    if (!QFileInfo(readOnly).isWritable())
        cases.append({ "read-only file", readOnly, kTestPassword, DatabaseFailure::ReadOnlyFile });
    for (const Case &c : cases) {
        FormsDatabase db;
        const LogCapture log;
        EXPECT_EQ(db.open(c.path, c.password).failure, c.failure) << c.what;
        EXPECT_FALSE(db.isOpen()) << c.what;
        // The user is told by the caller at best; the log names the file and the cause, never the
        // password.
        const QString warnings = log.warnings("zendrell.database").join('\n');
        EXPECT_TRUE(warnings.contains("Cannot open " + c.path)) << c.what;
        EXPECT_FALSE(warnings.contains(kTestPassword)) << c.what;
        if (!c.password.isEmpty()) {
            EXPECT_FALSE(warnings.contains(c.password)) << c.what;
        }
    }
    {
        FormsDatabase db;
        const LogCapture log;
        EXPECT_EQ(db.open(good, "999999999999").failure, DatabaseFailure::WrongPassword);
        EXPECT_TRUE(log.warnings("zendrell.database").value(0).startsWith("Cannot open " + good));
    }
    EXPECT_EQ(QFileInfo(dir.filePath("other.dat")).size(), 0) << "a zero-byte file is not made a database";
    FormsDatabase db;
    EXPECT_TRUE(db.open(good, kTestPassword));
    EXPECT_FALSE(db.open(good, kTestPassword)) << "an open database is never reopened";
}

// A folder without write access takes no journal, so every later write (a favourite mark) would
// fail unseen: the open says so instead.
TEST(FormsDatabaseOpen, ReadOnlyFolderIsFoundAtOpen)
{
    SmallFileSystem disk(1024);
    if (!disk.isMounted())
        GTEST_SKIP() << disk.why();
    const QString path = disk.path() + "/Forms.dat";
    ASSERT_TRUE(makeTestDatabase(path, { { "Sales", "Deeds", "Deed of Sale", rtfOf("Deed"), 0 } }));
    ASSERT_TRUE(disk.remountReadOnly());
    FormsDatabase db;
    EXPECT_EQ(db.open(path, kTestPassword).failure, DatabaseFailure::ReadOnlyFolder);
    EXPECT_FALSE(db.isOpen());
    EXPECT_TRUE(openFailureMessage(DatabaseFailure::ReadOnlyFolder, path).contains(disk.path()));
}

// A library whose last quarter was overwritten (a disk fault, a copy cut short and patched) still
// opens its first pages, which would list the library and take new forms into broken pages.
TEST(FormsDatabaseOpen, FileDamagedPastItsFirstPagesIsRefusedAndLeftAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Forms.dat");
    QList<FormRecord> forms;
    for (int i = 0; i < 300; ++i)
        forms.append(form("Sales", "Deeds", QString("Deed %1").arg(i)));
    for (FormRecord &record : forms)
        record.Content = rtfOf(record.Title + QString(" of the parties ").repeated(60));
    ASSERT_TRUE(makeTestDatabase(path, forms));
    {
        FormsDatabase db;
        ASSERT_TRUE(db.open(path, kTestPassword)); // keeps a sound backup
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    file.seek(size * 3 / 4);
    file.write(QByteArray(size - size * 3 / 4, '\x5a'));
    file.close();
    ASSERT_NE(sqliteTool(path, "PRAGMA integrity_check"), "ok");
    const QByteArray damaged = [&] {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }();
    const QByteArray backup = [&] {
        QFile in(path + ".1");
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }();
    const QStringList backups = QDir(dir.path()).entryList({ "Forms.dat.*" });

    FormsDatabase db;
    const LogCapture log;
    EXPECT_EQ(db.open(path, kTestPassword).failure, DatabaseFailure::PagesDamaged);
    EXPECT_FALSE(db.isOpen());
    EXPECT_TRUE(log.warnings("zendrell.database").join('\n').contains("Cannot open " + path));
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), damaged);
    // The damaged file is never copied over the backup, which opens and holds every form.
    QFile kept(path + ".1");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), backup);
    EXPECT_EQ(QDir(dir.path()).entryList({ "Forms.dat.*" }), backups) << "no backup was moved down";
    EXPECT_EQ(sqliteTool(path + ".1", "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(sqliteTool(path + ".1", "SELECT COUNT(*) FROM FormText"), "300");

    const QString message = openFailureMessage(DatabaseFailure::PagesDamaged, path);
    EXPECT_TRUE(message.contains("is damaged: part of it cannot be read")) << message.toStdString();
    EXPECT_TRUE(message.contains("replace Forms.dat with its newest backup, " + path + ".1"))
        << message.toStdString();
}

// Each run keeps a copy of the library as it was before the run's first write, three runs deep.
TEST(FormsDatabaseOpen, EachOpenKeepsTheLibraryAsItWasBeforeTheRun)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Forms.dat");
    ASSERT_TRUE(makeTestDatabase(path, { form("Sales", "Deeds", "Deed of Sale") }, 1));
    for (int theme = 2; theme <= 5; ++theme) {
        FormsDatabase db;
        ASSERT_TRUE(db.open(path, kTestPassword));
        ASSERT_TRUE(db.setTheme(theme));
    }
    // Runs set themes 2 to 5, each after its open: the newest backup holds the theme before the
    // last run, the oldest the one three runs back.
    const struct {
        const char *suffix;
        const char *theme;
    } cases[] = { { ".1", "4" }, { ".2", "3" }, { ".3", "2" } };
    for (const auto &c : cases) {
        EXPECT_EQ(sqliteTool(path + c.suffix, "SELECT Theme FROM Theme"), c.theme) << c.suffix;
        FormsDatabase backup;
        EXPECT_TRUE(backup.open(path + c.suffix, kTestPassword)) << c.suffix;
    }
    EXPECT_FALSE(QFileInfo::exists(path + ".4"));
    EXPECT_FALSE(QFileInfo::exists(path + ".backup"));
}

TEST(FormsDatabaseOpen, MessagesNameTheFileWhatIsWrongAndWhatToDo)
{
    const QString path = "/opt/quillory/Forms.dat";
    const struct {
        DatabaseFailure failure;
        const char *says;
    } cases[] = {
        { DatabaseFailure::Missing, "was not found" },
        { DatabaseFailure::Empty, "is empty" },
        { DatabaseFailure::Damaged, "is damaged" },
        { DatabaseFailure::PagesDamaged, "part of it cannot be read" },
        { DatabaseFailure::WrongPassword, "password does not match" },
        { DatabaseFailure::InUse, "in use by another program" },
        { DatabaseFailure::ReadOnlyFile, "is read-only" },
        { DatabaseFailure::ReadOnlyFolder, "does not allow writing" },
    };
    for (const auto &c : cases) {
        const QString message = openFailureMessage(c.failure, path);
        EXPECT_TRUE(message.startsWith("The forms library /opt/quillory/Forms.dat ")) << c.says;
        EXPECT_TRUE(message.contains(c.says)) << message.toStdString();
        EXPECT_TRUE(message.contains("Please")) << c.says;
        for (const QString &line : message.split("\r\n", Qt::SkipEmptyParts))
            EXPECT_TRUE(line.endsWith("   ")) << line.toStdString();
    }
    EXPECT_TRUE(openFailureMessage(DatabaseFailure::None, path).isEmpty());
}

TEST(DatabasePassword, EnvironmentOverridesTheBuildSetting)
{
    qunsetenv(kDatabasePasswordVariable);
    const QString built = databasePassword();
    EXPECT_TRUE(QRegularExpression("^[0-9]{12}$").match(built).hasMatch());
    qputenv(kDatabasePasswordVariable, "123123123123");
    EXPECT_EQ(databasePassword(), "123123123123");
    qputenv(kDatabasePasswordVariable, "");
    EXPECT_EQ(databasePassword(), built);
    qunsetenv(kDatabasePasswordVariable);
}

TEST(FormsDatabasePath, IsFormsDatInTheProgramFolder)
{
    EXPECT_EQ(FormsDatabase::databasePath(), QCoreApplication::applicationDirPath() + "/Forms.dat");
}

} // namespace
