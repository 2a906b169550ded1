#include "tabstops.h"

#include "rtfunits.h"

#include <QTextDocument>

namespace rtf {

QList<TabStop> tabStops(const QTextBlockFormat &format)
{
    const QList<QTextOption::Tab> tabs = format.tabPositions();
    const QString leaders = format.stringProperty(kTabLeadersProperty);
    QList<TabStop> stops;
    stops.reserve(tabs.size());
    for (qsizetype i = 0; i < tabs.size(); ++i) {
        const TabLeader leader = i < leaders.size() ? TabLeader(leaders[i].unicode()) : TabLeader::None;
        stops.append({ tabs[i].position, tabs[i].type, leader });
    }
    return stops;
}

void setTabStops(QTextBlockFormat &format, const QList<TabStop> &stops)
{
    QList<QTextOption::Tab> tabs;
    QString leaders;
    bool anyLeader = false;
    for (const TabStop &stop : stops) {
        const QChar delimiter = stop.type == QTextOption::DelimiterTab ? QChar(u'.') : QChar();
        tabs.append(QTextOption::Tab(stop.position, stop.type, delimiter));
        leaders.append(QChar(char16_t(stop.leader)));
        anyLeader = anyLeader || stop.leader != TabLeader::None;
    }
    if (tabs.isEmpty())
        format.clearProperty(QTextFormat::TabPositions);
    else
        format.setTabPositions(tabs);
    if (anyLeader)
        format.setProperty(kTabLeadersProperty, leaders);
    else
        format.clearProperty(kTabLeadersProperty);
}

TabLeader tabLeader(const QTextBlockFormat &format, int index)
{
    const QString leaders = format.stringProperty(kTabLeadersProperty);
    return index >= 0 && index < leaders.size() ? TabLeader(leaders[index].unicode()) : TabLeader::None;
}

bool hasTabLeaders(const QTextBlockFormat &format)
{
    return format.hasProperty(kTabLeadersProperty);
}

int defaultTabTwips(const QTextDocument &document)
{
    return unitsToTwips(document.defaultTextOption().tabStopDistance());
}

void setDefaultTabTwips(QTextDocument &document, int twips)
{
    QTextOption option = document.defaultTextOption();
    option.setTabStopDistance(twipsToUnits(twips > 0 ? twips : kDefaultTabTwips));
    document.setDefaultTextOption(option);
}

} // namespace rtf
