#include "rtflistwriter.h"

#include "listnumbers.h"
#include "listproperties.h"
#include "rtfbuffer.h"
#include "rtfunits.h"

#include <algorithm>

namespace rtf {

namespace {

// RTF's \levelnfc numbering kinds.
int levelNumberFormat(QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListDecimal:
        return 0;
    case QTextListFormat::ListUpperRoman:
        return 1;
    case QTextListFormat::ListLowerRoman:
        return 2;
    case QTextListFormat::ListUpperAlpha:
        return 3;
    case QTextListFormat::ListLowerAlpha:
        return 4;
    default:
        return 23; // bullet
    }
}

// Qt numbers "1." when the list sets no suffix of its own. A ';' would end \leveltext.
QString numberPrefix(const QTextListFormat &format)
{
    return format.numberPrefix().remove(QLatin1Char(';'));
}

QString numberSuffix(const QTextListFormat &format)
{
    if (!format.hasProperty(QTextFormat::ListNumberSuffix))
        return QStringLiteral(".");
    return format.numberSuffix().remove(QLatin1Char(';'));
}

} // namespace

int listLevels(const QTextListFormat &format)
{
    return std::clamp(format.indent(), 1, 9);
}

QString bulletFor(QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListCircle:
        return QStringLiteral("\u25E6");
    case QTextListFormat::ListSquare:
        return QStringLiteral("\u25AA");
    default:
        return QStringLiteral("\u2022");
    }
}

QString bulletOf(const QTextListFormat &format)
{
    const QString bullet = format.stringProperty(kListBulletProperty);
    return bullet.size() == 1 && bullet != QStringLiteral(";") ? bullet : bulletFor(listStyle(format));
}

bool isBullet(QTextListFormat::Style style)
{
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle
        || style == QTextListFormat::ListSquare;
}

void writeListLevel(RtfBuffer &out, const QTextListFormat &format, int level, qreal indentWidth)
{
    // The list's own level starts where the list does; the levels above it are only its frame.
    const bool own = level + 1 == listLevels(format);
    const int start
        = own && format.hasProperty(kListStartProperty) ? format.intProperty(kListStartProperty) : 1;
    const int alignment = own ? std::clamp(format.intProperty(kListNumberAlignmentProperty), 0, 2) : 0;
    const int nfc = levelNumberFormat(listStyle(format));
    out.openGroup();
    out.controlWord("listlevel");
    out.controlWord("levelnfc", nfc);
    out.controlWord("levelnfcn", nfc);
    out.controlWord("leveljc", alignment);
    out.controlWord("leveljcn", alignment);
    out.controlWord("levelfollow", 0);
    out.controlWord("levelstartat", start);
    out.openGroup();
    out.controlWord("leveltext");
    // \leveltext starts with its own length; a byte below 9 stands for that level's number.
    if (nfc == 23) {
        out.hexByte(1);
        out.text(bulletOf(format));
    } else {
        const QString prefix = numberPrefix(format);
        const QString suffix = numberSuffix(format);
        out.hexByte(uchar(prefix.size() + 1 + suffix.size()));
        out.text(prefix);
        out.hexByte(uchar(level));
        out.text(suffix);
    }
    out.raw(";}");
    out.openGroup();
    out.controlWord("levelnumbers");
    if (nfc != 23)
        out.hexByte(uchar(numberPrefix(format).size() + 1));
    out.raw(";}");
    out.controlWord("fi", -kBulletHangTwips);
    out.controlWord("li", unitsToTwips((level + 1) * indentWidth));
    out.closeGroup();
}

} // namespace rtf
