#include "queryparser.h"

#include "searchtext.h"

#include <QSet>

namespace {

// The scan below counts positions from 1 and reads past the end as empty, as the query language
// was first defined; these keep that counting in one place.
QString mid(const QString &text, qsizetype start, qsizetype length = -1)
{
    if (start > text.size() || length == 0)
        return {};
    return text.mid(start - 1, length);
}

QChar charAt(const QString &text, qsizetype position)
{
    return position >= 1 && position <= text.size() ? text.at(position - 1) : QChar();
}

qsizetype find(const QString &text, QChar character, qsizetype from)
{
    if (from > text.size())
        return 0;
    return text.indexOf(character, from - 1) + 1;
}

// Only spaces count: a tab inside a pasted term stays part of it.
QString trimSpaces(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

bool hasLetterOrDigit(const QString &query)
{
    static const QString kAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890");
    const QString upper = query.toUpper();
    for (QChar character : kAlphabet) {
        if (upper.contains(character))
            return true;
    }
    return false;
}

// A group that holds the same conditions as an earlier one, in whatever order, finds no other form.
QList<QList<SearchCondition>> withoutRepeatedGroups(const QList<QList<SearchCondition>> &groups)
{
    const auto key = [](const QList<SearchCondition> &group) {
        QStringList parts;
        for (const SearchCondition &condition : group)
            parts.append((condition.contains ? QLatin1Char('+') : QLatin1Char('-')) + condition.term);
        parts.sort();
        return parts;
    };
    QList<QList<SearchCondition>> kept;
    QSet<QStringList> seen;
    for (const QList<SearchCondition> &group : groups) {
        const qsizetype before = seen.size();
        seen.insert(key(group));
        if (seen.size() != before)
            kept.append(group);
    }
    return kept;
}

} // namespace

QString ContainsPattern(const QString &term)
{
    QString pattern = QStringLiteral("%");
    for (QChar character : term) {
        switch (character.unicode()) {
        case u'\\':
        case u'%':
        case u'_':
            pattern += QLatin1Char('\\');
            pattern += character;
            break;
        case u'*':
            pattern += QLatin1Char('%');
            break;
        case u'?':
            pattern += QLatin1Char('_');
            break;
        default:
            pattern += character;
        }
    }
    pattern += QLatin1Char('%');
    return pattern;
}

ParsedQuery Parse(const QString &query)
{
    ParsedQuery result;
    if (!hasLetterOrDigit(query)) {
        result.remaining = query;
        return result;
    }

    const QChar quote(u'"');
    const QChar space(u' ');
    QList<QList<SearchCondition>> groups;
    auto addCondition = [&](const QString &join, bool contains, const QString &term) {
        if (groups.isEmpty() || join == QLatin1String("OR"))
            groups.append(QList<SearchCondition>());
        const SearchCondition condition { searchtext::fold(term), contains };
        if (!groups.last().contains(condition))
            groups.last().append(condition);
    };
    auto addPositive = [&](const QString &term) {
        ++result.SearchTermCount;
        if (result.SearchTermCount <= kStoredSearchTerms)
            result.SearchTerms.append(term);
    };

    QString rest = space + trimSpaces(query) + space;
    int iteration = 0;
    while (rest.contains(space)) {
        const qsizetype s = rest.indexOf(space) + 1;
        const QChar op = charAt(rest, s + 1);
        const QChar second = charAt(rest, s + 2);
        qsizetype next = find(rest, space, s + 1);

        QString token;
        if (op == quote || (op != quote && second == quote)) {
            const bool prefixed = op != quote;
            const qsizetype q1 = prefixed ? s + 2 : s + 1;
            const qsizetype q2 = find(rest, quote, q1 + 1);
            const QString lead = prefixed ? QStringLiteral("  ") : QString();
            if (q2 == 0) {
                // An unclosed phrase runs to the end of the query.
                token = lead + mid(rest, q1 + 1);
                next = rest.size() + 1;
            } else {
                token = lead + mid(rest, q1 + 1, q2 - (prefixed ? 4 : 3));
                next = q2 + 1;
            }
        } else {
            const qsizetype k = find(rest, space, s + 2);
            token = k == 0 ? QString() : rest.left(k);
        }

        const QString join = iteration == 0 ? QString() : QStringLiteral("AND");
        if (op == QLatin1Char('+')) {
            const QString term = trimSpaces(token.mid(2));
            addCondition(join, true, term);
            addPositive(term);
        } else if (op == QLatin1Char('-')) {
            addCondition(join, false, trimSpaces(token.mid(2)));
        } else if (!op.isNull() && op != space) {
            const QString term = trimSpaces(token);
            addCondition(iteration == 0 ? QString() : QStringLiteral("OR"), true, term);
            addPositive(term);
        }
        ++iteration;

        if (next != 0)
            rest = mid(rest, next);
        if (op.isNull() || (next == 0))
            break;
    }
    result.remaining = rest;
    if (!groups.isEmpty())
        result.match = SearchMatch { withoutRepeatedGroups(groups) };
    return result;
}
