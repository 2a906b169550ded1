#pragma once

#include <QList>
#include <QTextBlockFormat>
#include <QTextOption>

class QTextDocument;

// Tab stops as the rich-text control keeps them: a paragraph's stops are the block format's tab
// positions (layout units, measured from where the paragraph's first line starts, as Qt lays them
// out); the default stop distance is the document's. Qt has no tab leaders, so a paragraph's
// leaders ride along in a block property, one character per tab position.
namespace rtf {

// Half an inch, RTF's \deftab when a file names none and the default of every new document.
constexpr int kDefaultTabTwips = 720;

// What fills the gap before a tab stop.
enum class TabLeader : char16_t {
    None = u' ',
    Dots = u'.',
    MiddleDots = u'm',
    Hyphens = u'-',
    Underline = u'_',
    ThickLine = u'#',
    Equals = u'=',
};

constexpr int kTabLeadersProperty = QTextFormat::UserProperty + 0x52;

struct TabStop {
    qreal position = 0; // layout units
    QTextOption::TabType type = QTextOption::LeftTab;
    TabLeader leader = TabLeader::None;
    bool operator==(const TabStop &) const = default;
};

// The stops of a paragraph in ascending order, with their leaders.
QList<TabStop> tabStops(const QTextBlockFormat &format);
void setTabStops(QTextBlockFormat &format, const QList<TabStop> &stops);
// The leader of the stop at index in the paragraph's tab positions.
TabLeader tabLeader(const QTextBlockFormat &format, int index);
bool hasTabLeaders(const QTextBlockFormat &format);

// The document's default tab stop distance in twips, and setting it.
int defaultTabTwips(const QTextDocument &document);
void setDefaultTabTwips(QTextDocument &document, int twips = kDefaultTabTwips);

} // namespace rtf
