#include "librarybuilder.h"

#include "formsdatabase.h"
#include "libraryrules.h"
#include "schema.h"
#include "testdatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Table = FormsDatabase::Table;
const QString kPassword = QStringLiteral("424242424242");

// A small, complete library source in a temporary folder; cases break it one way each.
class LibraryBuilderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_data = m_dir.filePath("data");
        m_output = m_dir.filePath("bin/Forms.dat");
        QDir().mkpath(m_dir.filePath("bin"));
        write("theme.txt", "5\n");
        write("forms/sales/deed.form",
            "Category: Sales\nSubCategory: Deeds of Sale\nTitle: Deed of Absolute Sale\n"
            "---\n# DEED OF ABSOLUTE SALE\n> I, ____, sell.\n\n(ACKNOWLEDGMENT)\n");
        write("forms/lease/lease.form",
            "Category: Lease\nSubCategory: Contracts of Lease\n"
            "Title: Lease of Ana's House\n---\n# CONTRACT OF LEASE\n");
        for (const libraryrules::ClauseTable &table : libraryrules::clauseTables()) {
            for (int key = 1; key <= table.count; ++key)
                write(QStringLiteral("clauses/%1/%2.txt").arg(table.table).arg(key),
                    QStringLiteral("%1 number %2\nSUBSCRIBED AND SWORN\n")
                        .arg(table.table)
                        .arg(key)
                        .toUtf8());
        }
    }

    void write(const QString &relative, const QByteArray &bytes)
    {
        const QString path = QDir(m_data).filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    BuildResult build() { return buildLibrary(m_data, m_output, kPassword, 10); }

    QTemporaryDir m_dir;
    QString m_data;
    QString m_output;
};

TEST_F(LibraryBuilderTest, BuildsEveryTableFromTheSource)
{
    const BuildResult result = build();
    ASSERT_TRUE(result.errors.isEmpty()) << result.errors.join('\n').toStdString();
    EXPECT_EQ(result.forms, 2);
    EXPECT_FALSE(QFile::exists(m_output + ".part"));

    FormsDatabase db;
    ASSERT_TRUE(db.open(m_output, kPassword));
    EXPECT_EQ(db.rowCount(Table::Forms), 2);
    const Recordset lease = db.query(
        u"SELECT rowid, * FROM Forms WHERE TitleKey = ?1", { schema::key(u"LEASE OF ANA'S HOUSE") });
    EXPECT_EQ(lease.text(u"Category"), "Lease");
    EXPECT_EQ(lease.text(u"SubCategory"), "Contracts of Lease");
    EXPECT_EQ(lease.number(u"Favorites"), 0);
    EXPECT_TRUE(lease.text(u"Content").startsWith("{\\rtf"));
    EXPECT_TRUE(db.query(u"SELECT Text FROM FormText WHERE FormId = ?1", { lease.rowid() })
                    .text(u"Text")
                    .contains("contract of lease"));
    EXPECT_EQ(
        db.query(u"SELECT Content FROM Verification WHERE VerificationNo = ?1", { "6" }).text(u"Content"),
        "Verification number 6\nSUBSCRIBED AND SWORN");
    EXPECT_EQ(db.query(u"SELECT * FROM Jurat").recordCount(), 8);
    EXPECT_EQ(db.query(u"SELECT * FROM Caption").recordCount(), 8);
    EXPECT_EQ(db.theme(), 5);
    db.close();
    EXPECT_FALSE(db.open(m_output, "000000000000"));
    EXPECT_EQ(sqliteTool(m_output, "PRAGMA integrity_check"), "ok") << "standard tools can check the file";
}

TEST_F(LibraryBuilderTest, RefusesABrokenLibraryAndKeepsThePreviousFile)
{
    ASSERT_TRUE(build().errors.isEmpty());
    const QByteArray previous = [&] {
        QFile file(m_output);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    struct Case {
        const char *what;
        QString file;
        QByteArray bytes; // empty: remove the file
        const char *error;
    };
    const QList<Case> cases {
        { "missing clause", "clauses/Caption/8.txt", {}, "clauses/Caption/8.txt: missing clause file" },
        { "extra clause", "clauses/Jurat/9.txt", "x", "clauses/Jurat/9.txt: not one of the clause files" },
        { "title twice ignoring case", "forms/other/copy.form",
            "Category: Sales\nSubCategory: X\nTitle: DEED OF ABSOLUTE SALE\n---\nx",
            "title \"Deed of Absolute Sale\" is used twice (also in forms/other/copy.form)" },
        { "unknown category", "forms/other/bad.form", "Category: Deeds\nSubCategory: X\nTitle: Y\n---\nx",
            "forms/other/bad.form: unknown category" },
        { "stray placeholder", "forms/other/bad.form",
            "Category: Sales\nSubCategory: X\nTitle: Y\n---\n(NOTARY)",
            "forms/other/bad.form: placeholder (NOTARY)" },
        { "not a form file", "forms/other/notes.txt", "x", "forms/other/notes.txt: not a form file" },
        { "theme out of range", "theme.txt", "35", "theme.txt: must hold one theme number from 1 to 34" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = QDir(m_data).filePath(c.file);
        QByteArray original;
        if (QFile file(path); file.open(QIODevice::ReadOnly))
            original = file.readAll();
        if (c.bytes.isEmpty())
            QFile::remove(path);
        else
            write(c.file, c.bytes);

        const BuildResult result = build();
        ASSERT_EQ(result.errors.size(), 1) << result.errors.join('\n').toStdString();
        EXPECT_TRUE(result.errors[0].contains(QString::fromUtf8(c.error))) << result.errors[0].toStdString();
        QFile output(m_output);
        ASSERT_TRUE(output.open(QIODevice::ReadOnly));
        EXPECT_EQ(output.readAll(), previous);

        if (original.isEmpty())
            QFile::remove(path);
        else
            write(c.file, original);
    }
    EXPECT_TRUE(build().errors.isEmpty());
}

TEST(LibraryBuilder, AnEmptySourceFolderBuildsAnEmptyLibrary)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("data/forms");
    QDir(dir.path()).mkpath("data/clauses/Jurat");
    struct Case {
        const char *what;
        QByteArray theme; // empty: no theme.txt
        int expected;
    };
    const QList<Case> cases { { "with its theme", "4\n", 4 }, { "without a theme file", {}, 1 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile theme(dir.filePath("data/theme.txt"));
        theme.remove();
        if (!c.theme.isEmpty()) {
            ASSERT_TRUE(theme.open(QIODevice::WriteOnly));
            theme.write(c.theme);
            theme.close();
        }
        const QString output = dir.filePath("new/bin/Forms.dat");
        const BuildResult result = buildLibrary(dir.filePath("data"), output, kPassword, 10);
        EXPECT_TRUE(result.errors.isEmpty()) << result.errors.join('\n').toStdString();
        EXPECT_EQ(result.notes.size(), 1);
        FormsDatabase db;
        ASSERT_TRUE(db.open(output, kPassword));
        EXPECT_EQ(db.rowCount(Table::Forms), 0);
        EXPECT_EQ(db.theme(), c.expected);
    }
}

} // namespace
