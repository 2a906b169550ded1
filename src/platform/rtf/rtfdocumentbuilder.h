#pragma once

#include <QHash>
#include <QPointer>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocumentFragment>
#include <QTextListFormat>

class QTextCursor;
class QTextImageFormat;
class QTextList;

namespace rtf {

// The list a paragraph belongs to. Paragraphs with the same key share one QTextList, so that
// numbering continues across them.
struct ListSpec {
    quint64 key = 0;
    QTextListFormat::Style style = QTextListFormat::ListDisc;
    int level = 0;
    int start = 1; // the number of the first item
    int numberAlignment = 0; // 0 left, 1 centred, 2 right
    QString bullet; // a bullet list's own character, empty for the style's
    bool affixes = false; // the file names the text around the number:
    QString prefix, suffix;
};

// Fills a document through a cursor, one paragraph at a time. A paragraph's block is opened by its
// first content and formatted when it ends, because RTF may change paragraph properties anywhere
// before the \par. A \par at the very end of a whole document therefore leaves no empty block
// behind; inserted at a cursor, it breaks the line there as pasting a paragraph does.
class DocumentBuilder {
public:
    DocumentBuilder(QTextCursor &cursor, bool inserting);

    void insertText(const QString &text, const QTextCharFormat &format);
    void insertImage(const QTextImageFormat &format);
    // One object character (hidden text) in a paragraph whose mark takes format.
    void insertObject(const QTextCharFormat &format, const QTextCharFormat &object);
    // Ends the current paragraph, opening an empty one first if it had no content.
    void endParagraph(QTextBlockFormat format, const QTextCharFormat &charFormat, const ListSpec *list);
    // Formats a last paragraph that had content but no \par.
    void finish(const QTextBlockFormat &format, const QTextCharFormat &charFormat, const ListSpec *list);

    bool paragraphHasContent() const { return m_open; }
    // True when the cursor's block is a paragraph of the file that ended empty.
    bool endedEmptyParagraph() const;
    // Removes the open paragraph's content and its block, leaving the builder as before that
    // paragraph began; putParagraph sets the content down where the cursor is now.
    QTextDocumentFragment takeParagraph();
    void putParagraph(const QTextDocumentFragment &content);
    void breakPageBeforeNext() { m_pageBreakNext = true; }
    void cancelPageBreakBeforeNext() { m_pageBreakNext = false; }
    bool pageBreakPending() const { return m_pageBreakNext; }
    // The next paragraph starts the later section with this number (kSectionProperty).
    void startSectionBeforeNext(int number) { m_sectionNext = number; }
    // The cursor was moved to an empty block (a table cell, the line after a table): the next
    // paragraph fills it rather than opening one of its own.
    void continueInCurrentBlock();
    // Exchanges all that was built so far with other's, which fills through the same cursor: a
    // header is read by the body's machinery into a document of its own.
    void swap(DocumentBuilder &other) noexcept;

private:
    void openParagraph(const QTextCharFormat &charFormat);
    void formatParagraph(QTextBlockFormat format, const ListSpec *list);

    QTextCursor &m_cursor;
    // Qt deletes a list whose last paragraph goes (a merged table cell takes its empty ones along).
    QHash<quint64, QPointer<QTextList>> m_lists;
    bool m_first = true;
    bool m_open = false;
    bool m_openedBlock = false; // the open paragraph has a block of its own, not one it continued
    int m_paragraphStart = 0;
    bool m_pageBreakNext = false;
    bool m_pageBreakThis = false;
    int m_sectionNext = 0;
    int m_sectionThis = 0;
    bool m_keepFirstFormat = false;
    bool m_inserting = false;
    QTextBlockFormat m_targetFormat;
    QTextCharFormat m_targetCharFormat;
};

} // namespace rtf
