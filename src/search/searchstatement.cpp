#include "searchstatement.h"

#include <functional>

namespace {

// A few phrases already leave hardly any form that the rest of the test would not keep; a long
// pasted text would only make the index work longer.
constexpr qsizetype kMostPhrasesPerGroup = 16;
// Each term asked of the index on its own is one more lookup of it; past these, LIKE tests them.
constexpr int kMostIndexedTerms = 32;

const QString kFrom
    = QStringLiteral("SELECT Forms.Title FROM FormText JOIN Forms ON Forms.rowid = FormText.FormId");

// The forms whose text the index query in parameter number holds (or, negated, does not hold).
QString inIndex(bool contains, qsizetype number)
{
    return QStringLiteral(
        "FormText.FormId %1IN (SELECT rowid FROM FormTrigrams WHERE FormTrigrams MATCH ?%2)")
        .arg(contains ? QString() : QStringLiteral("NOT "))
        .arg(number);
}

QString like(bool contains, qsizetype number)
{
    return QStringLiteral("FormText.Text %1LIKE ?%2 ESCAPE '\\'")
        .arg(contains ? QString() : QStringLiteral("NOT "))
        .arg(number);
}

// A balanced tree of the parts joined by the operator; each part is already an expression.
QString balanced(const QStringList &parts, qsizetype first, qsizetype end, QLatin1StringView joiner)
{
    if (end - first == 1)
        return parts.at(first);
    const qsizetype middle = first + (end - first) / 2;
    return QLatin1Char('(') + balanced(parts, first, middle, joiner) + joiner
        + balanced(parts, middle, end, joiner) + QLatin1Char(')');
}

QString balanced(const QStringList &parts, QLatin1StringView joiner)
{
    return balanced(parts, 0, parts.size(), joiner);
}

// A string of the index's query language: in double quotes, a double quote doubled.
QString quoted(QStringView text)
{
    QString result = QStringLiteral("\"");
    for (QChar character : text) {
        result += character;
        if (character == QLatin1Char('"'))
            result += character;
    }
    return result + QLatin1Char('"');
}

qsizetype characterCount(QStringView text)
{
    return text.toUcs4().size();
}

// The runs of a term between its wildcards that the index can find: three characters or more.
QStringList literalRuns(const QString &term)
{
    QStringList runs;
    qsizetype start = 0;
    for (qsizetype at = 0; at <= term.size(); ++at) {
        if (at < term.size() && term.at(at) != QLatin1Char('*') && term.at(at) != QLatin1Char('?'))
            continue;
        const QString run = term.mid(start, at - start);
        if (characterCount(run) >= 3)
            runs.append(run);
        start = at + 1;
    }
    return runs;
}

// A term the index decides alone: the text holds it exactly where it holds the phrase, since both
// are case folded alike and the index compares trigrams as stored. A NUL would end the index's
// query string early.
bool isPhrase(const SearchCondition &condition)
{
    return literalRuns(condition.term) == QStringList { condition.term }
    && !condition.term.contains(QChar(u'\0'));
}

// The phrases that every form the group finds holds: the literal runs of its positive terms.
QStringList groupPhrases(const QList<SearchCondition> &group)
{
    QStringList phrases;
    for (const SearchCondition &condition : group) {
        if (!condition.contains || condition.term.contains(QChar(u'\0')))
            continue;
        for (const QString &run : literalRuns(condition.term)) {
            if (!phrases.contains(run))
                phrases.append(run);
        }
    }
    return phrases.mid(0, kMostPhrasesPerGroup);
}

QString phraseQuery(const QStringList &phrases, QLatin1StringView joiner)
{
    QStringList strings;
    for (const QString &phrase : phrases)
        strings.append(quoted(phrase));
    return QLatin1Char('(') + strings.join(joiner) + QLatin1Char(')');
}

// Makes the SQL test of a condition, its value appended to the parameters; empty where nothing is
// left to test.
using ConditionTest = std::function<QString(const SearchCondition &, QVariantList &)>;

// The condition of every group, in the order of the query. (Testing the index first would look up
// every term in it, where a short word's LIKE mostly decides on the first lines of a form.)
QString conditionTree(const SearchMatch &match, QVariantList &parameters, const ConditionTest &test)
{
    QStringList groups;
    for (const QList<SearchCondition> &group : match.groups) {
        QStringList tests;
        for (const SearchCondition &condition : group) {
            const QString expression = test(condition, parameters);
            if (!expression.isEmpty())
                tests.append(expression);
        }
        groups.append(tests.isEmpty() ? QStringLiteral("1") : balanced(tests, QLatin1StringView(" AND ")));
    }
    return balanced(groups, QLatin1StringView(" OR "));
}

QString likeTest(const SearchCondition &condition, QVariantList &parameters)
{
    parameters.append(ContainsPattern(condition.term));
    return like(condition.contains, parameters.size());
}

// The whole match in the index's query language, where every term is a phrase and every group has
// a positive one: each group its positive phrases less its negative ones, the groups joined by OR.
std::optional<QString> phrasesOnly(const SearchMatch &match)
{
    qsizetype terms = 0;
    QStringList groups;
    for (const QList<SearchCondition> &group : match.groups) {
        QStringList positive;
        QStringList negative;
        for (const SearchCondition &condition : group) {
            if (!isPhrase(condition))
                return std::nullopt;
            (condition.contains ? positive : negative).append(condition.term);
        }
        terms += group.size();
        if (positive.isEmpty() || terms > kMostIndexedTerms)
            return std::nullopt;
        QString query = phraseQuery(positive, QLatin1StringView(" AND "));
        if (!negative.isEmpty())
            query = QLatin1Char('(') + query + QStringLiteral(" NOT ")
                + phraseQuery(negative, QLatin1StringView(" OR ")) + QLatin1Char(')');
        groups.append(query);
    }
    return groups.join(QStringLiteral(" OR "));
}

} // namespace

