#include "listnumbers.h"

#include "listproperties.h"
#include "rtflistwriter.h"

#include <QTextBlock>
#include <QTextList>

#include <algorithm>
#include <array>

namespace rtf {

namespace {

QString romanNumber(int n)
{
    // Qt shows "?" past what Roman numerals write.
    if (n <= 0 || n >= 5000)
        return QStringLiteral("?");
    static constexpr std::array<std::pair<int, const char *>, 13> kDigits { { { 1000, "m" }, { 900, "cm" },
        { 500, "d" }, { 400, "cd" }, { 100, "c" }, { 90, "xc" }, { 50, "l" }, { 40, "xl" }, { 10, "x" },
        { 9, "ix" }, { 5, "v" }, { 4, "iv" }, { 1, "i" } } };
    QString text;
    for (const auto &[value, digits] : kDigits) {
        for (; n >= value; n -= value)
            text += QLatin1String(digits);
    }
    return text;
}

QString alphaNumber(int n)
{
    QString text;
    for (; n > 0; n = (n - 1) / 26)
        text.prepend(QChar(u'a' + (n - 1) % 26));
    return text;
}

} // namespace

QTextListFormat::Style listStyle(const QTextListFormat &format)
{
    if (drawsOwnNumbers(format))
        return QTextListFormat::Style(format.intProperty(kListStyleProperty));
    return format.style();
}

bool drawsOwnNumbers(const QTextListFormat &format)
{
    return format.style() == QTextListFormat::ListStyleUndefined && format.hasProperty(kListStyleProperty);
}

void setListStart(QTextListFormat &format, int start)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    format.setStart(start);
#else
    const QTextListFormat::Style style = listStyle(format);
    if (start == 1 || isBullet(style)) {
        format.setStyle(style);
        format.clearProperty(kListStyleProperty);
        return;
    }
    format.setProperty(kListStyleProperty, int(style));
    format.setStyle(QTextListFormat::ListStyleUndefined);
#endif
}

QString listItemText(const QTextBlock &block)
{
    const QTextList *list = block.textList();
    return list ? listItemText(block, list->itemNumber(block)) : QString();
}

QString listItemText(const QTextBlock &block, int index)
{
    const QTextList *list = block.textList();
    if (!list)
        return {};
    const QTextListFormat format = list->format();
    int start = 1;
    if (drawsOwnNumbers(format)) {
        start = format.hasProperty(kListStartProperty) ? format.intProperty(kListStartProperty) : 1;
    } else {
        // As Qt numbers the lists it draws: bullets and unknown styles have no text.
        switch (format.style()) {
        case QTextListFormat::ListDecimal:
        case QTextListFormat::ListLowerAlpha:
        case QTextListFormat::ListUpperAlpha:
        case QTextListFormat::ListLowerRoman:
        case QTextListFormat::ListUpperRoman:
            break;
        default:
            return {};
        }
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        start = format.start();
#endif
    }
    const int number = start + index;
    QString text;
    switch (listStyle(format)) {
    case QTextListFormat::ListLowerAlpha:
        text = alphaNumber(number);
        break;
    case QTextListFormat::ListUpperAlpha:
        text = alphaNumber(number).toUpper();
        break;
    case QTextListFormat::ListLowerRoman:
        text = romanNumber(number);
        break;
    case QTextListFormat::ListUpperRoman:
        text = romanNumber(number).toUpper();
        break;
    default:
        text = QString::number(number);
        break;
    }
    // Qt ends a number with "." unless the list sets a suffix of its own.
    const QString suffix
        = format.hasProperty(QTextFormat::ListNumberSuffix) ? format.numberSuffix() : QStringLiteral(".");
    return format.numberPrefix() + text + suffix;
}

} // namespace rtf
