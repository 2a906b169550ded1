#include "rtfparser.h"

#include "documentswitches.h"
#include "keptproperties.h"

#include <algorithm>
#include <utility>

// The token loop, the group stack and the dispatch of control words to their destinations.
namespace rtf {

namespace {

// Deeper groups are read as if absent. Mail programs that wrap HTML in RTF leave thousands of
// groups open (a real message reaches 2,714), so the limit is far above that; it keeps the state
// stack at about a megabyte on hostile input.
constexpr int kMaxDepth = 10000;
// Sections past this many are read as page breaks; a real document has a few dozen.
constexpr qsizetype kMaxSections = 10000;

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
    case Word::PnTextBefore:
    case Word::PnTextAfter:
    case Word::LevelText:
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
    , m_tables(cursor, m_builder, m_colors)
    , m_keepSections(!inserting)
{
    m_stack.emplace_back();
}

PageSettings Parser::pageSettings() const
{
    const PageSettings unset { -1, -1, -1, -1, -1, -1 };
    if (m_page == unset)
        return {};
    // What the file leaves out takes RTF's own value (Letter paper, 1.25-inch side and 1-inch top
    // and bottom margins), as other readers lay it out; a missing top margin is not zero.
    const auto given = [](int value, int fallback) { return value >= 0 ? value : fallback; };
    return { given(m_page.paperWidth, 12240), given(m_page.paperHeight, 15840),
        given(m_page.marginLeft, 1800), given(m_page.marginRight, 1800), given(m_page.marginTop, 1440),
        given(m_page.marginBottom, 1440) };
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
    if (m_pageText.document)
        endPageText(state());
    finishFlow(m_documentEnd ? *m_documentEnd : state());
}

void Parser::finishFlow(const GroupState &state)
{
    flushRun();
    if (m_tables.depth() > 0) {
        // A document that ends inside a table (no closing \row) keeps what the table holds.
        if (m_builder.paragraphHasContent())
            finishParagraph(m_tables.depth());
        m_tables.enter(0);
    }
    const std::optional<ListSpec> list = listSpec(state.para);
    m_builder.finish(
        blockFormat(state.para, list.has_value()), charFormat(state.chars), list ? &*list : nullptr);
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
    m_stack.back().contentAtStart = m_contentCount;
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
        endNote(closed.chars.note ? closed.chars.note : quint8(Footnote));
    // A header ends with the group that opened it, whatever its inner groups were or a word in it
    // (\pict) made of it.
    const bool pageTextEnded = m_pageText.document && m_stack.size() < m_pageText.depth;
    if (pageTextEnded)
        endPageText(closed);
    const Destination outer = state().destination;
    // A group that wrote text into the open paragraph gives that paragraph its format, as
    // LibreOffice reads it: {\qc Title}\par is a centred title; the next paragraph is not. The
    // innermost such group counts, and of groups side by side the last.
    if (!pageTextEnded && closed.destination == Destination::Normal && outer == Destination::Normal
        && closed.chars.note == 0 && m_contentCount > std::max(closed.contentAtStart, m_paragraphStart)) {
        const size_t depth = m_stack.size() + 1;
        if (!m_paragraphFormat || m_paragraphFormatDepth <= depth)
            m_paragraphFormat = closed.para;
        m_paragraphFormatDepth = depth;
    }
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
            state().para.pnBefore = closed.para.pnBefore;
            state().para.pnAfter = closed.para.pnAfter;
        }
        break;
    case Destination::PnAffix:
        if (outer == Destination::Pn)
            (m_pnAfter ? state().para.pnAfter : state().para.pnBefore)
                = m_pnAfter ? closed.para.pnAfter : closed.para.pnBefore;
        break;
    case Destination::LevelText:
        if (outer == Destination::ListTable && m_currentListId >= 0)
            m_listLevels.insert(m_currentListId, m_pendingLevels);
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
    // An escaped brace or backslash is text in a field's instruction too (SYMBOL 74 \\f "Wingdings").
    const bool escaped = symbol == '\\' || symbol == '{' || symbol == '}';
    if (s.destination != Destination::Normal && !(escaped && s.destination == Destination::FieldInstruction))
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
        s.destination = Destination::DropText;
        return;
    case Word::NestTableProps:
        // A nested table's row definition: its words count, and some writers put the row's cells
        // in it too, which LibreOffice shows.
        return;
    case Word::HeaderFooter:
        // One of each kind is kept, as one section's; the others are lost.
        if (s.destination == Destination::Normal && !m_pageText.document && m_noteDepth == 0) {
            beginPageText(token.data);
        } else {
            s.destination = Destination::Skip;
            m_leftOut |= HeadersFooters;
        }
        return;
    case Word::Annotation:
    case Word::ShapeInstruction:
        s.destination = Destination::Skip;
        m_leftOut |= word == Word::Annotation ? Comments : Drawings;
        return;
    case Word::Field:
        if (m_fields.size() < 32) {
            if (s.destination == Destination::Normal && m_pageText.document) {
                flushRun();
                m_fields.push_back({ m_stack.size(), m_contentCount, {}, m_cursor.position() });
            } else if (s.destination == Destination::Normal) {
                m_fields.push_back({ m_stack.size(), m_contentCount, {}, -1 });
            }
        }
        [[fallthrough]];
    case Word::Ud:
    case Word::FieldResult:
    case Word::ShapePicture:
        if (s.destination == Destination::DropText)
            s.destination = Destination::Normal;
        if (word == Word::FieldResult && s.destination == Destination::Normal && !m_fields.empty())
            beginFieldResult();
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
    case Word::PnTextBefore:
    case Word::PnTextAfter:
        m_pnAfter = word == Word::PnTextAfter;
        s.destination = s.destination == Destination::Pn ? Destination::PnAffix : Destination::Skip;
        if (s.destination == Destination::PnAffix)
            (m_pnAfter ? s.para.pnAfter : s.para.pnBefore).clear();
        return;
    case Word::LevelText:
        s.destination = s.destination == Destination::ListTable && !m_pendingLevels.empty()
            ? Destination::LevelText
            : Destination::Skip;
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
    case Word::NoteAlternate:
        // An endnote is a footnote group that says so after its start.
        if (m_noteDepth != 0 && s.chars.note) {
            s.chars.note = Endnote;
            if (m_runState.note == Footnote)
                m_runState.note = Endnote;
        }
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

