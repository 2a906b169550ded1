#include "hiddentext.h"
#include "keptproperties.h"
#include "rtfparser.h"

#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <utility>

// The body's text on its way into the document: runs, paragraphs, cells and rows.
namespace rtf {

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
    case Destination::Normal: {
        if (m_noteDepth != 0 && !noteText(bytes))
            return;
        beforeContent();
        m_contentCount += bytes.size();
        const int codePage = codePageOf(s);
        if (!m_pendingBytes.isEmpty() && m_pendingCodePage != codePage)
            flushBytes();
        m_pendingCodePage = codePage;
        if (s.destination == Destination::Normal && m_noteDepth == 0 && !m_listTableText.isEmpty())
            m_pendingBytes.append(std::exchange(m_listTableText, {}));
        m_pendingBytes.append(bytes);
        break;
    }
    case Destination::ListTable:
    case Destination::ListOverrideTable:
        if (m_listTableText.size() < 4096)
            m_listTableText.append(bytes);
        break;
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
    case Destination::StyleSheet: {
        const qsizetype end = bytes.indexOf(';');
        if (m_styleEntry.name.size() < 64)
            m_styleEntry.name.append(end < 0 ? bytes : bytes.first(end));
        if (end >= 0)
            finishStyleEntry();
        break;
    }
    case Destination::FieldInstruction:
        if (m_fields.back().instruction.size() < 1024)
            m_decoder.decode(codePageOf(s), bytes, m_fields.back().instruction);
        break;
    case Destination::PnAffix:
    case Destination::LevelText:
        if (QString *marker = markerText(); marker && marker->size() < 32) {
            // A level's length and number places are bytes below 32, which decoding drops.
            if (bytes.size() == 1 && uchar(bytes.front()) < 0x20)
                marker->append(QChar(uchar(bytes.front())));
            else
                m_decoder.decode(codePageOf(s), bytes, *marker);
        }
        break;
    case Destination::Picture:
        m_picture.hex.append(bytes);
        break;
    default:
        break;
    }
}

QString *Parser::markerText()
{
    GroupState &s = state();
    if (s.destination == Destination::PnAffix)
        return m_pnAfter ? &s.para.pnAfter : &s.para.pnBefore;
    if (s.destination == Destination::LevelText && !m_pendingLevels.empty())
        return &m_pendingLevels.back().text;
    return nullptr;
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
    // A row is not left before its \row: a \pard in a cell's paragraph does not end the paragraph,
    // and text after a \cell goes to the next cell, with or without \intbl.
    if (depth < m_tables.depth() && m_tables.rowOpen())
        depth = m_tables.depth();
    // A footnote's text stays where its mark is, in the cell the mark is in.
    if (m_noteDepth != 0 || m_tables.ready(depth))
        return;
    flushRun();
    // A paragraph whose \intbl comes after some of its text is the cell's paragraph all the same.
    if (m_builder.paragraphHasContent() && depth > m_tables.depth()) {
        const QTextDocumentFragment content = m_builder.takeParagraph();
        m_tables.enter(depth);
        m_builder.putParagraph(content);
        return;
    }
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
    if (QString *marker = markerText()) {
        if (marker->size() < 32)
            marker->append(QChar(c));
        return;
    }
    if (s.destination != Destination::Normal)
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
    // Each half of a surrogate pair goes in where it stands, so the pair meets again in the text; a
    // half without its partner stays in its place rather than waiting for a partner further on.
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
    if (m_runState.hidden) {
        const QTextCharFormat format = charFormat(m_runState);
        m_builder.insertObject(format, hiddenTextFormat(format, m_runText));
    } else {
        m_builder.insertText(m_runText, charFormat(m_runState));
    }
    m_runText.clear();
}

// True when all the open paragraph holds so far is hidden.
bool Parser::paragraphAllHidden()
{
    flushBytes();
    if (!m_runText.isEmpty() && !m_runState.hidden)
        return false;
    if (!m_builder.paragraphHasContent())
        return true;
    for (auto it = m_cursor.block().begin(); !it.atEnd(); ++it) {
        if (hiddenText(it.fragment().charFormat()).isEmpty())
            return false;
    }
    return true;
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
    ParaState para = m_paragraphFormat.value_or(s.para);
    para.tableDepth = s.para.tableDepth;
    m_paragraphFormat.reset();
    const std::optional<ListSpec> list = listSpec(para);
    if (!list)
        ++m_pnSequence;
    m_builder.endParagraph(blockFormat(para, list.has_value()), charFormat(s.chars), list ? &*list : nullptr);
    dropContextualSpace(para);
    m_paragraphStart = m_contentCount;
}

