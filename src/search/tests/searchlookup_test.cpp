#include "formsdatabase.h"
#include "formstable.h"
#include "logcapture.h"
#include "queryparser.h"
#include "queryrules.h"
#include "schema.h"
#include "searchlookup.h"
#include "searchtext.h"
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
    // Letters whose case folding is not ASCII's: final sigma, the Kelvin sign, the long s, the
    // dotted capital I, the sharp s.
    { "Misc", "Greek", "Greek Note", rtfOf("ΣΟΦΟΣ λόγος at 5 \u212A, ſhall İSTANBUL Straße"), 0 },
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
        // Phrases and short words mixed, in one group and in several.
        { "a house in", SearchMode::Phrase, { "Contract of Lease" } },
        { "the deed", SearchMode::Phrase, { "Deed of Conditional Sale" } },
        { "a deed", SearchMode::AnyWord,
            { "Deed of Absolute Sale", "Deed of Conditional Sale", "Contract of Lease",
                "Real Estate Mortgage", loss, "Complaint", lostDeed, "Greek Note" } },
        { "of deed +lost", SearchMode::AnyWord,
            { "Deed of Absolute Sale", "Real Estate Mortgage", lostDeed } },
        { "deed +of sale", SearchMode::AnyWord, { "Deed of Absolute Sale", lostDeed } },
        { "deed -sale -of", SearchMode::AnyWord, { "Deed of Conditional Sale" } },
        { "-deed -vendee", SearchMode::AnyWord,
            { "Contract of Lease", "Real Estate Mortgage", loss, "Complaint", "Empty Form", "Greek Note" } },
        { "lessor +house -lessee vendee", SearchMode::AnyWord, { "Deed of Conditional Sale" } },
        { "sale lost -deed", SearchMode::AnyWord, { "Deed of Absolute Sale", loss } },
        // Wildcards beside literal runs of three characters and more.
        { "con*ional", SearchMode::AllWords, {} },
        { "the v?nd?e", SearchMode::Phrase, { "Deed of Conditional Sale" } },
        { "le??ee lessor", SearchMode::AllWords, { "Contract of Lease" } },
        // Letters outside ASCII, whatever their case in the form and in the query.
        { "σοφος λόγος at", SearchMode::Phrase, { "Greek Note" } },
        { "ΣΟΦΌΣ λόγος at", SearchMode::Phrase, {} },
        { "ΛΌΓΟΣ at", SearchMode::Phrase, { "Greek Note" } },
        { "5 k", SearchMode::Phrase, { "Greek Note" } },
        { "shall", SearchMode::AllWords, { "Deed of Conditional Sale", "Greek Note" } },
        { "İstanbul", SearchMode::AllWords, { "Greek Note" } },
        { "istanbul", SearchMode::AllWords, {} },
        { "STRASSE", SearchMode::AllWords, {} },
        { "straße", SearchMode::AllWords, { "Greek Note" } },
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
    const char *const dropIndex = "DROP TRIGGER FormTextAdded; DROP TRIGGER FormTextRemoved; "
                                  "DROP TRIGGER FormTextChanged; DROP TABLE FormTrigrams";
    // No index at all, and an index without positions, which cannot answer a phrase.
    const QString olderFiles[] = { QString(),
        "CREATE VIRTUAL TABLE FormTrigrams USING fts5(Text, content='FormText', content_rowid='FormId', "
        "detail='none', tokenize='trigram case_sensitive 1'); "
        "INSERT INTO FormTrigrams (FormTrigrams) VALUES ('rebuild')" };
    for (const QString &older : olderFiles) {
        SCOPED_TRACE(older.toStdString());
        ASSERT_TRUE(execSql(database.handle(), dropIndex));
        if (!older.isEmpty()) {
            ASSERT_TRUE(execSql(database.handle(), older.toUtf8().constData()));
        }
        database.close();
        ASSERT_TRUE(database.open(path(), kTestPassword));
        EXPECT_TRUE(schema::hasTrigramIndex(database.handle()));
        expectBothPaths("deed sale", SearchMode::AllWords, { "Deed of Absolute Sale" });
        expectBothPaths("deed of sale", SearchMode::Phrase, { "Deed of Absolute Sale" });
    }
    // The index keeps step with later writes too.
    EXPECT_NE(
        FormsTable(database).addNew({ "Sales", "Deeds", "Deed of Donation", rtfOf("A deed, no sale."), 0 }),
        0);
    expectBothPaths("deed sale", SearchMode::AllWords, { "Deed of Absolute Sale", "Deed of Donation" });
}

// The index compares letters as stored, where LIKE ignores the case of ASCII letters; the two agree
// because the folded text holds no capital ASCII letter.
TEST(SearchText, FoldingLeavesNoCapitalAsciiLetter)
{
    for (char32_t code = 0; code <= 0x10ffff; ++code) {
        if (code >= 0xd800 && code <= 0xdfff)
            continue;
        const QString folded = searchtext::fold(QString::fromUcs4(&code, 1));
        const bool capital
            = std::any_of(folded.begin(), folded.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
        ASSERT_FALSE(capital) << "U+" << std::hex << uint(code);
    }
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