    if (s.destination == Destination::Normal && m_pageText.document && pageTextWord(word))
        return;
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
        pictureWord(word, token);
        return;
    case Destination::Pn:
        pnWord(word, param);
        return;
    case Destination::PnAffix:
    case Destination::LevelText:
    case Destination::Skip:
        return;
    }

    // A later section's own words go with it, not to the document's page.
    if (!m_sections.isEmpty() && s.destination == Destination::Normal && isSectionWord(token.data)) {
        sectionWord(word, token);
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
    case Word::TitlePg:
        m_pageTextPlacement.titlePage = true;
        break;
    case Word::FacingP:
        m_pageTextPlacement.facingPages = true;
        break;
    case Word::DocumentSwitch: {
        // Kept as read, its number too (\hyphhotz360); a word named twice counts as named last.
        QByteArray word = token.data.toByteArray();
        if (token.hasParam)
            word += QByteArray::number(param);
        const auto named = std::find_if(m_documentSwitches.begin(), m_documentSwitches.end(),
            [&](const QByteArray &kept) { return switchName(kept) == token.data; });
        if (named != m_documentSwitches.end())
            *named = word;
        else if (m_documentSwitches.size() < 256)
            m_documentSwitches.append(word);
        break;
    }
    case Word::HeaderY:
        m_pageTextPlacement.headerDistance = std::clamp(param, 0, kMaxTwips);
        break;
    case Word::FooterY:
        m_pageTextPlacement.footerDistance = std::clamp(param, 0, kMaxTwips);
        break;
    case Word::Par:
        // A paragraph whose text and mark are all hidden is not shown at all: its mark joins its
        // hidden text, which goes to the start of the paragraph after it.
        if (s.chars.hidden && s.destination == Destination::Normal && s.para.tableDepth == 0
            && m_noteDepth == 0 && paragraphAllHidden()) {
            appendChar(u'\u2029');
            break;
        }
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
        m_sectionBreak = false;
        break;
    case Word::Sect:
        // A section starts on a new page unless the next one says otherwise (\sbknone), as in
        // Word and LibreOffice; the editor shows the break, the section is kept for the save.
        flushRun();
        m_firstSection = false;
        m_sectionBreak = !m_builder.pageBreakPending();
        breakPage();
        if (m_keepSections && m_noteDepth == 0 && m_sections.size() < kMaxSections) {
            m_sections.append(Section());
            m_builder.startSectionBeforeNext(int(m_sections.size()));
        }
        break;
    case Word::SectionContinuous:
        if (m_firstSection)
            m_pageTextPlacement.runsOn = true;
        if (std::exchange(m_sectionBreak, false))
            m_builder.cancelPageBreakBeforeNext();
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
        // A paragraph style sets the whole paragraph format; only the list and table it is in stay.
        ParaState &p = s.para;
        const ParaState list = p;
        p = ParaState();
        p.tableDepth = list.tableDepth;
        p.listOverride = list.listOverride;
        p.listLevel = list.listLevel;
        p.pnLevel = list.pnLevel;
        p.pnStyle = list.pnStyle;
        p.pnStart = list.pnStart;
        applyStyle(m_paragraphStyles, param, true);
        p.style = param;
        break;
    }
    case Word::CharacterStyle:
        applyStyle(m_characterStyles, param, true);
        break;
    case Word::DefTab:
        if (param > 0)
            m_defaultTab = std::min(param, kMaxTwips);
        break;
    case Word::FrameWord:
        frameWord(token);
        break;
    default: {
        if (repeatsDroppedStyleWord(s.para.style, word, param, token.hasParam))
            break;
        // A border's line style word carries its kind.
        const int value
            = word == Word::BorderSingle || word == Word::BorderDouble ? borderKind(token.data) : param;
        if (paragraphBorderWord(word, value, token.hasParam))
            break;
        if (m_tables.rowWord(word, value, token.hasParam, s.para.tableDepth))
            break;
        paragraphWord(word, param, token.hasParam);
        tabWord(word, param);
        if (word == Word::Underline)
            characterWord(word, underlineParam(token), true);
        else
            characterWord(word, param, token.hasParam);
        // A note that sets the Normal size is shown in the footnote style's, as LibreOffice does.
        if (word == Word::FontSize && m_noteDepth != 0 && m_noteHalfPoints > 0
            && s.chars.halfPoints == m_normalHalfPoints)
            s.chars.halfPoints = m_noteHalfPoints;
        break;
    }
    }
}

} // namespace rtf
