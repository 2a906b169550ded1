#include "formsdatabase.h"
#include "myformslookups.h"
#include "myformsrules.h"
#include "testdatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using myforms::Check;
using myforms::TitleOwner;

TEST(MyFormsChecks, FirstFailingCheckDecidesInOrder)
{
    struct Case {
        const char *fault;
        QString title;
        std::optional<TitleOwner> stored;
        QString subCategory;
        QString text;
        Check expected;
    };
    const TitleOwner owner { "Deed of Sale", "Deeds" };
    const Case cases[] = {
        { "empty title before everything", "", owner, "", "", Check::NoTitle },
        { "a title of spaces is an invisible list entry", "   \t ", owner, "", "", Check::NoTitle },
        { "a line break splits the list entry", "Deed of\nSale", owner, "Mine", "Text", Check::TitleHidden },
        { "a carriage return", "Deed\r", std::nullopt, "Mine", "Text", Check::TitleHidden },
        { "a right-to-left override shows another name", QString::fromUtf8("Invoice \u202Egnp.exe"),
            std::nullopt, "Mine", "Text", Check::TitleHidden },
        { "a direction isolate", QString::fromUtf8("Deed \u2067of\u2069 Sale"), std::nullopt, "Mine", "Text",
            Check::TitleHidden },
        { "ten thousand characters", QString(10000, u'A'), std::nullopt, "Mine", "Text",
            Check::TitleTooLong },
        { "the longest title that fits", QString(255, u'A'), std::nullopt, "Mine", "Text", Check::Passed },
        { "letters of other scripts are no hidden characters",
            QString::fromUtf8("Kasulatan ng Bilihan — 契約 ñ"), std::nullopt, "Mine", "Text", Check::Passed },
        { "used title before an empty category", "Deed of Sale", owner, "", "", Check::TitleUsed },
        { "empty category before an empty form", "New", std::nullopt, "", "", Check::NoCategory },
        { "empty form", "New", std::nullopt, "Mine", "", Check::EmptyForm },
        { "spaces are not empty", "New", std::nullopt, "Mine", "   ", Check::Passed },
        { "everything given", "New", std::nullopt, "Mine", "Text", Check::Passed },
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.fault);
        int lookups = 0;
        const auto find = [&] {
            ++lookups;
            return test.stored;
        };
        EXPECT_EQ(myforms::checkNewForm(test.title, find, test.subCategory, test.text).check, test.expected);
        const bool refusedTitle = test.expected == Check::NoTitle || test.expected == Check::TitleHidden
            || test.expected == Check::TitleTooLong;
        EXPECT_EQ(lookups, refusedTitle ? 0 : 1) << "the title is looked up only when it can be shown";
    }
}

TEST(MyFormsChecks, UpdateMakesNoTitleTest)
{
    EXPECT_EQ(myforms::checkUpdate("", "Mine", "x").check, Check::NoTitle);
    EXPECT_EQ(myforms::checkUpdate("Any", "", "x").check, Check::NoCategory);
    EXPECT_EQ(myforms::checkUpdate("Any", "Mine", "").check, Check::EmptyForm);
    EXPECT_EQ(myforms::checkUpdate("Deed of Sale", "Mine", "x").check, Check::Passed);
}

TEST(MyFormsMessages, ExactTexts)
{
    EXPECT_EQ(myforms::titleUsedMessage({ "Deed of Sale", "Heir's Deeds" }),
        "A Form with the Title 'Deed of Sale'   \r\nalready exists under 'Heir's Deeds'.   \r\n\r\n"
        "Please change the Title of your New Form.   ");
    EXPECT_EQ(myforms::updateFailedMessage("Lease"),
        "A Form with the Title 'Lease'   \r\nalready exists! Please change the Title of your Form.   ");
    EXPECT_EQ(myforms::checkMessage({ Check::NoTitle, std::nullopt }), "The Form has no TITLE!   ");
    EXPECT_EQ(
        myforms::checkMessage({ Check::NoCategory, std::nullopt }), "Please enter the Form's Category!   ");
    EXPECT_EQ(myforms::checkMessage({ Check::EmptyForm, std::nullopt }), "The Form is empty!   ");
}

class MyFormsLookupsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(makeTestDatabase(m_dir.filePath("Forms.dat"),
            {
                { "Sales", "Deeds", "Deed of Sale", rtfOf("Library deed"), 0 },
                { "Sales", "Deeds", "Parañaque Lot Sale", rtfOf("Lot"), 0 },
                { "My Forms", "Mine", "My Deed", rtfOf("My deed"), 0 },
            }));
        ASSERT_TRUE(m_db.open(m_dir.filePath("Forms.dat"), kTestPassword));
    }

    QTemporaryDir m_dir;
    FormsDatabase m_db;
    MyFormsLookups m_lookups { m_db };
};

TEST_F(MyFormsLookupsTest, TitleOwnerIgnoresLetterCaseBeyondAscii)
{
    const struct {
        const char *title;
        const char *owner;
    } cases[] = {
        { "deed of sale", "Deed of Sale" },
        { "PARAÑAQUE LOT SALE", "Parañaque Lot Sale" },
        { "Deed of Sale ", nullptr },
        { "Deed", nullptr },
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.title);
        const std::optional<MyFormRow> found = m_lookups.titleOwner(QString::fromUtf8(test.title));
        ASSERT_EQ(found.has_value(), test.owner != nullptr);
        if (found) {
            EXPECT_EQ(found->Title, QString::fromUtf8(test.owner));
            EXPECT_EQ(found->Category, "Sales") << "the first row of the whole table";
        }
    }
}

// Renaming a form to its own title in another letter case is no clash with itself.
TEST_F(MyFormsLookupsTest, TitleOwnerLeavesOutTheFormInHand)
{
    const std::optional<MyFormRow> row = m_lookups.formByTitle("MY DEED");
    ASSERT_TRUE(row.has_value());
    EXPECT_TRUE(row->isUserForm());
    EXPECT_EQ(row->Content, rtfOf("My deed"));
    EXPECT_FALSE(m_lookups.titleOwner("my deed", row->rowid).has_value());
    EXPECT_EQ(m_lookups.titleOwner("deed of sale", row->rowid)->Title, "Deed of Sale");
    m_db.close();
    EXPECT_FALSE(m_lookups.formByTitle("Deed of Sale").has_value());
    EXPECT_FALSE(m_lookups.titleOwner("Deed of Sale").has_value());
}

} // namespace
