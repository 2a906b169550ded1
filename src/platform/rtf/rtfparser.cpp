#include "rtfparser.h"

#include "rtfunits.h"

#include <QTextCursor>
#include <QTextDocument>

namespace rtf {

namespace {

// Deeper groups are read as if absent. Mail programs that wrap HTML in RTF leave thousands of
// groups open (a real message reaches 2,714), so the limit is far above that; it keeps the state
// stack at about a megabyte on hostile input.
constexpr int kMaxDepth = 10000;
constexpr int kMaxHalfPoints = 3276;

bool isDestinationWord(Word word)
{
    switch (word) {
    case Word::FontTable:
    case Word::ColorTable:
    case Word::ListTable:
    case Word::ListOverrideTable:
    case Word::StyleSheet:
    case Word::CharacterStyle:
    case Word::Field:
    case Word::FieldResult:
    case Word::FieldInstruction:
    case Word::Footnote:
    case Word::HeaderFooter:
    case Word::Annotation:
    case Word::ShapeInstruction:
    case Word::Picture:
    case Word::ShapePicture:
    case Word::NonShapePicture:
    case Word::Upr:
    case Word::Ud:
    case Word::Pn:
    case Word::PnText:
    case Word::ListText:
    case Word::SkippedDestination:
    case Word::NestTableProps:
        return true;
    default:
        return false;
    }
}

} // namespace

Parser::Parser(QByteArrayView data, QTextCursor &cursor, bool inserting)
    : m_tokens(data)
    , m_cursor(cursor)
    , m_builder(cursor, inserting)
    , m_tables(cursor, m_builder)
{
    m_stack.emplace_back();
}

void Parser::run()
{
    bool started = false;
    for (;;) {
        const Token token = m_tokens.next();
        if (token.type == Token::End)
            break;
        if (m_overflowDepth > 0) {
            if (token.type == Token::GroupStart)
                ++m_overflowDepth;
            else if (token.type == Token::GroupEnd)
                --m_overflowDepth;
            continue;
        }
        if (!started && token.type != Token::GroupStart)
            continue;
        if (token.type != Token::ControlWord)
            m_starPending = false;
        switch (token.type) {
        case Token::GroupStart:
            flushBytes();
            m_fallbackSkip = 0;
            if (m_stack.size() > kMaxDepth) {
                m_overflowDepth = 1;
                m_damaged = true;
            } else {
                pushGroup();
                started = true;
            }
            break;
        case Token::GroupEnd:
            flushBytes();
            m_fallbackSkip = 0;
            // A last paragraph without \par takes the formats in force where the document ends.
            if (m_stack.size() == 2)
                m_documentEnd = m_stack.back();
            popGroup();
            break;
        case Token::ControlWord:
            flushBytes();
            if (!skipFallback())
                controlWord(token);
            break;
        case Token::ControlSymbol:
            flushBytes();
            if (!skipFallback())
                controlSymbol(token.symbol);
            break;
        case Token::HexByte:
            if (!skipFallback())
                text(QByteArrayView(reinterpret_cast<const char *>(&token.byte), 1));
            break;
        case Token::Text:
            text(token.data);
            break;
        case Token::Binary:
            flushBytes();
            if (!skipFallback())
                binary(token.data);
            break;
        case Token::End:
            break;
        }
        // The document ends with the group it opened with; anything after it is not RTF.
        if (started && m_stack.size() == 1)
            break;
    }
    if (m_stack.size() > 1)
        m_damaged = true;
    flushBytes();
    flushRun();
    if (m_tables.depth() > 0) {
        // A document that ends inside a table (no closing \row) keeps what the table holds.
        if (m_builder.paragraphHasContent())
            finishParagraph(m_tables.depth());
        m_tables.enter(0);
    }
    const GroupState &top = m_documentEnd ? *m_documentEnd : state();
    const std::optional<ListSpec> list = listSpec(top.para);
    m_builder.finish(blockFormat(top.para, list.has_value()), charFormat(top.chars), list ? &*list : nullptr);
}

// \uN is followed by its stand-in for readers without Unicode; the count covers bytes, \'hh and
// control words alike.
bool Parser::skipFallback()
{
    if (m_fallbackSkip <= 0)
        return false;
    --m_fallbackSkip;
    return true;
}

void Parser::pushGroup()
{
    m_stack.push_back(m_stack.back());
}

void Parser::popGroup()
{
    if (m_stack.size() <= 1)
        return;
    const GroupState closed = m_stack.back();
    m_stack.pop_back();
    while (!m_fields.empty() && m_stack.size() < m_fields.back().depth)
        endField();
    if (m_noteDepth != 0 && m_stack.size() < m_noteDepth)
        endNote();
    const Destination outer = state().destination;
    switch (closed.destination) {
    case Destination::FontTable:
        if (m_stack.size() < m_fontEntry.depth)
            finishFontEntry();
        break;
    case Destination::Picture:
        if (outer != Destination::Picture)
            finishPicture();
        break;
    case Destination::StyleSheet:
        if (m_stack.size() < m_styleEntry.depth || outer != Destination::StyleSheet)
            finishStyleEntry();
        // Text before the first paragraph that names a style is in Normal.
        if (outer == Destination::Normal)
            applyStyle(m_paragraphStyles, 0, true);
        break;
    case Destination::Pn:
        // The numbering a \pn group describes belongs to the paragraph around it.
        if (outer != Destination::Pn) {
            state().para.pnLevel = closed.para.pnLevel;
            state().para.pnStyle = closed.para.pnStyle;
            state().para.pnStart = closed.para.pnStart;
        }
        break;
    default:
        break;
    }
}

void Parser::controlSymbol(char symbol)
{
    GroupState &s = state();
    if (symbol == '*') {
        m_starPending = true;
        return;
    }
    if (s.destination != Destination::Normal)
        return;
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        appendChar(char16_t(symbol));
        break;
    case '~':
        appendChar(u'\u00A0');
        break;
    case '_':
        appendChar(u'\u2011');
        break;
    case '\n':
        endParagraph();
        break;
    case '\t':
        appendChar(u'\t');
        break;
    default:
        // \- (optional hyphen) is invisible unless a line breaks there; \: and \| are index marks.
        break;
    }
}

