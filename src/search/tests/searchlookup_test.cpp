#include "formsdatabase.h"
#include "formstable.h"
#include "logcapture.h"
#include "queryparser.h"
#include "queryrules.h"
#include "schema.h"
#include "searchlookup.h"
#include "sqlstatement.h"
#include "testdatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using queryrules::SearchMode;

const QList<FormRecord> kLibrary {
    { "Sales", "Deeds", "Deed of Absolute Sale", rtfOf("This DEED OF SALE is made by the Vendor."), 0 },
    { "Sales", "Deeds", "Deed of Conditional Sale",
        rtfOf("The vendee shall pay the balance; the deed follows."), 0 },
    { "Lease", "Leases", "Contract of Lease", rtfOf("The LESSOR leases to the lessee a house in Parañaque."),
        0 },
    { "Mortgages", "Real Estate", "Real Estate Mortgage", rtfOf("The mortgagor's property, 100% of it, a_b."),
        0 },
    { "Affidavits", "Loss", "Affidavit of Loss", rtfOf("I lost my \"blue\" passbook at PARAÑAQUE."), 0 },
    { "Pleadings", "Complaints", "Complaint", rtfOf("Plaintiff, thru counsel, respectfully states."), 0 },
    { "Affidavits", "Loss", "Affidavit of a Lost Deed", rtfOf("Second form of the same title: deed lost."),
        0 },
    { "Sales", "Deeds", "Empty Form", QByteArray(), 0 },
};

QStringList sorted(QStringList titles)
{
    titles.sort();
    return titles;
}

class SearchLookupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(makeTestDatabase(path(), kLibrary));
        ASSERT_TRUE(database.open(path(), kTestPassword));
        ASSERT_TRUE(schema::hasTrigramIndex(database.handle()));
    }

    QString path() const { return folder.filePath("Forms.dat"); }

    QStringList find(const QString &query, SearchMode mode, SearchLookup::Path path) const
    {
        const ParsedQuery parsed = Parse(queryrules::NormalizeQuery(query, mode));
        return parsed.match ? sorted(SearchLookup(database).titles(*parsed.match, path)) : QStringList();
    }

    // The index finds what the scan finds, and the scan what the case expects.
    void expectBothPaths(const QString &query, SearchMode mode, const QStringList &expected) const
    {
        SCOPED_TRACE(query.toStdString());
        EXPECT_EQ(find(query, mode, SearchLookup::Path::Scan), sorted(expected));
        EXPECT_EQ(find(query, mode, SearchLookup::Path::Index), sorted(expected));
    }

    QTemporaryDir folder;
    FormsDatabase database;
};

struct LookupCase {
    QString query;
    SearchMode mode;
    QStringList titles;
};

TEST_F(SearchLookupTest, IndexAndScanFindTheSameForms)
{
    const QString loss = "Affidavit of Loss";
    const QString lostDeed = "Affidavit of a Lost Deed";
    const LookupCase cases[] = {
        { "deed", SearchMode::AllWords, { "Deed of Absolute Sale", "Deed of Conditional Sale", lostDeed } },
        { "DEED sale", SearchMode::AllWords, { "Deed of Absolute Sale" } },
        { "deed sale", SearchMode::AnyWord,
            { "Deed of Absolute Sale", "Deed of Conditional Sale", lostDeed } },
        { "deed of sale", SearchMode::Phrase, { "Deed of Absolute Sale" } },
        { "lessor lessee", SearchMode::AllWords, { "Contract of Lease" } },
        { "vendee vendor", SearchMode::AnyWord, { "Deed of Absolute Sale", "Deed of Conditional Sale" } },
        { "parañaque", SearchMode::AnyWord, { "Contract of Lease", loss } },
        { "lost", SearchMode::AllWords, { loss, lostDeed } },
        { "mortgagor's", SearchMode::AllWords, { "Real Estate Mortgage" } },
        { "100%", SearchMode::AllWords, { "Real Estate Mortgage" } },
        { "a_b", SearchMode::AllWords, { "Real Estate Mortgage" } },
        { "ab", SearchMode::AllWords, {} },
        { "\"blue\"", SearchMode::AllWords, { loss } },
        { "ve?d*", SearchMode::AllWords, { "Deed of Absolute Sale", "Deed of Conditional Sale" } },
        { "the vend*r", SearchMode::Phrase, { "Deed of Absolute Sale" } },
        { "resp*ly", SearchMode::AllWords, { "Complaint" } },
        { "deed -lost", SearchMode::AnyWord, { "Deed of Absolute Sale", "Deed of Conditional Sale" } },
        { "the of", SearchMode::AllWords, { "Deed of Absolute Sale", "Real Estate Mortgage", lostDeed } },
        { "thru counsel", SearchMode::Phrase, { "Complaint" } },
        { "zzyzx", SearchMode::AnyWord, {} },
        { "deed ", SearchMode::AllWords, { "Deed of Absolute Sale", "Deed of Conditional Sale", lostDeed } },
    };
    for (const LookupCase &c : cases)
        expectBothPaths(c.query, c.mode, c.titles);
}

