#include "formsdatabase.h"
#include "formstable.h"
#include "searchtext.h"
#include "sqlstatement.h"
#include "testdatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Table = FormsDatabase::Table;

class FormsTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QString path = m_dir.filePath("Forms.dat");
        ASSERT_TRUE(makeTestDatabase(path,
            {
                { "Lease", "Contracts of Lease", "Lease of Ana's House", rtfOf("Lease text"), 0 },
                { "My Forms", "Mine", "My Copy of Ana's Lease", rtfOf("My copy"), 0 },
            }));
        ASSERT_TRUE(m_db.open(path, kTestPassword));
    }

    // rowid -> shadow text, and whether every Forms row has exactly its shadow.
    QString shadowOf(qint64 rowid)
    {
        return m_db.query(u"SELECT Text FROM FormText WHERE FormId = ?1", { rowid }).text(u"Text");
    }
    bool shadowsInStep()
    {
        const qint64 orphans = m_db.query(u"SELECT COUNT(*) AS n FROM FormText "
                                          u"WHERE FormId NOT IN (SELECT rowid FROM Forms)")
                                   .number(u"n");
        Recordset forms = m_db.openTable(Table::Forms);
        for (; !forms.eof(); forms.moveNext()) {
            const QByteArray content = forms.text(u"Content").toUtf8();
            if (shadowOf(forms.rowid()) != searchtext::fold(FormsTable::plainText(content)))
                return false;
        }
        return orphans == 0
            && m_db.rowCount(Table::Forms) == m_db.query(u"SELECT * FROM FormText").recordCount();
    }
    void failShadowWrites()
    {
        for (const char *sql :
            { "CREATE TRIGGER NoInsert BEFORE INSERT ON FormText BEGIN SELECT RAISE(ABORT, 'x'); END",
                "CREATE TRIGGER NoDelete BEFORE DELETE ON FormText BEGIN SELECT RAISE(ABORT, 'x'); END" })
            ASSERT_TRUE(execSql(m_db.handle(), sql));
    }

    QTemporaryDir m_dir;
    FormsDatabase m_db;
    FormsTable m_table { m_db };
};

TEST_F(FormsTableTest, WritesKeepTheShadowInStep)
{
    const qint64 added
        = m_table.addNew({ "My Forms", "Señor's", "New Form", rtfOf("SWORN IN PARAÑAQUE"), 0 });
    ASSERT_GT(added, 0);
    EXPECT_TRUE(shadowOf(added).contains("sworn in parañaque")) << "held case folded for the search";
    EXPECT_TRUE(shadowsInStep());

    ASSERT_TRUE(m_table.update(added, { .Title = "Renamed", .Content = rtfOf("Changed text") }));
    const Recordset row = m_db.query(u"SELECT rowid, * FROM Forms WHERE TitleKey = ?1", { "renamed" });
    EXPECT_EQ(row.rowid(), added);
    EXPECT_EQ(row.text(u"SubCategory"), "Señor's") << "fields the edit does not assign keep their values";
    EXPECT_TRUE(shadowOf(added).contains("changed text"));
    EXPECT_FALSE(shadowOf(added).contains("sworn"));

    ASSERT_TRUE(m_table.update(added, { .Category = "My Forms", .SubCategory = "Other" }));
    EXPECT_TRUE(shadowOf(added).contains("changed text"));
    EXPECT_TRUE(shadowsInStep());

    ASSERT_TRUE(m_table.remove(added));
    EXPECT_EQ(m_db.query(u"SELECT * FROM Forms WHERE rowid = ?1", { added }).recordCount(), 0);
    EXPECT_TRUE(shadowsInStep());
}

TEST_F(FormsTableTest, AFailedShadowWriteRollsTheFormsWriteBack)
{
    const qint64 first = m_db.openTable(Table::Forms).rowid();
    failShadowWrites();
    EXPECT_EQ(m_table.addNew({ "My Forms", "Mine", "Lost", rtfOf("x"), 0 }), 0);
    EXPECT_FALSE(m_table.update(first, { .Title = "Changed", .Content = rtfOf("Changed") }));
    EXPECT_FALSE(m_table.remove(first));
    EXPECT_EQ(m_db.rowCount(Table::Forms), 2);
    EXPECT_EQ(m_db.query(u"SELECT * FROM Forms WHERE TitleKey = ?1", { "changed" }).recordCount(), 0);
    EXPECT_TRUE(shadowsInStep());
}

TEST_F(FormsTableTest, FavoritesMarkTheRowWithTheTitleInAnyLetterCase)
{
    ASSERT_TRUE(m_table.setFavorites("LEASE OF ANA'S HOUSE", 1));
    EXPECT_EQ(
        m_db.query(u"SELECT Title FROM Forms WHERE Favorites = 1").text(u"Title"), "Lease of Ana's House");
    EXPECT_EQ(m_db.query(u"SELECT * FROM Forms WHERE Favorites = 1").recordCount(), 1);
    EXPECT_FALSE(m_table.setFavorites("No Such Title", 1));
}

// Every form opens by its title: a second row with a title, in any letter case, would be
// unreachable, and Delete on it would remove the first.
TEST_F(FormsTableTest, ATitleIsHeldByOneRowInAnyLetterCase)
{
    const qint64 mine = m_db.query(u"SELECT rowid FROM Forms WHERE Category = 'My Forms'").rowid();
    EXPECT_EQ(m_table.addNew({ "My Forms", "Mine", "LEASE OF ANA'S HOUSE", rtfOf("x"), 0 }), 0);
    EXPECT_EQ(m_table.lastFailure(), DatabaseFailure::TitleUsed);
    EXPECT_FALSE(m_table.update(mine, { .Title = "lease of ana's house" }));
    EXPECT_EQ(m_table.lastFailure(), DatabaseFailure::TitleUsed);
    EXPECT_EQ(m_db.query(u"SELECT Title FROM Forms WHERE rowid = ?1", { mine }).text(u"Title"),
        "My Copy of Ana's Lease");

    ASSERT_TRUE(m_table.update(
        mine, { .Category = "My Forms", .SubCategory = "ÑAMES", .Title = "MY COPY OF ANA'S LEASE" }));
    EXPECT_EQ(m_table.lastFailure(), DatabaseFailure::None);
    const Recordset row = m_db.query(u"SELECT * FROM Forms WHERE rowid = ?1", { mine });
    EXPECT_EQ(row.text(u"TitleKey"), "my copy of ana's lease");
    EXPECT_EQ(row.text(u"SubCategoryKey"), "ñames");
    EXPECT_EQ(row.text(u"CategoryKey"), "my forms");
    EXPECT_TRUE(shadowsInStep());
}

TEST_F(FormsTableTest, WritesOnNoRowChangeNothing)
{
    EXPECT_FALSE(m_table.update(0, { .Title = "X" }));
    EXPECT_FALSE(m_table.update(999, { .Title = "X" }));
    EXPECT_EQ(m_table.lastFailure(), DatabaseFailure::NoRow);
    EXPECT_FALSE(m_table.remove(999));
    EXPECT_EQ(m_db.rowCount(Table::Forms), 2);
    EXPECT_TRUE(shadowsInStep());
}

TEST(FormsTablePlainText, IsEmptyForContentThatIsNotRtf)
{
    EXPECT_EQ(FormsTable::plainText("just text"), QString());
    EXPECT_EQ(FormsTable::plainText(""), QString());
}

} // namespace