void Parser::controlWord(const Token &token)
{
    const Word word = lookupWord(token.data);
    const bool star = m_starPending;
    m_starPending = false;
    GroupState &s = state();
    if (s.destination == Destination::Skip)
        return;
    if (star && !isDestinationWord(word)) {
        s.destination = Destination::Skip;
        return;
    }
    const int param = token.param;
    switch (word) {
    case Word::SkippedDestination:
    case Word::NonShapePicture:
    case Word::PnText:
    case Word::ListText:
        s.destination = Destination::Skip;
        return;
    case Word::Upr:
    case Word::NestTableProps:
        // A nested table's row definition: its words count, it has no text.
        s.destination = Destination::DropText;
        return;
    case Word::HeaderFooter:
    case Word::Annotation:
    case Word::ShapeInstruction:
        s.destination = Destination::Skip;
        m_leftOut |= word == Word::HeaderFooter ? HeadersFooters
            : word == Word::Annotation          ? Comments
                                                : Drawings;
        return;
    case Word::Field:
        if (s.destination == Destination::Normal && m_fields.size() < 32)
            m_fields.push_back({ m_stack.size(), m_contentCount, {} });
        [[fallthrough]];
    case Word::Ud:
    case Word::FieldResult:
    case Word::ShapePicture:
        if (s.destination == Destination::DropText)
            s.destination = Destination::Normal;
        return;
    case Word::FieldInstruction:
        s.destination = m_fields.empty() ? Destination::Skip : Destination::FieldInstruction;
        return;
    case Word::Footnote:
        if (s.destination == Destination::Normal && m_noteDepth == 0)
            beginNote();
        else
            s.destination = Destination::Skip;
        return;
    case Word::Picture:
        s.destination = Destination::Picture;
        m_picture = Picture();
        return;
    case Word::Pn:
        s.destination = Destination::Pn;
        s.para.pnLevel = 1;
        s.para.pnStyle = QTextListFormat::ListDecimal;
        return;
    case Word::FontTable:
        s.destination = Destination::FontTable;
        return;
    case Word::ColorTable:
        s.destination = Destination::ColorTable;
        m_colors.clear();
        return;
    case Word::ListTable:
        s.destination = Destination::ListTable;
        return;
    case Word::ListOverrideTable:
        s.destination = Destination::ListOverrideTable;
        return;
    case Word::StyleSheet:
        s.destination = Destination::StyleSheet;
        return;
    case Word::UnicodeSkip:
        s.unicodeSkip = std::clamp(param, 0, 16);
        return;
    case Word::Unicode:
        if (token.hasParam) {
            appendUnicode(param);
            m_fallbackSkip = s.unicodeSkip;
        }
        return;
    default:
        break;
    }

    // Some writers never close the font table; the body starts at its first paragraph word.
    if (s.destination == Destination::FontTable && (word == Word::Pard || word == Word::Par)) {
        finishFontEntry();
        s.destination = Destination::Normal;
    }

    switch (s.destination) {
    case Destination::Normal:
    case Destination::DropText:
        break;
    case Destination::FontTable:
    case Destination::ColorTable:
    case Destination::ListTable:
    case Destination::ListOverrideTable:
        tableWord(word, token);
        return;
    case Destination::StyleSheet:
        styleSheetWord(word, token);
        return;
    case Destination::FieldInstruction:
        if (word == Word::Tab || word == Word::Line)
            appendChar(u' ');
        return;
    case Destination::Picture:
        pictureWord(word, param);
        return;
    case Destination::Pn:
        pnWord(word, param);
        return;
    case Destination::Skip:
        return;
    }

    switch (word) {
    case Word::AnsiCpg:
        if (param > 0) {
            m_documentCodePage = param;
            s.codePage = param;
        }
        break;
    case Word::Mac:
        m_documentCodePage = s.codePage = 10000;
        break;
    case Word::Pc:
        m_documentCodePage = s.codePage = 437;
        break;
    case Word::Pca:
        m_documentCodePage = s.codePage = 850;
        break;
    case Word::PaperW:
        m_page.paperWidth = std::clamp(param, 0, 2 * kMaxTwips);
        break;
    case Word::PaperH:
        m_page.paperHeight = std::clamp(param, 0, 2 * kMaxTwips);
        break;
    case Word::MargL:
        m_page.marginLeft = std::clamp(param, 0, kMaxTwips);
        break;
    case Word::MargR:
        m_page.marginRight = std::clamp(param, 0, kMaxTwips);
        break;
    case Word::MargT:
        m_page.marginTop = std::clamp(param, 0, kMaxTwips);
        break;
    case Word::MargB:
        m_page.marginBottom = std::clamp(param, 0, kMaxTwips);
        break;
    case Word::Par:
        endParagraph();
        break;
    case Word::Line:
        appendChar(u'\u2028');
        break;
    case Word::Tab:
        appendChar(u'\t');
        break;
    case Word::Page:
        breakPage();
        break;
    case Word::Sect:
        flushRun();
        if (m_builder.paragraphHasContent())
            endParagraph();
        break;
    // \cell and \row belong to the outermost table; nested tables end theirs with \nestcell and
    // \nestrow at their paragraphs' \itap.
    case Word::Cell:
        endCell(1);
        break;
    case Word::NestCell:
        endCell(std::max(s.para.tableDepth, 1));
        break;
    case Word::Row:
        endRow(1);
        break;
    case Word::NestRow:
        endRow(std::max(s.para.tableDepth, 1));
        break;
    case Word::EmDash:
        appendChar(u'\u2014');
        break;
    case Word::EnDash:
        appendChar(u'\u2013');
        break;
    case Word::Bullet:
        appendChar(u'\u2022');
        break;
    case Word::LQuote:
        appendChar(u'\u2018');
        break;
    case Word::RQuote:
        appendChar(u'\u2019');
        break;
    case Word::LDblQuote:
        appendChar(u'\u201C');
        break;
    case Word::RDblQuote:
        appendChar(u'\u201D');
        break;
    case Word::Deff:
        m_defaultFont = param;
        break;
    case Word::ParagraphStyle: {
        // A paragraph style sets the whole paragraph format; only the list it is in stays.
        ParaState &p = s.para;
        const ParaState list = p;
        p = ParaState();
        p.listOverride = list.listOverride;
        p.listLevel = list.listLevel;
        p.pnLevel = list.pnLevel;
        p.pnStyle = list.pnStyle;
        p.pnStart = list.pnStart;
        applyStyle(m_paragraphStyles, param, true);
        break;
    }
    case Word::CharacterStyle:
        applyStyle(m_characterStyles, param, true);
        break;
    case Word::DefTab:
        if (param > 0)
            m_defaultTab = std::min(param, kMaxTwips);
        break;
    default:
        if (m_tables.rowWord(word, param, token.hasParam, s.para.tableDepth))
            break;
        paragraphWord(word, param, token.hasParam);
        tabWord(word, param);
        characterWord(word, param, token.hasParam);
        break;
    }
}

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

