#include "queryparser.h"
#include "queryrules.h"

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

TEST(KeyFilter, AdmitsLettersDigitsSpaceAndEditingOnly)
{
    for (char16_t admitted : { u'a', u'Z', u'0', u'9', u' ', char16_t(8), char16_t(127), u'ñ', u'Ñ' })
        EXPECT_TRUE(IsAdmittedKey(admitted)) << int(admitted);
    for (char16_t refused : { u'+', u'-', u'"', u'\'', u'%', char16_t(13), char16_t(22), u'é' })
        EXPECT_FALSE(IsAdmittedKey(refused)) << int(refused);
}

struct ParseCase {
    QString query;
    QStringList conditions; // "+term", "-term" or "|term" (joined by OR), in order
    QStringList stored;
    int count;
};

// The statement read back as the cases write it: each condition with its join and its term.
QStringList conditionsOf(const SearchStatement &statement)
{
    QStringList result;
    const QString where = statement.sql.section(QStringLiteral(" WHERE "), 1);
    const QStringList parts = where.split(QStringLiteral(" ESCAPE '\\'"), Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        const QString part = parts.at(i).trimmed();
        QString pattern = statement.parameters.value(i).toString();
        pattern = pattern.mid(1, pattern.size() - 2);
        const bool negated = part.contains(QStringLiteral("NOT LIKE"));
        const bool ored = part.startsWith(QStringLiteral("OR "));
        result.append((negated ? "-" : ored ? "|" : "+") + pattern);
        EXPECT_TRUE(part.endsWith(QStringLiteral("?%1").arg(i + 1))) << part.toStdString();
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
        { "PARAÑAQUE -SEÑ?R*", { "+parañaque", "-señ_r%" }, { "PARAÑAQUE" }, 1 },
        { "a b c d e f g h i", { "+a", "|b", "|c", "|d", "|e", "|f", "|g", "|h", "|i" },
            { "a", "b", "c", "d", "e", "f", "g" }, 9 },
    };
    for (const ParseCase &c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        const ParsedQuery parsed = Parse(c.query);
        ASSERT_TRUE(parsed.statement.has_value());
        EXPECT_EQ(conditionsOf(*parsed.statement), c.conditions);
        EXPECT_EQ(parsed.SearchTerms, c.stored);
        EXPECT_EQ(parsed.SearchTermCount, c.count);
    }
}

TEST(Parse, NoLetterOrDigitGivesNoStatement)
{
    for (const QString query : { "", "   ", "?!.,", "\u00a4\u00a5", "+ - \"\"" }) {
        const ParsedQuery parsed = Parse(query);
        EXPECT_FALSE(parsed.statement.has_value()) << query.toStdString();
        EXPECT_TRUE(parsed.SearchTerms.isEmpty());
        EXPECT_EQ(parsed.SearchTermCount, 0);
    }
}

TEST(Parse, TermsTravelOnlyAsParametersWithLikeWildcardsEscaped)
{
    const ParsedQuery parsed = Parse("owner's 100% a_b x\\y");
    ASSERT_TRUE(parsed.statement.has_value());
    for (const QString word : { "owner", "100", "a_b" })
        EXPECT_FALSE(parsed.statement->sql.contains(word)) << word.toStdString();
    EXPECT_EQ(parsed.statement->parameters, QVariantList({ "%owner's%", "%100\\%%", "%a\\_b%", "%x\\\\y%" }));
    EXPECT_EQ(ContainsPattern("sec*on ?"), "%sec%on _%");
}

} // namespace