// Word's "no space between paragraphs of the same style" (\contextualspace, on by default for
// list paragraphs): the editor has no such rule, so the space goes from the formats themselves.
void Parser::dropContextualSpace(const ParaState &para)
{
    const QTextBlock block = m_cursor.block();
    const QTextBlock previous = block.previous();
    if (previous.isValid() && previous == m_lastBlock && para.style == m_lastStyle) {
        const auto setMargin = [](const QTextBlock &target, bool top) {
            QTextBlockFormat format;
            if (top)
                format.setTopMargin(0);
            else
                format.setBottomMargin(0);
            QTextCursor(target).mergeBlockFormat(format);
        };
        if (m_lastContextual && previous.blockFormat().bottomMargin() != 0)
            setMargin(previous, false);
        if (para.contextualSpace && block.blockFormat().topMargin() != 0)
            setMargin(block, true);
    }
    m_lastBlock = block;
    m_lastStyle = para.style;
    m_lastContextual = para.contextualSpace;
}

void Parser::breakPage()
{
    if (m_noteDepth != 0)
        return;
    flushRun();
    if (m_builder.paragraphHasContent())
        endParagraph();
    // A break after a table's last row ends the table; the next row starts another.
    if (m_tables.depth() > 0 && !m_tables.rowOpen())
        enterTables(0);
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

void Parser::beginPageText(QByteArrayView kind)
{
    flushRun();
    m_pageText.kind = kind.toByteArray();
    m_pageText.depth = m_stack.size();
    m_pageText.document = std::make_unique<QTextDocument>();
    m_pageText.body = std::make_unique<FlowPlace>(m_cursor, m_colors);
    m_pageText.body->cursor = QTextCursor(m_pageText.document.get());
    m_pageText.body->paragraphStart = m_contentCount;
    exchangeFlow(*m_pageText.body);
    // A header starts afresh in Normal, as LibreOffice reads it: the body's size and indents
    // where the header group opens are not the header's.
    GroupState &s = state();
    s.chars = CharState();
    s.para = ParaState();
    s.codePage = m_documentCodePage;
    applyStyle(m_paragraphStyles, 0, true);
}

void Parser::exchangeFlow(FlowPlace &place)
{
    std::swap(m_cursor, place.cursor);
    m_builder.swap(place.builder);
    m_tables.swap(place.tables);
    std::swap(m_paragraphStart, place.paragraphStart);
    std::swap(m_paragraphFormat, place.paragraphFormat);
    std::swap(m_paragraphFormatDepth, place.paragraphFormatDepth);
    std::swap(m_lastBlock, place.lastBlock);
    std::swap(m_lastStyle, place.lastStyle);
    std::swap(m_lastContextual, place.lastContextual);
    std::swap(m_indexEnd, place.indexEnd);
}

// The words a header reads otherwise than the body: it has no pages to break, and its page
// number is the field it stands for.
bool Parser::pageTextWord(Word word)
{
    switch (word) {
    case Word::Sect:
    case Word::Page:
        endParagraph();
        return true;
    case Word::PageNumber: {
        beforeContent();
        flushRun();
        ++m_contentCount;
        QTextCharFormat format = charFormat(state().chars);
        format.setProperty(kFieldProperty, QStringLiteral("PAGE"));
        m_builder.insertText(QStringLiteral("1"), format);
        return true;
    }
    default:
        return false;
    }
}

void Parser::endPageText(const GroupState &closed)
{
    if (!m_pageText.document)
        return;
    finishFlow(closed);
    PageTextEntry entry = std::exchange(m_pageText, PageTextEntry());
    exchangeFlow(*entry.body);
    QTextDocument &document = *entry.document;
    // An empty header is kept too: word processors give it its line, which moves the page's text
    // down where the top margin has no room for it; a later section's hides the one before.
    QList<PageText> &texts = m_sections.isEmpty() ? m_pageTexts : m_sections.back().texts;
    const bool known = std::any_of(
        texts.cbegin(), texts.cend(), [&](const PageText &text) { return text.kind == entry.kind; });
    if (known)
        m_leftOut |= HeadersFooters; // a second of its kind in the section
    else
        texts.append({ entry.kind, QTextDocumentFragment(&document) });
}

// A word of a later section is kept as read. \sbknone and \sbkcol take back the page break its
// \sect made.
void Parser::sectionWord(Word word, const Token &token)
{
    if (word == Word::SectionContinuous && std::exchange(m_sectionBreak, false))
        m_builder.cancelPageBreakBeforeNext();
    keepWord(m_sections.back().words, token, token.param, 4096);
}

} // namespace rtf
