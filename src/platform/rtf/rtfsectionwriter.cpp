#include "rtfsectionwriter.h"

#include "rtfbuffer.h"

#include <QTextBlock>
#include <QTextTable>

namespace rtf {

void writePageSettings(RtfBuffer &out, const PageSettings &page)
{
    if (page.isEmpty())
        return;
    if (page.paperWidth > 0)
        out.controlWord("paperw", page.paperWidth);
    if (page.paperHeight > 0)
        out.controlWord("paperh", page.paperHeight);
    out.controlWord("margl", page.marginLeft);
    out.controlWord("margr", page.marginRight);
    out.controlWord("margt", page.marginTop);
    out.controlWord("margb", page.marginBottom);
    out.newLine();
}

void writeFirstSection(RtfBuffer &out, const PageTextPlacement &placement)
{
    // Which headers show is the file's own choice: a right page's header of a file without facing
    // pages stays unshown, as in the word processor that wrote it.
    if (placement.runsOn)
        out.controlWord("sbknone");
    if (placement.titlePage)
        out.controlWord("titlepg");
    if (placement.facingPages)
        out.controlWord("facingp");
    if (placement.headerDistance >= 0)
        out.controlWord("headery", placement.headerDistance);
    if (placement.footerDistance >= 0)
        out.controlWord("footery", placement.footerDistance);
}

QTextBlock firstBlockOf(const QTextTable &table)
{
    return table.cellAt(0, 0).firstCursorPosition().block();
}

bool sameSectionStart(const QTextBlock &previous, const QTextBlock &block)
{
    const int number = block.blockFormat().intProperty(kSectionProperty);
    return number > 0 && previous.blockFormat().intProperty(kSectionProperty) == number;
}

void writeSectionStart(RtfBuffer &out, const Section &section, bool paragraphOpen)
{
    if (!paragraphOpen)
        out.controlWord("pard");
    out.controlWord("sect");
    out.newLine();
    out.controlWord("sectd");
    if (!section.words.isEmpty())
        out.raw(section.words, true);
    out.newLine();
}

} // namespace rtf
