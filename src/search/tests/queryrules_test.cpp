#include "queryparser.h"
#include "queryrules.h"
#include "searchstatement.h"

#include <gtest/gtest.h>

using namespace queryrules;

namespace {

QString spaces(int count)
{
    return QString(count, QLatin1Char(' '));
}

TEST(ReplaceAll, OneLeftToRightPassWithoutOverlapOrRescan)
{
    struct Case {
        QString text, find, replacement, expected;
    };
    const Case cases[] = {
        { "aaaa", "aa", "b", "bb" },
        { "aaa", "aa", "b", "ba" },
        { "a b", " ", "  ", "a  b" }, // inserted text is not scanned again
        { "Deed deed", "deed", "x", "Deed x" },
        { "abc", "", "x", "abc" },
        { "", "a", "x", "" },
        { "x and and y", " and ", " ", "x and y" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReplaceAll(c.text, c.find, c.replacement), c.expected) << c.text.toStdString();
}

TEST(NormalizeQuery, CollapsesSpacesThenMarksWordsOrQuotesThePhrase)
{
    struct Case {
        QString query;
        SearchMode mode;
        QString expected;
    };
    const Case cases[] = {
        { "deed of sale", SearchMode::AllWords, "deed +of +sale" },
        { "deed of sale", SearchMode::AnyWord, "deed of sale" },
        { "deed of sale", SearchMode::Phrase, "\"deed of sale\"" },
        { "deed   of sale", SearchMode::AnyWord, "deed of sale" },
        { "deed ", SearchMode::AllWords, "deed +" },
        { "a" + spaces(208) + "b", SearchMode::AnyWord, "a b" },
        { "a" + spaces(209) + "b", SearchMode::AnyWord, "a  b" },
        { "deed \"of sale\"", SearchMode::AllWords, "deed +\"of +sale\"" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(NormalizeQuery(c.query, c.mode), c.expected) << c.query.toStdString();
}

TEST(OperatorWords, RemovedInAnyLetterCaseWhereTheyStand)
{
    struct Case {
        QString (*strip)(const QString &);
        QString text, expected;
    };
    auto trailing = [](const QString &text) { return StripTrailingOperators(text); };
    const Case cases[] = {
        { StripOperatorWords, "deed AnD sale", "deed sale" },
        { StripOperatorWords, "deed nOt sale oR lease", "deed sale lease" },
        { StripOperatorWords, "x and and y", "x and y" },
        { StripOperatorWords, "sand ornament notary", "sand ornament notary" },
        { StripLeadingOperators, "or deed", "deed" },
        { StripLeadingOperators, "And NOT or deed", "deed" },
        { StripLeadingOperators, "or or or or or deed", "or deed" },
        { StripLeadingOperators, "order", "order" },
        { trailing, "deed and ", "deed " },
        { trailing, "deed OR ", "deed " },
        { trailing, "deed not", "deed not" },
        { StripDanglingOperators, "deed or", "deed " },
        { StripDanglingOperators, "deed AND", "deed " },
        { StripDanglingOperators, "NoT", "" },
        { StripDanglingOperators, "deed", "deed" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.strip(c.text), c.expected) << c.text.toStdString();

    bool cut = false;
    StripTrailingOperators("deed and ", &cut);
    EXPECT_TRUE(cut);
    StripTrailingOperators("deed ", &cut);
    EXPECT_FALSE(cut);
}

TEST(TypedOperator, OnlyAnOperatorWordJustFinishedWithASpace)
{
    EXPECT_TRUE(EndsWithTypedOperator("DEED AND "));
    EXPECT_TRUE(EndsWithTypedOperator("OR "));
    EXPECT_TRUE(EndsWithTypedOperator("XNOT "));
    EXPECT_FALSE(EndsWithTypedOperator("AND"));
    EXPECT_FALSE(EndsWithTypedOperator("OR"));
    EXPECT_FALSE(EndsWithTypedOperator(""));
}

TEST(SearchGuide, ShowsTheQueryInUpperCaseJoinedForTheMode)
{
    struct Case {
        QString query;
        SearchMode mode;
        QString sentence, shown;
    };
    const Case cases[] = {
        { "deed ", SearchMode::AllWords, "Find Forms that have ALL the words:", "DEED + " },
        { "Deed  of   sale", SearchMode::AnyWord,
            "Find Forms that have ANY of the words:", "DEED or OF or SALE" },
        { "deed of", SearchMode::Phrase, "Find Forms that have the PHRASE:", "\"DEED OF\"" },
    };
    for (const Case &c : cases) {
        const SearchGuide guide = RenderSearchGuide(c.query, c.mode);
        EXPECT_EQ(guide.mode, c.sentence);
        EXPECT_EQ(guide.query, c.shown);
    }
}

TEST(KeyFilter, AdmitsLettersDigitsSpaceApostrophesAndEditingOnly)
{
    for (char16_t admitted : { u'a', u'Z', u'0', u'9', u' ', char16_t(8), char16_t(127), u'ñ', u'Ñ', u'\'',
             u'\u2019', u'é', u'É', u'ü', u'\u0301' })
        EXPECT_TRUE(IsAdmittedKey(admitted)) << int(admitted);
    for (char16_t refused :
        { u'+', u'-', u'"', u'%', u'*', u'?', u'`', char16_t(13), char16_t(22), u'\u00b2', u'\u201c' })
        EXPECT_FALSE(IsAdmittedKey(refused)) << int(refused);
}

struct ParseCase {
    QString query;
    QStringList conditions; // "+term", "-term" or "|term" (beginning a group joined by OR), in order
    QStringList stored;
    int count;
};

// The match read back as the cases write it: each condition with its join and its term.
QStringList conditionsOf(const SearchMatch &match)
{
    QStringList result;
    for (qsizetype group = 0; group < match.groups.size(); ++group) {
        for (qsizetype i = 0; i < match.groups.at(group).size(); ++i) {
            const SearchCondition &condition = match.groups.at(group).at(i);
            const QString join = !condition.contains ? "-" : group > 0 && i == 0 ? "|" : "+";
            result.append(join + condition.term);
        }
    }
    return result;
}

TEST(Parse, ConditionsJoinsAndStoredTermsPerToken)
{
    const ParseCase cases[] = {
        { "deed +of +sale", { "+deed", "+of", "+sale" }, { "deed", "of", "sale" }, 3 },
        { "deed of sale", { "+deed", "|of", "|sale" }, { "deed", "of", "sale" }, 3 },
        { "\"deed of sale\"", { "+deed of sale" }, { "deed of sale" }, 1 },
        { "deed -sale", { "+deed", "-sale" }, { "deed" }, 1 },
        { "a b -c", { "+a", "|b", "-c" }, { "a", "b" }, 2 },
        { "deed +", { "+deed", "+" }, { "deed", "" }, 2 },
        { "deed +\"of +sale\"", { "+deed", "+of +sale" }, { "deed", "of +sale" }, 2 },
        { "a +\"\"", { "+a", "+" }, { "a", "" }, 2 },
        { "\"ab\"cd", { "+ab" }, { "ab" }, 1 },
        { "\"deed of", { "+deed of" }, { "deed of" }, 1 },
        { "a  b", { "+a", "|b" }, { "a", "b" }, 2 },
        // Patterns are case folded, wildcards kept; the stored terms stay as typed for the marks.
        { "Deed", { "+deed" }, { "Deed" }, 1 },
        { "PARAÑAQUE -SEÑ?R*", { "+parañaque", "-señ?r*" }, { "PARAÑAQUE" }, 1 },
        { "a b c d e f g h i", { "+a", "|b", "|c", "|d", "|e", "|f", "|g", "|h", "|i" },
            { "a", "b", "c", "d", "e", "f", "g" }, 9 },
        // A repeated condition or group finds nothing more; the stored terms and the count still
        // follow every token.
        { "deed +deed +Deed", { "+deed" }, { "deed", "deed", "Deed" }, 3 },
        { "deed deed sale deed", { "+deed", "|sale" }, { "deed", "deed", "sale", "deed" }, 4 },
        { "a -b c +d a -b c +d", { "+a", "-b", "|c", "+d" }, { "a", "c", "d", "a", "c", "d" }, 6 },
        { "a +b b +a", { "+a", "+b" }, { "a", "b", "b", "a" }, 4 },
    };
    for (const ParseCase &c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        const ParsedQuery parsed = Parse(c.query);
        ASSERT_TRUE(parsed.match.has_value());
        EXPECT_EQ(conditionsOf(*parsed.match), c.conditions);
        EXPECT_EQ(parsed.SearchTerms, c.stored);
        EXPECT_EQ(parsed.SearchTermCount, c.count);
    }
}

TEST(Parse, NoLetterOrDigitGivesNoStatement)
{
    for (const QString query : { "", "   ", "?!.,", "\u00a4\u00a5", "+ - \"\"" }) {
        const ParsedQuery parsed = Parse(query);
        EXPECT_FALSE(parsed.match.has_value()) << query.toStdString();
        EXPECT_TRUE(parsed.SearchTerms.isEmpty());
        EXPECT_EQ(parsed.SearchTermCount, 0);
    }
}

TEST(SearchStatement, TermsTravelOnlyAsParametersWithLikeWildcardsEscaped)
{
    const ParsedQuery parsed = Parse("owner's 100% a_b x\\y say\"s");
    ASSERT_TRUE(parsed.match.has_value());
    const SearchStatement scan = scanStatement(*parsed.match);
    const SearchStatement index = indexStatement(*parsed.match);
    for (const SearchStatement &statement : { scan, index }) {
        for (const QString word : { "owner", "100", "a_b", "say" })
            EXPECT_FALSE(statement.sql.contains(word)) << word.toStdString();
    }
    EXPECT_EQ(scan.parameters, QVariantList({ "%owner's%", "%100\\%%", "%a\\_b%", "%x\\\\y%", "%say\"s%" }));
    // In the index's query language every term is one string, a double quote doubled.
    EXPECT_EQ(index.parameters,
        QVariantList({ "(\"owner's\") OR (\"100%\") OR (\"a_b\") OR (\"x\\y\") OR (\"say\"\"s\")" }));
    EXPECT_EQ(ContainsPattern("sec*on ?"), "%sec%on _%");
}

struct ReadCase {
    QString query;
    int likes = 0;
    int indexLookups = 0;
};

// Where the text of a form is read (LIKE) and where the index alone decides.
TEST(SearchStatement, OnlyTermsTheIndexCannotDecideReadTheText)
{
    const ReadCase cases[] = {
        // Every term a phrase: one lookup of the index, no text read.
        { "deed", 0, 1 },
        { "deed sale", 0, 1 },
        { "deed +sale -lost", 0, 1 },
        { "\"in witness whereof\"", 0, 1 },
        // One group: the candidates already hold its phrases; the rest is read on them.
        { "in +witness +whereof", 1, 1 },
        { "deed +sa?e", 1, 1 },
        { "deed +of -lost", 1, 2 },
        // A group the index cannot narrow: every form is tested, the phrases through the index.
        { "in witness", 1, 1 },
        { "-deed", 0, 1 },
        { "-de", 1, 0 },
        // Several groups: the candidates do not hold each group's phrases.
        { "deed +of sale", 1, 3 },
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        const ParsedQuery parsed = Parse(c.query);
        ASSERT_TRUE(parsed.match.has_value());
        const QString sql = indexStatement(*parsed.match).sql;
        EXPECT_EQ(sql.count("LIKE"), c.likes);
        EXPECT_EQ(sql.count("MATCH"), c.indexLookups);
    }
}

// The expression's depth is what SQLite limits; a chain of n conditions is n deep.
int depthOf(const QString &sql)
{
    int depth = 0;
    int deepest = 0;
    for (QChar character : sql) {
        if (character == '(')
            deepest = std::max(deepest, ++depth);
        else if (character == ')')
            --depth;
    }
    return deepest;
}

TEST(SearchStatement, DepthGrowsWithTheLogarithmOfTheTerms)
{
    QStringList words;
    for (int i = 0; i < 3000; ++i)
        words.append(QStringLiteral("w%1").arg(i));
    for (const QString &query : { words.join(" +"), words.join(' '), "a " + words.join(" -") }) {
        const ParsedQuery parsed = Parse(query);
        ASSERT_TRUE(parsed.match.has_value());
        const SearchStatement statement = scanStatement(*parsed.match);
        EXPECT_EQ(statement.parameters.size(), 3000 + (query.startsWith("a ") ? 1 : 0));
        EXPECT_LE(depthOf(statement.sql), 24);
    }
}

struct TrigramCase {
    QString query;
    std::optional<QString> trigrams;
};

TEST(SearchStatement, TrigramQueryNarrowsEveryGroupByItsLiteralRunsOrNotAtAll)
{
    const TrigramCase cases[] = {
        { "deed", "(\"deed\")" },
        { "Deed +sale", "(\"deed\" AND \"sale\")" },
        { "deed sale", "(\"deed\") OR (\"sale\")" },
        { "\"of sale\"", "(\"of sale\")" },
        { "deed -sale", "(\"deed\")" },
        { "ab*cde?fg", "(\"cde\")" },
        { "ab*cde?fgh*cde", "(\"cde\" AND \"fgh\")" },
        { "say\"s", "(\"say\"\"s\")" },
        { "Ñañ", "(\"ñañ\")" },
        // A group the index cannot narrow leaves the scan to the whole query.
        { "deed of", std::nullopt },
        { "deed +", "(\"deed\")" },
        { "de*ed", std::nullopt },
        { "-deed", std::nullopt },
    };
    for (const TrigramCase &c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        const ParsedQuery parsed = Parse(c.query);
        ASSERT_TRUE(parsed.match.has_value());
        EXPECT_EQ(trigramQuery(*parsed.match), c.trigrams);
    }
}

} // namespace
