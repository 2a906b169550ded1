#include "databasepassword.h"
#include "formsdatabase.h"
#include "formstable.h"
#include "libraryrules.h"
#include "searchtext.h"

#include "rtfreader.h"
#include "testpaths.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

// The library as the build delivers it beside the program.
namespace {

using Table = FormsDatabase::Table;

class LibraryContentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A copy: the database holds its file exclusively, and the cases run side by side.
        const QString built = QDir(testpaths::binaryDir()).filePath("bin/Forms.dat");
        const QString path = m_dir.filePath("Forms.dat");
        ASSERT_TRUE(QFile::copy(built, path)) << "cannot copy " << built.toStdString();
        ASSERT_TRUE(m_db.open(path, databasePassword())) << "cannot open " << path.toStdString();
    }
    QTemporaryDir m_dir;
    FormsDatabase m_db;
};

TEST_F(LibraryContentTest, EveryCategoryHasFormsAndNoFormIsOutsideThem)
{
    qsizetype inCategories = 0;
    for (const QString &category : libraryrules::categories()) {
        const qsizetype forms
            = m_db.query(u"SELECT Title FROM Forms WHERE Category = ?1", { category }).recordCount();
        EXPECT_GT(forms, 0) << category.toStdString();
        inCategories += forms;
    }
    EXPECT_EQ(inCategories, m_db.rowCount(Table::Forms));
}

TEST_F(LibraryContentTest, EveryFormReadsBackAndHoldsOnlyTheSixPlaceholders)
{
    Recordset forms = m_db.query(u"SELECT Forms.Title, Forms.Content, FormText.Text FROM Forms "
                                 u"LEFT JOIN FormText ON FormText.FormId = Forms.rowid");
    ASSERT_GT(forms.recordCount(), 0);
    QSet<QString> titles;
    for (; !forms.eof(); forms.moveNext()) {
        const QString title = forms.text(u"Title");
        SCOPED_TRACE(title.toStdString());
        EXPECT_FALSE(title.trimmed().isEmpty());
        EXPECT_FALSE(titles.contains(title.toCaseFolded())) << "title used twice";
        titles.insert(title.toCaseFolded());
        QTextDocument document;
        ASSERT_TRUE(rtf::read(forms.text(u"Content").toUtf8(), document).ok);
        EXPECT_EQ(searchtext::fold(document.toPlainText()), forms.text(u"Text"));
        EXPECT_EQ(libraryrules::strayPlaceholders(document.toPlainText()), QStringList());
    }
}

TEST_F(LibraryContentTest, EveryClauseKeyExists)
{
    for (const libraryrules::ClauseTable &clauses : libraryrules::clauseTables()) {
        const QString sql
            = QStringLiteral("SELECT Content FROM %1 WHERE %2 = ?1").arg(clauses.table, clauses.keyField);
        for (int key = 1; key <= clauses.count; ++key) {
            const Recordset row = m_db.query(sql, { QString::number(key) });
            EXPECT_EQ(row.recordCount(), 1) << clauses.table << " " << key;
            EXPECT_FALSE(row.text(u"Content").trimmed().isEmpty()) << clauses.table << " " << key;
        }
    }
}

TEST_F(LibraryContentTest, ThemeTableHasOneRowInRange)
{
    EXPECT_EQ(m_db.rowCount(Table::Theme), 1);
    const int theme = m_db.theme().value_or(0);
    EXPECT_GE(theme, 1);
    EXPECT_LE(theme, 34);
}

} // namespace
