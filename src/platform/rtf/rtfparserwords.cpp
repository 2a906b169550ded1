#include "keptproperties.h"
#include "rtfparser.h"
#include "underlines.h"

#include <algorithm>

// The paragraph, tab stop and character words of the body, applied to the group's state.
namespace rtf {

namespace {

constexpr int kMaxHalfPoints = 3276;

} // namespace

void Parser::tabWord(Word word, int param)
{
    ParaState &p = state().para;
    switch (word) {
    case Word::TabRight:
        p.pendingTabType = QTextOption::RightTab;
        break;
    case Word::TabCenter:
        p.pendingTabType = QTextOption::CenterTab;
        break;
    case Word::TabDecimal:
        p.pendingTabType = QTextOption::DelimiterTab;
        break;
    case Word::LeaderDots:
        p.pendingLeader = TabLeader::Dots;
        break;
    case Word::LeaderMiddleDots:
        p.pendingLeader = TabLeader::MiddleDots;
        break;
    case Word::LeaderHyphens:
        p.pendingLeader = TabLeader::Hyphens;
        break;
    case Word::LeaderUnderline:
        p.pendingLeader = TabLeader::Underline;
        break;
    case Word::LeaderThickLine:
        p.pendingLeader = TabLeader::ThickLine;
        break;
    case Word::LeaderEquals:
        p.pendingLeader = TabLeader::Equals;
        break;
    case Word::TabPosition:
        // A page holds few stops; past this many the rest are junk.
        if (param > 0 && p.tabs.size() < 64)
            p.tabs.append({ qreal(std::min(param, kMaxTwips)), p.pendingTabType, p.pendingLeader });
        [[fallthrough]];
    case Word::BarTab:
        // The editor draws no bar tabs; their kind and leader words are used up all the same.
        p.pendingTabType = QTextOption::LeftTab;
        p.pendingLeader = TabLeader::None;
        break;
    default:
        break;
    }
}

bool Parser::paragraphBorderWord(Word word, int param, bool hasParam)
{
    ParaState &p = state().para;
    const auto change = [&](auto &&set) {
        if (p.borderSide == kBoxSides) {
            for (int side : { BorderTop, BorderLeft, BorderBottom, BorderRight })
                set(p.borders[size_t(side)]);
        } else {
            set(p.borders[size_t(p.borderSide)]);
        }
        return true;
    };
    switch (word) {
    case Word::ParaBorderTop:
    case Word::ParaBorderLeft:
    case Word::ParaBorderBottom:
    case Word::ParaBorderRight:
    case Word::ParaBorderBetween:
    case Word::ParaBorderBox:
        // The words that follow start the side afresh; none of them is a cell's.
        m_tables.rowWord(Word::OtherBorder, 0, false, p.tableDepth);
        p.borderSide = int(word) - int(Word::ParaBorderTop);
        return change([](BorderLine &line) { line = BorderLine(); });
    case Word::BarBorder:
    case Word::WordBorder:
        m_tables.rowWord(Word::OtherBorder, 0, false, p.tableDepth);
        p.borderSide = word == Word::BarBorder ? kLostBar : kLostWordBorder;
        return true;
    case Word::CellBorderTop:
    case Word::CellBorderLeft:
    case Word::CellBorderBottom:
    case Word::CellBorderRight:
    case Word::OtherBorder:
    case Word::CellRight:
    case Word::RowDefaults:
        p.borderSide = -1;
        return false;
    default:
        break;
    }
    if (p.borderSide < 0)
        return false;
    if (p.borderSide > kBoxSides) {
        // Only a kind makes a border; side words alone (as Google Docs writes them) draw nothing.
        if (word == Word::BorderSingle || word == Word::BorderDouble)
            m_leftOut |= p.borderSide == kLostBar ? BarBorders : WordBorders;
        return word == Word::BorderSingle || word == Word::BorderDouble || word == Word::BorderNone
            || word == Word::BorderWidth || word == Word::BorderSpace || word == Word::BorderColor;
    }
    switch (word) {
    case Word::BorderSingle:
    case Word::BorderDouble:
        return change([&](BorderLine &line) { line.kind = param > 0 ? param : borderKind("brdrs"); });
    case Word::BorderNone:
        return change([](BorderLine &line) { line.kind = 0; });
    case Word::BorderWidth:
        return change([&](BorderLine &line) { line.width = hasParam ? std::clamp(param, 0, 255) : 0; });
    case Word::BorderSpace:
        return change([&](BorderLine &line) { line.space = std::clamp(param, 0, 1440); });
    case Word::BorderColor: {
        const QColor color = param >= 0 && size_t(param) < m_colors.size() && m_colors[size_t(param)]
            ? *m_colors[size_t(param)]
            : QColor();
        return change([&](BorderLine &line) { line.color = color; });
    }
    default:
        return false;
    }
}

void Parser::frameWord(const Token &token)
{
    // A frame names a dozen words at most.
    keepWord(state().para.frame, token, clampTwips(token.param), 256);
}

void Parser::paragraphWord(Word word, int param, bool hasParam)
{
    ParaState &p = state().para;
    switch (word) {
    case Word::Pard:
        // A paragraph that names no style is in Normal (style 0).
        m_paragraphFormat.reset();
        p = ParaState();
        applyStyle(m_paragraphStyles, 0, false);
        break;
    case Word::Ql:
        p.alignment = Qt::AlignLeft;
        break;
    case Word::Qr:
        p.alignment = Qt::AlignRight;
        break;
    case Word::Qc:
        p.alignment = Qt::AlignHCenter;
        break;
    case Word::Qj:
        p.alignment = Qt::AlignJustify;
        break;
    case Word::Li:
        p.leftIndent = clampTwips(param);
        break;
    case Word::Ri:
        p.rightIndent = clampTwips(param);
        break;
    case Word::Fi:
        p.firstIndent = clampTwips(param);
        break;
    case Word::Sb:
        p.spaceBefore = std::clamp(param, 0, kMaxTwips);
        break;
    case Word::Sa:
        p.spaceAfter = std::clamp(param, 0, kMaxTwips);
        break;
    case Word::Sl:
        p.lineSpacing = clampTwips(param);
        break;
    case Word::SlMult:
        p.lineMultiple = !hasParam || param != 0;
        break;
    case Word::PageBreakBefore:
        p.pageBreakBefore = !hasParam || param != 0;
        break;
    case Word::KeepTogether:
        p.keepTogether = !hasParam || param != 0;
        break;
    case Word::KeepWithNext:
        p.keepWithNext = !hasParam || param != 0;
        break;
    case Word::SpaceBeforeAuto:
    case Word::SpaceAfterAuto: {
        const int side = word == Word::SpaceBeforeAuto ? AutoSpaceBefore : AutoSpaceAfter;
        p.autoSpacing = !hasParam || param != 0 ? p.autoSpacing | side : p.autoSpacing & ~side;
        break;
    }
    case Word::ContextualSpace:
        p.contextualSpace = !hasParam || param != 0;
        break;
    case Word::WidowControl:
    case Word::NoWidowControl:
        p.widowControl = word == Word::WidowControl ? 1 : 0;
        break;
    case Word::Ls:
        p.listOverride = param;
        break;
    case Word::Ilvl:
        p.listLevel = std::clamp(param, 0, kMaxListLevels - 1);
        break;
    case Word::InTable:
        p.tableDepth = std::max(p.tableDepth, 1);
        break;
    case Word::NestingLevel:
        p.tableDepth = std::clamp(param, 0, kMaxTableDepth);
        break;
    default:
        break;
    }
}

void Parser::characterWord(Word word, int param, bool hasParam)
{
    GroupState &s = state();
    CharState &c = s.chars;
    const bool on = !hasParam || param != 0;
    switch (word) {
    case Word::Plain: {
        // A note's text stays the note's.
        const quint8 note = c.note;
        c = CharState();
        c.note = note;
        s.codePage = m_documentCodePage;
        s.otherScript = false;
        break;
    }
    case Word::Bold:
        c.bold = on;
        break;
    case Word::Italic:
        c.italic = on;
        break;
    case Word::Underline:
        // Its number is the kind (underlineParam), 0 for off.
        c.underline = quint8(hasParam ? std::max(param, 0) : underlineKind("ul"));
        break;
    case Word::UnderlineNone:
        c.underline = 0;
        break;
    case Word::Strike:
        c.strike = on;
        break;
    case Word::Caps:
        c.caps = on;
        break;
    case Word::SmallCaps:
        c.smallCaps = on;
        break;
    case Word::Hidden:
        c.hidden = on;
        break;
    case Word::DoubleStrike:
        // Shown as a single line; the mask keeps the second for the save.
        c.strike = on;
        [[fallthrough]];
    case Word::Shadow:
    case Word::Outline:
    case Word::Emboss:
    case Word::Engrave: {
        const quint8 bit = word == Word::DoubleStrike ? DoubleStrike
            : word == Word::Shadow                    ? Shadow
            : word == Word::Outline                   ? Outline
            : word == Word::Emboss                    ? Emboss
                                                      : Engrave;
        c.effects = on ? c.effects | bit : c.effects & ~bit;
        break;
    }
    case Word::Kerning:
        c.kerning = std::clamp(hasParam ? param : 0, 0, kMaxHalfPoints);
        break;
    case Word::Raise:
    case Word::Lower: {
        const int halfPoints = std::clamp(hasParam ? param : 6, 0, kMaxHalfPoints);
        c.raise = word == Word::Raise ? halfPoints : -halfPoints;
        break;
    }
    case Word::Super:
        c.vertical = on ? 1 : 0;
        break;
    case Word::Sub:
        c.vertical = on ? -1 : 0;
        break;
    case Word::NoSuperSub:
        c.vertical = 0;
        break;
    case Word::FontSize:
        c.halfPoints = hasParam ? std::clamp(param, 0, kMaxHalfPoints) : 24;
        break;
    // LibreOffice shows Latin text in the font the last \f or \af names in a Latin run (\loch,
    // \hich, \ltrch or none); after \dbch or \rtlch they name that script's font, though \f
    // still gives the bytes' code page.
    case Word::Font: {
        if (!s.otherScript)
            c.font = param;
        const auto it = m_fonts.constFind(param);
        s.codePage = (it != m_fonts.cend() && it->codePage) ? it->codePage : m_documentCodePage;
        break;
    }
    case Word::AssociatedFont:
        if (!s.otherScript)
            c.font = param;
        break;
    case Word::LatinRun:
    case Word::OtherScriptRun:
        s.otherScript = word == Word::OtherScriptRun;
        break;
    case Word::ColorFore:
        c.foreground = param;
        break;
    case Word::Highlight:
    case Word::ColorBack:
        c.background = param;
        break;
    default:
        break;
    }
}

} // namespace rtf
