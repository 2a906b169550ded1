#include "queryrules.h"

#include <array>

namespace queryrules {

namespace {

QString lastUpper(const QString &text, qsizetype count)
{
    return text.size() >= count ? text.right(count).toUpper() : QString();
}

QString firstUpper(const QString &text, qsizetype count)
{
    return text.size() >= count ? text.left(count).toUpper() : QString();
}

// Each run of n spaces becomes one space, for each n in turn, one pass each: a run longer than
// the passes can shrink keeps more than one space, as the query box always did.
QString collapseSpaces(QString text, int longestRun)
{
    for (int run = longestRun; run >= 2; --run)
        text = ReplaceAll(text, QString(run, QLatin1Char(' ')), QStringLiteral(" "));
    return text;
}

} // namespace

QString ReplaceAll(const QString &text, const QString &find, const QString &replacement)
{
    if (find.isEmpty() || text.isEmpty())
        return text;
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(find, from); at >= 0; at = text.indexOf(find, from)) {
        result += QStringView(text).mid(from, at - from);
        result += replacement;
        from = at + find.size();
    }
    result += QStringView(text).mid(from);
    return result;
}

QString NormalizeQuery(const QString &query, SearchMode mode)
{
    QString result = collapseSpaces(query, 6);
    switch (mode) {
    case SearchMode::AllWords:
        return ReplaceAll(result, QStringLiteral(" "), QStringLiteral(" +"));
    case SearchMode::AnyWord:
        return result;
    case SearchMode::Phrase:
        return QLatin1Char('"') + result + QLatin1Char('"');
    }
    return result;
}

QString StripOperatorWords(const QString &text)
{
    // Every letter-case mix of each word; each is its own pass, so of two operator words that
    // share a space only the first goes in one call.
    static const std::array<const char *, 20> kWords { " AND ", " ANd ", " And ", " and ", " aND ", " anD ",
        " aNd ", " AnD ", " NOT ", " NOt ", " Not ", " not ", " nOT ", " noT ", " nOt ", " NoT ", " OR ",
        " Or ", " or ", " oR " };
    QString result = text;
    for (const char *word : kWords)
        result = ReplaceAll(result, QString::fromLatin1(word), QStringLiteral(" "));
    return result;
}

QString StripLeadingOperators(const QString &text)
{
    QString result = text;
    for (int pass = 0; pass < 4; ++pass) {
        if (firstUpper(result, 3) == QLatin1String("OR "))
            result.remove(0, 3);
        const QString first = firstUpper(result, 4);
        if (first == QLatin1String("AND ") || first == QLatin1String("NOT "))
            result.remove(0, 4);
    }
    return result;
}

QString StripTrailingOperators(const QString &text, bool *cutAtEnd)
{
    QString result = text;
    bool cut = false;
    if (lastUpper(result, 4) == QLatin1String(" OR ")) {
        result.chop(3);
        cut = true;
    }
    const QString last = lastUpper(result, 5);
    if (last == QLatin1String(" AND ") || last == QLatin1String(" NOT ")) {
        result.chop(4);
        cut = true;
    }
    if (cutAtEnd)
        *cutAtEnd = cut;
    return result;
}

QString StripDanglingOperators(const QString &text)
{
    QString result = text;
    if (lastUpper(result, 3) == QLatin1String(" OR"))
        result.chop(2);
    if (lastUpper(result, 4) == QLatin1String(" AND"))
        result.chop(3);
    if (lastUpper(result, 4) == QLatin1String(" NOT"))
        result.chop(3);
    const QString whole = result.toUpper();
    if (whole == QLatin1String("OR") || whole == QLatin1String("AND") || whole == QLatin1String("NOT"))
        result.clear();
    return result;
}

bool EndsWithTypedOperator(const QString &typedKeys)
{
    const QString last = lastUpper(typedKeys, 4);
    return lastUpper(typedKeys, 3) == QLatin1String("OR ") || last == QLatin1String("AND ")
        || last == QLatin1String("NOT ");
}

SearchGuide RenderSearchGuide(const QString &query, SearchMode mode)
{
    const QString words = collapseSpaces(query.toUpper(), 10);
    switch (mode) {
    case SearchMode::AllWords:
        return { QStringLiteral("Find Forms that have ALL the words:"),
            ReplaceAll(words, QStringLiteral(" "), QStringLiteral(" + ")) };
    case SearchMode::AnyWord:
        return { QStringLiteral("Find Forms that have ANY of the words:"),
            ReplaceAll(words, QStringLiteral(" "), QStringLiteral(" or ")) };
    case SearchMode::Phrase:
        break;
    }
    return { QStringLiteral("Find Forms that have the PHRASE:"),
        QLatin1Char('"') + words + QLatin1Char('"') };
}

bool IsAdmittedKey(char16_t character)
{
    if (character == 8 || character == 32 || (character >= u'0' && character <= u'9') || character == 127)
        return true;
    // Names and words as the forms spell them: "owner's", "Parañaque", "café". An accent typed on
    // its own (a dead key's combining mark) joins the letter before it.
    const QChar typed(character);
    return typed.isLetter() || typed.isMark() || character == u'\'' || character == u'\u2019';
}

} // namespace queryrules
