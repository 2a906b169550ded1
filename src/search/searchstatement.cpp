#include "searchstatement.h"

#include <QSet>

namespace {

constexpr qsizetype kMostTrigramsPerGroup = 48;

const QString kFrom
    = QStringLiteral("SELECT Forms.Title FROM FormText JOIN Forms ON Forms.rowid = FormText.FormId");

// A balanced tree of the parts joined by the operator; each part is already an expression.
QString balanced(const QStringList &parts, qsizetype first, qsizetype end, QLatin1StringView joiner)
{
    if (end - first == 1)
        return parts.at(first);
    const qsizetype middle = first + (end - first) / 2;
    return QLatin1Char('(') + balanced(parts, first, middle, joiner) + joiner
        + balanced(parts, middle, end, joiner) + QLatin1Char(')');
}

// The condition of every group; its patterns are appended to parameters and numbered after them.
QString conditionTree(const SearchMatch &match, QVariantList &parameters)
{
    QStringList groups;
    for (const QList<SearchCondition> &group : match.groups) {
        QStringList tests;
        for (const SearchCondition &condition : group) {
            parameters.append(ContainsPattern(condition.term));
            tests.append(QStringLiteral("FormText.Text %1LIKE ?%2 ESCAPE '\\'")
                             .arg(condition.contains ? QString() : QStringLiteral("NOT "))
                             .arg(parameters.size()));
        }
        groups.append(balanced(tests, 0, tests.size(), QLatin1StringView(" AND ")));
    }
    return balanced(groups, 0, groups.size(), QLatin1StringView(" OR "));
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

// The trigrams of the literal runs of a term: * and ? stand for characters the index cannot know.
void addTrigrams(const QString &term, QStringList &trigrams, QSet<QString> &seen)
{
    QList<uint> run;
    const auto flush = [&] {
        for (qsizetype start = 0; start + 3 <= run.size(); ++start) {
            const QString trigram
                = QString::fromUcs4(reinterpret_cast<const char32_t *>(run.constData() + start), 3);
            if (!seen.contains(trigram)) {
                seen.insert(trigram);
                trigrams.append(trigram);
            }
        }
        run.clear();
    };
    for (uint character : term.toUcs4()) {
        if (character == '*' || character == '?')
            flush();
        else
            run.append(character);
    }
    flush();
}

} // namespace

SearchStatement scanStatement(const SearchMatch &match)
{
    SearchStatement statement;
    statement.sql = kFrom + QStringLiteral(" WHERE ") + conditionTree(match, statement.parameters);
    return statement;
}

std::optional<QString> trigramQuery(const SearchMatch &match)
{
    QStringList groups;
    for (const QList<SearchCondition> &group : match.groups) {
        QStringList trigrams;
        QSet<QString> seen;
        for (const SearchCondition &condition : group) {
            if (condition.contains)
                addTrigrams(condition.term, trigrams, seen);
        }
        if (trigrams.isEmpty())
            return std::nullopt;
        // Every trigram narrows the candidates, but a few dozen already leave hardly any form that
        // the LIKE test would not keep; a long pasted text would only make the index work longer.
        trigrams = trigrams.mid(0, kMostTrigramsPerGroup);
        QStringList strings;
        for (const QString &trigram : trigrams)
            strings.append(quoted(trigram));
        groups.append(QLatin1Char('(') + strings.join(QStringLiteral(" AND ")) + QLatin1Char(')'));
    }
    if (groups.isEmpty())
        return std::nullopt;
    return groups.join(QStringLiteral(" OR "));
}

SearchStatement indexStatement(const SearchMatch &match, const QString &trigrams)
{
    SearchStatement statement;
    statement.parameters.append(trigrams);
    statement.sql = kFrom
        + QStringLiteral(
            " WHERE FormText.FormId IN (SELECT rowid FROM FormTrigrams WHERE FormTrigrams MATCH ?1) AND ")
        + conditionTree(match, statement.parameters);
    return statement;
}
