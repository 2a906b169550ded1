#include "rtfdocumentbuilder.h"

#include "listnumbers.h"
#include "listproperties.h"
#include "sections.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <utility>

namespace rtf {

namespace {
// QTextList touches every item it holds whenever one is added, so one list of n items costs n².
// Past this many items a list goes on as a new one (its numbering restarts); no form comes near.
constexpr int kMaxListItems = 1000;
} // namespace

DocumentBuilder::DocumentBuilder(QTextCursor &cursor, bool inserting)
    : m_cursor(cursor)
    , m_inserting(inserting)
    , m_targetFormat(cursor.blockFormat())
    , m_targetCharFormat(cursor.blockCharFormat())
{
    // Pasting into a line that already has text keeps that line's paragraph format.
    m_keepFirstFormat = inserting && !cursor.block().text().isEmpty();
}

void DocumentBuilder::openParagraph(const QTextCharFormat &charFormat)
{
    if (m_open)
        return;
    m_openedBlock = !m_first;
    if (m_first) {
        m_first = false;
    } else {
        // An explicit empty format, or the new block would inherit the previous one's list.
        m_cursor.insertBlock(QTextBlockFormat(), charFormat);
    }
    m_paragraphStart = m_cursor.position();
    m_pageBreakThis = m_pageBreakNext;
    m_pageBreakNext = false;
    m_sectionThis = std::exchange(m_sectionNext, 0);
    m_open = true;
}

bool DocumentBuilder::endedEmptyParagraph() const
{
    return !m_open && !m_first && m_cursor.block().length() == 1;
}

void DocumentBuilder::continueInCurrentBlock()
{
    m_first = true;
    m_open = false;
    m_keepFirstFormat = false;
}

void DocumentBuilder::swap(DocumentBuilder &other) noexcept
{
    std::swap(m_lists, other.m_lists);
    std::swap(m_first, other.m_first);
    std::swap(m_open, other.m_open);
    std::swap(m_openedBlock, other.m_openedBlock);
    std::swap(m_paragraphStart, other.m_paragraphStart);
    std::swap(m_pageBreakNext, other.m_pageBreakNext);
    std::swap(m_pageBreakThis, other.m_pageBreakThis);
    std::swap(m_sectionNext, other.m_sectionNext);
    std::swap(m_sectionThis, other.m_sectionThis);
    std::swap(m_keepFirstFormat, other.m_keepFirstFormat);
    std::swap(m_inserting, other.m_inserting);
    std::swap(m_targetFormat, other.m_targetFormat);
    std::swap(m_targetCharFormat, other.m_targetCharFormat);
}

QTextDocumentFragment DocumentBuilder::takeParagraph()
{
    if (!m_open)
        return {};
    QTextCursor content = m_cursor;
    content.setPosition(m_paragraphStart, QTextCursor::KeepAnchor);
    const QTextDocumentFragment taken = content.selection();
    content.removeSelectedText();
    if (m_openedBlock)
        m_cursor.deletePreviousChar();
    else
        m_first = true;
    m_pageBreakNext = std::exchange(m_pageBreakThis, false);
    m_sectionNext = std::exchange(m_sectionThis, 0);
    m_open = false;
    return taken;
}

void DocumentBuilder::putParagraph(const QTextDocumentFragment &content)
{
    if (content.isEmpty())
        return;
    openParagraph(QTextCharFormat());
    m_cursor.insertFragment(content);
}

void DocumentBuilder::insertText(const QString &text, const QTextCharFormat &format)
{
    openParagraph(format);
    m_cursor.insertText(text, format);
}

void DocumentBuilder::insertObject(const QTextCharFormat &format, const QTextCharFormat &object)
{
    openParagraph(format);
    m_cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
}

void DocumentBuilder::insertImage(const QTextImageFormat &format)
{
    openParagraph(QTextCharFormat());
    m_cursor.insertImage(format);
}

void DocumentBuilder::formatParagraph(QTextBlockFormat format, const ListSpec *list)
{
    const bool keep = m_keepFirstFormat;
    m_keepFirstFormat = false;
    if (keep)
        return;
    if (m_pageBreakThis)
        format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
    if (m_sectionThis > 0)
        format.setProperty(kSectionProperty, m_sectionThis);
    m_cursor.setBlockFormat(format);
    if (!list)
        return;
    QTextList *textList = m_lists.value(list->key);
    if (textList && listStyle(textList->format()) == list->style && textList->count() < kMaxListItems
        && textList->format().intProperty(kListStartProperty) == (list->start == 1 ? 0 : list->start)) {
        textList->add(m_cursor.block());
        return;
    }
    QTextListFormat listFormat;
    listFormat.setStyle(list->style);
    listFormat.setIndent(list->level + 1);
    if (list->start != 1)
        listFormat.setProperty(kListStartProperty, list->start);
    if (list->numberAlignment != 0)
        listFormat.setProperty(kListNumberAlignmentProperty, list->numberAlignment);
    if (!list->bullet.isEmpty())
        listFormat.setProperty(kListBulletProperty, list->bullet);
    if (list->affixes) {
        listFormat.setNumberPrefix(list->prefix);
        listFormat.setNumberSuffix(list->suffix);
    }
    setListStart(listFormat, list->start);
    m_lists.insert(list->key, m_cursor.createList(listFormat));
}

void DocumentBuilder::endParagraph(
    QTextBlockFormat format, const QTextCharFormat &charFormat, const ListSpec *list)
{
    if (!m_open) {
        openParagraph(charFormat);
        m_cursor.setBlockCharFormat(charFormat);
    }
    formatParagraph(std::move(format), list);
    m_open = false;
}

void DocumentBuilder::finish(const QTextBlockFormat &format, const QTextCharFormat &, const ListSpec *list)
{
    if (m_open)
        formatParagraph(format, list);
    else if (m_inserting && !m_first)
        // The rest of the line the text went into keeps its own paragraph format.
        m_cursor.insertBlock(m_targetFormat, m_targetCharFormat);
    m_open = false;
}

} // namespace rtf