TEST_F(SearchLookupTest, QueriesOfThousandsOfConditionsStillFindTheirForms)
{
    QStringList repeated(1500, "deed");
    expectBothPaths(repeated.join(' '), SearchMode::AnyWord,
        { "Deed of Absolute Sale", "Deed of Conditional Sale", "Affidavit of a Lost Deed" });
    QStringList distinct { "vendor" };
    for (int i = 0; i < 1200; ++i)
        distinct.append(QStringLiteral("-w%1").arg(i));
    expectBothPaths(distinct.join(' '), SearchMode::AnyWord, { "Deed of Absolute Sale" });
    QStringList words { "the" };
    for (int i = 0; i < 1200; ++i)
        words.append(i % 2 ? "deed" : "sale");
    expectBothPaths(words.join(' '), SearchMode::AllWords, { "Deed of Absolute Sale" });
}

TEST_F(SearchLookupTest, AFileMadeBeforeTheIndexGetsItWhenOpened)
{
    ASSERT_TRUE(execSql(database.handle(),
        "DROP TRIGGER FormTextAdded; DROP TRIGGER FormTextRemoved; DROP TRIGGER FormTextChanged; "
        "DROP TABLE FormTrigrams"));
    database.close();
    ASSERT_TRUE(database.open(path(), kTestPassword));
    EXPECT_TRUE(schema::hasTrigramIndex(database.handle()));
    expectBothPaths("deed sale", SearchMode::AllWords, { "Deed of Absolute Sale" });
    // The index keeps step with later writes too.
    EXPECT_NE(
        FormsTable(database).addNew({ "Sales", "Deeds", "Deed of Donation", rtfOf("A deed, no sale."), 0 }),
        0);
    expectBothPaths("deed sale", SearchMode::AllWords, { "Deed of Absolute Sale", "Deed of Donation" });
}

TEST_F(SearchLookupTest, TheIndexFollowsEveryWriteOfTheForms)
{
    FormsTable table(database);
    const qint64 added
        = table.addNew({ "My Forms", "Notes", "Usufruct", rtfOf("A usufructuary holds it."), 0 });
    ASSERT_NE(added, 0);
    expectBothPaths("usufructuary", SearchMode::AllWords, { "Usufruct" });

    FormEdit edit;
    edit.Content = rtfOf("Now an antichresis.");
    ASSERT_TRUE(table.update(added, edit));
    expectBothPaths("usufructuary", SearchMode::AllWords, {});
    expectBothPaths("antichresis", SearchMode::AllWords, { "Usufruct" });

    // A failed write leaves the index as the text: the transaction takes both back.
    edit.Content = rtfOf("Never stored.");
    EXPECT_FALSE(table.update(added + 1000, edit));
    expectBothPaths("stored", SearchMode::AllWords, {});

    ASSERT_TRUE(table.remove(added));
    expectBothPaths("antichresis", SearchMode::AllWords, {});
    EXPECT_TRUE(
        execSql(database.handle(), "INSERT INTO FormTrigrams (FormTrigrams) VALUES ('integrity-check')"));
}

TEST_F(SearchLookupTest, ARefusedStatementIsLoggedAndFindsNothing)
{
    // The engine's limit on parameters, lowered so that a short query crosses it.
    sqlite3_limit(database.handle(), SQLITE_LIMIT_VARIABLE_NUMBER, 3);
    QStringList warnings;
    QStringList found;
    {
        const LogCapture log;
        found = find("deed sale vendee lessor", SearchMode::AnyWord, SearchLookup::Path::Scan);
        warnings = log.warnings();
    }
    EXPECT_TRUE(found.isEmpty());
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().startsWith("zendrell.database: SQLite refused a statement"))
        << warnings.first().toStdString();
    EXPECT_FALSE(warnings.first().contains("lessor")) << "a term of the user's is never logged";
}

} // namespace
