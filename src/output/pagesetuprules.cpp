#include "pagesetuprules.h"

#include <cmath>

namespace pagesettings {

double textToNumber(const QString &text)
{
    QString compact;
    compact.reserve(text.size());
    for (const QChar c : text) {
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r')
            compact.append(c);
    }

    const auto isDigit = [&](qsizetype at) {
        return at < compact.size() && compact.at(at).isDigit() && compact.at(at).unicode() < 128;
    };
    qsizetype end = 0;
    if (end < compact.size() && (compact.at(end) == u'+' || compact.at(end) == u'-'))
        ++end;
    qsizetype digits = 0;
    while (isDigit(end)) {
        ++end;
        ++digits;
    }
    if (end < compact.size() && compact.at(end) == u'.') {
        ++end;
        while (isDigit(end)) {
            ++end;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    // An exponent counts only when digits follow it; "1e" reads as 1.
    if (end < compact.size() && QStringLiteral("eEdD").contains(compact.at(end))) {
        qsizetype exponent = end + 1;
        if (exponent < compact.size() && (compact.at(exponent) == u'+' || compact.at(exponent) == u'-'))
            ++exponent;
        if (isDigit(exponent)) {
            while (isDigit(exponent))
                ++exponent;
            end = exponent;
        }
    }
    QString number = compact.left(end);
    number.replace(u'd', u'e').replace(u'D', u'e');
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

QString numberToText(double value)
{
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral(" 0");
    QString digits = QString::number(std::fabs(value), 'g', 15).toUpper();
    if (digits.startsWith(QLatin1String("0.")))
        digits.remove(0, 1);
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

std::optional<PaperSize> presetFor(double width, double height)
{
    for (const PaperSize size : { PaperSize::Long, PaperSize::Short, PaperSize::A4 }) {
        if (width == textToNumber(widthText(size)) && height == textToNumber(heightText(size)))
            return size;
    }
    return std::nullopt;
}

QString widthText(PaperSize size)
{
    switch (size) {
    case PaperSize::Long:
    case PaperSize::Short:
        return QStringLiteral("8.5");
    case PaperSize::A4:
        return QStringLiteral("8.27");
    case PaperSize::Custom:
        break;
    }
    return {};
}

QString heightText(PaperSize size)
{
    switch (size) {
    case PaperSize::Long:
        return QStringLiteral("13");
    case PaperSize::Short:
        return QStringLiteral("11");
    case PaperSize::A4:
        return QStringLiteral("11.69");
    case PaperSize::Custom:
        break;
    }
    return {};
}

} // namespace pagesettings
