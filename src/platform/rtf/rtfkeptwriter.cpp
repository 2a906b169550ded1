#include "rtfkeptwriter.h"

#include "keptproperties.h"
#include "rtfbuffer.h"

namespace rtf {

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

} // namespace rtf