void Parser::paragraphWord(Word word, int param, bool hasParam)
{
    ParaState &p = state().para;
    switch (word) {
    case Word::Pard:
        // A paragraph that names no style is in Normal (style 0).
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
    case Word::Plain:
        c = CharState();
        s.codePage = m_documentCodePage;
        break;
    case Word::Bold:
        c.bold = on;
        break;
    case Word::Italic:
        c.italic = on;
        break;
    case Word::Underline:
        c.underline = on;
        break;
    case Word::UnderlineNone:
        c.underline = false;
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
    case Word::Font: {
        c.font = param;
        const auto it = m_fonts.constFind(param);
        s.codePage = (it != m_fonts.cend() && it->codePage) ? it->codePage : m_documentCodePage;
        break;
    }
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

void Parser::text(QByteArrayView bytes)
{
    while (m_fallbackSkip > 0 && !bytes.isEmpty()) {
        const qsizetype n = std::min<qsizetype>(m_fallbackSkip, bytes.size());
        bytes = bytes.sliced(n);
        m_fallbackSkip -= int(n);
    }
    if (bytes.isEmpty())
        return;
    GroupState &s = state();
    switch (s.destination) {
    case Destination::Normal:
        if (s.chars.hidden)
            return;
        {
            if (m_noteDepth != 0 && !noteText(bytes))
                return;
            beforeContent();
            m_contentCount += bytes.size();
            const int codePage = codePageOf(s);
            if (!m_pendingBytes.isEmpty() && m_pendingCodePage != codePage)
                flushBytes();
            m_pendingCodePage = codePage;
            m_pendingBytes.append(bytes);
            break;
        }
    case Destination::FontTable:
        for (const char c : bytes) {
            if (c == ';')
                finishFontEntry();
            else if (m_fontEntry.index >= 0 && m_fontEntry.bytes.size() < 256)
                m_fontEntry.bytes.append(c);
        }
        break;
    case Destination::ColorTable:
        for (const char c : bytes) {
            if (c == ';')
                finishColorEntry();
        }
        break;
    case Destination::StyleSheet:
        if (bytes.contains(';'))
            finishStyleEntry();
        break;
    case Destination::FieldInstruction:
        if (m_fields.back().instruction.size() < 1024)
            m_decoder.decode(codePageOf(s), bytes, m_fields.back().instruction);
        break;
    case Destination::Picture:
        m_picture.hex.append(bytes);
        break;
    default:
        break;
    }
}

void Parser::binary(QByteArrayView bytes)
{
    if (state().destination == Destination::Picture)
        m_picture.binary.append(bytes);
}

void Parser::beforeContent()
{
    enterTables(state().para.tableDepth);
}

// Text waiting for its run was written where the previous content went, so it goes out before
// the cursor moves into or out of a table.
void Parser::enterTables(int depth)
{
    // A footnote's text stays where its mark is, in the cell the mark is in.
    if (m_noteDepth != 0 || m_tables.ready(depth))
        return;
    flushRun();
    if (m_builder.paragraphHasContent()) {
        const GroupState &s = state();
        const std::optional<ListSpec> list = listSpec(s.para);
        m_builder.endParagraph(
            blockFormat(s.para, list.has_value()), charFormat(s.chars), list ? &*list : nullptr);
    }
    m_tables.enter(depth);
}

void Parser::appendChar(char16_t c)
{
    const GroupState &s = state();
    if (s.destination == Destination::FontTable && m_fontEntry.index >= 0 && m_fontEntry.name.size() < 256) {
        m_decoder.decode(m_fontEntry.codePage, m_fontEntry.bytes, m_fontEntry.name);
        m_fontEntry.bytes.clear();
        m_fontEntry.name.append(QChar(c));
        return;
    }
    if (s.destination == Destination::FieldInstruction && m_fields.back().instruction.size() < 1024) {
        m_fields.back().instruction.append(QChar(c));
        return;
    }
    if (s.destination != Destination::Normal || s.chars.hidden)
        return;
    if (m_noteDepth != 0) {
        if (m_noteFresh && (c == u' ' || c == u'\t'))
            return;
        m_noteFresh = false;
        if (std::exchange(m_noteSpace, false))
            appendChar(u' ');
    }
    beforeContent();
    ++m_contentCount;
    flushBytes();
    if (!(s.chars == m_runState))
        emitRun();
    m_runState = s.chars;
    m_runText.append(QChar(c));
}

void Parser::appendUnicode(int value)
{
    const char16_t c = char16_t(value < 0 ? value + 65536 : value);
    if (QChar::isHighSurrogate(c)) {
        m_highSurrogate = c;
        return;
    }
    const char16_t high = std::exchange(m_highSurrogate, 0);
    if (QChar::isLowSurrogate(c)) {
        if (high) {
            appendChar(high);
            appendChar(c);
        }
        return;
    }
    if (c >= 0x20 || c == u'\t')
        appendChar(c);
}

void Parser::flushBytes()
{
    if (m_pendingBytes.isEmpty())
        return;
    const CharState &chars = state().chars;
    if (!(chars == m_runState))
        emitRun();
    m_runState = chars;
    m_decoder.decode(m_pendingCodePage, m_pendingBytes, m_runText);
    m_pendingBytes.clear();
}

void Parser::flushRun()
{
    flushBytes();
    emitRun();
}

void Parser::emitRun()
{
    if (m_runText.isEmpty())
        return;
    m_builder.insertText(m_runText, charFormat(m_runState));
    m_runText.clear();
}

void Parser::endParagraph()
{
    finishParagraph(state().para.tableDepth);
}

void Parser::finishParagraph(int depth)
{
    if (m_noteDepth != 0) {
        m_noteSpace = !m_noteFresh;
        return;
    }
    flushRun();
    enterTables(depth);
    const GroupState &s = state();
    const std::optional<ListSpec> list = listSpec(s.para);
    if (!list)
        ++m_pnSequence;
    m_builder.endParagraph(
        blockFormat(s.para, list.has_value()), charFormat(s.chars), list ? &*list : nullptr);
}

void Parser::breakPage()
{
    if (m_noteDepth != 0)
        return;
    flushRun();
    if (m_builder.paragraphHasContent())
        endParagraph();
    m_builder.breakPageBeforeNext();
}

// \cell ends the cell's last paragraph, so a cell's text never runs into the next one.
void Parser::endCell(int depth)
{
    finishParagraph(depth);
    m_tables.endCell(depth);
}

void Parser::endRow(int depth)
{
    flushRun();
    // Text after a row's last \cell belongs to no cell; it ends up in the row's last one.
    if (m_builder.paragraphHasContent() && m_tables.depth() >= depth)
        finishParagraph(m_tables.depth());
    if (!m_tables.endRow(depth) && m_builder.paragraphHasContent())
        endParagraph();
}

} // namespace rtf
