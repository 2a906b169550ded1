#include "rtfkeptwriter.h"

#include "keptproperties.h"
#include "rtfbuffer.h"

#include <QRegularExpression>
#include <QTextFormat>

namespace rtf {

bool onlyControlWords(const QString &words)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\\\[a-z]+(-?[0-9]+)?)+$"));
    return pattern.match(words).hasMatch();
}

namespace {

void writeMark(RtfBuffer &out)
{
    out.openGroup();
    out.controlWord("super");
    out.controlWord("chftn");
    out.closeGroup();
}

} // namespace

void openNote(RtfBuffer &out, int kind)
{
    writeMark(out);
    out.openGroup();
    out.controlWord("footnote");
    if (kind == Endnote)
        out.controlWord("ftnalt");
    out.controlWord("pard");
    out.controlWord("plain");
    // The note's own copy of its number, where the note's text starts.
    writeMark(out);
}

void openField(RtfBuffer &out, QStringView instruction)
{
    out.openGroup();
    out.controlWord("field");
    out.openGroup();
    out.raw("\\*");
    out.controlWord("fldinst");
    out.text(instruction);
    out.closeGroup();
    out.openGroup();
    out.controlWord("fldrslt");
}

void closeField(RtfBuffer &out)
{
    out.closeGroup();
    out.closeGroup();
}

void writeHiddenText(RtfBuffer &out, QByteArrayView runWords, QStringView text)
{
    out.openGroup();
    out.raw(runWords, true);
    out.controlWord("v");
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = text.indexOf(u'\u2029', start);
        if (end < 0)
            end = text.size();
        out.text(text.mid(start, end - start));
        if (end < text.size())
            out.controlWord("par");
        start = end + 1;
    }
    out.closeGroup();
}

void writeAutoSpacing(RtfBuffer &out, const QTextBlockFormat &format)
{
    const int sides = format.intProperty(kAutoSpacingProperty);
    if (sides & AutoSpaceBefore)
        out.controlWord("sbauto", 1);
    if (sides & AutoSpaceAfter)
        out.controlWord("saauto", 1);
}

void writeWidowControl(RtfBuffer &out, const QTextBlockFormat &format)
{
    if (format.hasProperty(kWidowControlProperty))
        out.controlWord(format.boolProperty(kWidowControlProperty) ? "widctlpar" : "nowidctlpar");
}

void writeFrame(RtfBuffer &out, const QTextBlockFormat &format)
{
    const QString frame = format.stringProperty(kFrameProperty);
    if (!frame.isEmpty() && onlyControlWords(frame))
        out.raw(frame.toLatin1(), true);
}

bool writeKeptPicture(RtfBuffer &out, const QTextImageFormat &format)
{
    const QByteArray data = format.property(kPictureDataProperty).toByteArray();
    const QString words = format.stringProperty(kPictureWordsProperty);
    if (data.isEmpty() || words.isEmpty() || !onlyControlWords(words))
        return false;
    out.openGroup();
    out.controlWord("pict");
    out.raw(words.toLatin1(), true);
    out.hexData(data);
    out.closeGroup();
    return true;
}

} // namespace rtf