SearchStatement scanStatement(const SearchMatch &match)
{
    SearchStatement statement;
    statement.sql = kFrom + QStringLiteral(" WHERE ") + conditionTree(match, statement.parameters, likeTest);
    return statement;
}

std::optional<QString> trigramQuery(const SearchMatch &match)
{
    QStringList groups;
    for (const QList<SearchCondition> &group : match.groups) {
        const QStringList phrases = groupPhrases(group);
        if (phrases.isEmpty())
            return std::nullopt;
        groups.append(phraseQuery(phrases, QLatin1StringView(" AND ")));
    }
    if (groups.isEmpty())
        return std::nullopt;
    return groups.join(QStringLiteral(" OR "));
}

SearchStatement indexStatement(const SearchMatch &match)
{
    SearchStatement statement;
    if (const std::optional<QString> query = phrasesOnly(match)) {
        // The index's forms are those of FormText, so the text need not be joined at all.
        statement.parameters.append(*query);
        statement.sql = QStringLiteral("SELECT Title FROM Forms WHERE rowid IN (SELECT rowid FROM "
                                       "FormTrigrams WHERE FormTrigrams MATCH ?1)");
        return statement;
    }

    QString where = QStringLiteral(" WHERE ");
    const std::optional<QString> candidates = trigramQuery(match);
    // With one group, the candidates hold its phrases already.
    QStringList held;
    if (candidates) {
        statement.parameters.append(*candidates);
        where += inIndex(true, 1) + QStringLiteral(" AND ");
        if (match.groups.size() == 1)
            held = groupPhrases(match.groups.first());
    }
    int indexedTerms = 0;
    const ConditionTest test = [&](const SearchCondition &condition, QVariantList &parameters) {
        if (!isPhrase(condition))
            return likeTest(condition, parameters);
        if (condition.contains && held.contains(condition.term))
            return QString();
        if (indexedTerms == kMostIndexedTerms)
            return likeTest(condition, parameters);
        ++indexedTerms;
        parameters.append(quoted(condition.term));
        return inIndex(condition.contains, parameters.size());
    };
    statement.sql = kFrom + where + conditionTree(match, statement.parameters, test);
    return statement;
}
