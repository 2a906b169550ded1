#include "formsdatabase.h"
#include "formstable.h"
#include "librarylookups.h"
#include "testdatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class LibraryLookupsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(makeTestDatabase(m_dir.filePath("Forms.dat"),
            {
                { "Sales", "Deeds", "Deed of Absolute Sale", rtfOf("First deed"), 0 },
                { "Sales", "deeds", "Heir's Deed", rtfOf("Heir"), 1 },
                { "Sales", "Deeds", "Deed of Conditional Sale", rtfOf("Repeat"), 0 },
                { "Owner's Forms", "Buyer's Side", "Buyer's Note", rtfOf("Note"), 0 },
                { "Lease", "Houses", "Lease of a House", rtfOf("Second category"), 0 },
            }));
        ASSERT_TRUE(m_db.open(m_dir.filePath("Forms.dat"), kTestPassword));
    }

    QTemporaryDir m_dir;
    FormsDatabase m_db;
    LibraryLookups m_lookups { m_db };
};

TEST_F(LibraryLookupsTest, ListsRowsOfTheCategoryWithRepeats)
{
    EXPECT_EQ(m_lookups.subCategories("Sales"), QStringList({ "Deeds", "deeds", "Deeds" }));
    EXPECT_EQ(m_lookups.subCategories("Owner's Forms"), QStringList({ "Buyer's Side" }));
    EXPECT_EQ(m_lookups.titles("Owner's Forms", "Buyer's Side"), QStringList({ "Buyer's Note" }));
    EXPECT_EQ(m_lookups.titles("Lease", "Houses"), QStringList({ "Lease of a House" }));
    EXPECT_EQ(m_lookups.titles("SALES", "deeds"),
        QStringList({ "Deed of Absolute Sale", "Heir's Deed", "Deed of Conditional Sale" }))
        << "category and sub-category match in any letter case";
    EXPECT_TRUE(m_lookups.subCategories("Pleadings").isEmpty());
}

TEST_F(LibraryLookupsTest, TitleOpensItsFormInAnyLetterCaseAndAMissingTitleNothing)
{
    EXPECT_EQ(m_lookups.content("Deed of Absolute Sale"), rtfOf("First deed"));
    EXPECT_EQ(m_lookups.content("DEED OF ABSOLUTE SALE"), rtfOf("First deed"));
    EXPECT_EQ(m_lookups.content("Buyer's Note"), rtfOf("Note"));
    EXPECT_FALSE(m_lookups.content("No Such Form").has_value());
}

TEST_F(LibraryLookupsTest, FavoriteMarksPersistAcrossReopening)
{
    FormsTable table(m_db);
    ASSERT_TRUE(table.setFavorites("Buyer's Note", 1));
    m_db.close();
    ASSERT_TRUE(m_db.open(m_dir.filePath("Forms.dat"), kTestPassword));
    QStringList favorites = m_lookups.favoriteTitles();
    favorites.sort();
    EXPECT_EQ(favorites, QStringList({ "Buyer's Note", "Heir's Deed" }));
}

TEST_F(LibraryLookupsTest, ClosedDatabaseGivesNothing)
{
    m_db.close();
    EXPECT_TRUE(m_lookups.subCategories("Sales").isEmpty());
    EXPECT_TRUE(m_lookups.titles("Sales", "Deeds").isEmpty());
    EXPECT_FALSE(m_lookups.content("Heir's Deed").has_value());
    EXPECT_TRUE(m_lookups.favoriteTitles().isEmpty());
}

} // namespace
