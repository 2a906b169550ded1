#include "rtftabwriter.h"

#include "keptproperties.h"
#include "rtfbuffer.h"
#include "rtfkeptwriter.h"
#include "rtfunits.h"
#include "tabstops.h"

#include <QTextFormat>

namespace rtf {

namespace {

const char *leaderWord(TabLeader leader)
{
    switch (leader) {
    case TabLeader::Dots:
        return "tldot";
    case TabLeader::MiddleDots:
        return "tlmdot";
    case TabLeader::Hyphens:
        return "tlhyph";
    case TabLeader::Underline:
        return "tlul";
    case TabLeader::ThickLine:
        return "tlth";
    case TabLeader::Equals:
        return "tleq";
    default:
        return nullptr;
    }
}

} // namespace

void writeTabStop(RtfBuffer &out, const TabStop &stop, int twips)
{
    if (const char *word = leaderWord(stop.leader))
        out.controlWord(word);
    if (stop.type == QTextOption::RightTab)
        out.controlWord("tqr");
    else if (stop.type == QTextOption::CenterTab)
        out.controlWord("tqc");
    else if (stop.type == QTextOption::DelimiterTab)
        out.controlWord("tqdec");
    out.controlWord("tx", twips);
}

void writeTabStops(RtfBuffer &out, const QTextBlockFormat &format, int lineStart, int hangingStop)
{
    const QString before = format.stringProperty(kStopsBeforeLineProperty);
    if (!before.isEmpty() && onlyControlWords(before))
        out.raw(before.toLatin1(), true);
    for (const TabStop &stop : tabStops(format)) {
        const int twips = lineStart + unitsToTwips(stop.position);
        if (twips <= 0)
            continue;
        if (twips == hangingStop && stop.type == QTextOption::LeftTab && stop.leader == TabLeader::None)
            continue;
        writeTabStop(out, stop, twips);
    }
}

} // namespace rtf
