#include "richtextbox.h"

#include "borderpainter.h"
#include "documentswitches.h"
#include "editorinput.h"
#include "listnumberpainter.h"
#include "listnumbers.h"
#include "listproperties.h"
#include "pagesettings.h"
#include "pagetexts.h"
#include "rtfreader.h"
#include "rtfunits.h"
#include "rtfwriter.h"
#include "sections.h"
#include "tableaders.h"
#include "tabstops.h"
#include "textdecoding.h"
#include "twips.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>

namespace {

const QString kDefaultFontName = QStringLiteral("Times New Roman");
constexpr double kDefaultFontSize = 12;
constexpr double kMinFontSize = 1;
constexpr double kMaxFontSize = 1638; // the largest size RTF's half-points in 15 bits allow
constexpr int kMaxIndentTwips = 31680; // 22 inches, the widest page the editor lays out
using rtf::kBulletIndentProperty;

const char *const kRtfMimeTypes[] = { "text/rtf", "application/rtf" };

// One character per paragraph break, line break, frame boundary and object, as the positions count.
QString plainOf(QString text)
{
    for (QChar &c : text) {
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xFDD0: // QTextBeginningOfFrame
        case 0xFDD1: // QTextEndOfFrame
            c = u'\n';
            break;
        case QChar::Nbsp:
            c = u' ';
            break;
        default:
            break;
        }
    }
    return text;
}

// The one value every item gives, or nothing when they differ.
template <typename T, typename Items, typename Get> std::optional<T> uniform(const Items &items, Get get)
{
    std::optional<T> value;
    for (const auto &item : items) {
        const T v = get(item);
        if (!value)
            value = v;
        else if (!(*value == v))
            return std::nullopt;
    }
    return value;
}

int alignmentCode(Qt::Alignment alignment)
{
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (horizontal & (Qt::AlignRight | Qt::AlignTrailing))
        return 1;
    if (horizontal & Qt::AlignHCenter)
        return 2;
    if (horizontal & Qt::AlignJustify)
        return 3;
    return 0;
}

// The format that turns an attribute on or off; nothing for "mixed".
std::optional<QTextCharFormat> flagFormat(std::optional<bool> on, void (*set)(QTextCharFormat &, bool))
{
    if (!on)
        return std::nullopt;
    QTextCharFormat format;
    set(format, *on);
    return format;
}

// Lists read from RTF carry part of the paragraph's indent as their own level (the gap the bullet is
// drawn in); the indent the user sees is the sum.
int listIndentTwips(const QTextBlock &block)
{
    const QTextList *list = block.textList();
    if (!list)
        return 0;
    return rtf::unitsToTwips(list->format().indent() * block.document()->indentWidth());
}

int bulletIndentOf(const QTextBlock &block)
{
    const QTextBlockFormat format = block.blockFormat();
    if (block.textList() && format.hasProperty(kBulletIndentProperty))
        return format.intProperty(kBulletIndentProperty);
    if (block.textList() && format.hasProperty(rtf::kListFirstIndentProperty))
        return std::max(0, -format.intProperty(rtf::kListFirstIndentProperty));
    return std::max(0, -rtf::unitsToTwips(format.textIndent()));
}

// Plain text replaces a read file whole: its page, headers, sections, tab width and switches go with it.
void forgetWhatAFileSet(QTextDocument &doc)
{
    rtf::setPageSettings(doc, {});
    rtf::forgetDocumentSwitches(doc);
    rtf::setPageTexts(doc, {});
    rtf::setPageTextPlacement(doc, {});
    rtf::setSections(doc, {});
    rtf::setDefaultTabTwips(doc);
}

} // namespace

RichTextBox::RichTextBox(QWidget *parent)
    : QTextEdit(parent)
{
    // The widget font feeds the document's default font; set both so that a parent's font or a
    // theme never changes what unformatted text is written in.
    const QFont defaultFont(kDefaultFontName, int(kDefaultFontSize));
    setFont(defaultFont);
    document()->setDefaultFont(defaultFont);
    // Typed tabs and the forms' tabs fall on half-inch stops, as in the word processors.
    rtf::setDefaultTabTwips(*document());
    showDocument(documentLike(*document()));
    setAcceptRichText(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
    connect(this, &QTextEdit::textChanged, this, &RichTextBox::onTextChanged);
    connect(this, &QTextEdit::selectionChanged, this, &RichTextBox::onSelectionMoved);
    connect(this, &QTextEdit::cursorPositionChanged, this, &RichTextBox::onSelectionMoved);
    m_lastStart = 0;
    m_lastLength = 0;
}

void RichTextBox::onTextChanged()
{
    if (m_quiet) {
        m_changedWhileQuiet = true;
    } else {
        emit Change();
        emit Edited();
    }
}

void RichTextBox::onSelectionMoved()
{
    if (m_quiet)
        return;
    const int start = SelStart();
    const int length = SelLength();
    if (start == m_lastStart && length == m_lastLength)
        return;
    m_lastStart = start;
    m_lastLength = length;
    emit SelChange();
}

// Runs an edit that may change the document in many steps and raises Change once if it did.
template <typename Edit> void RichTextBox::editOnce(Edit edit)
{
    const bool changedBefore = m_changedWhileQuiet;
    m_changedWhileQuiet = false;
    ++m_quiet;
    edit();
    --m_quiet;
    const bool changed = m_changedWhileQuiet;
    m_changedWhileQuiet = changedBefore || changed;
    if (m_quiet == 0) {
        m_changedWhileQuiet = false;
        if (changed) {
            emit Change();
            emit Edited();
        }
        onSelectionMoved();
    }
}

// Replaces the whole content: no undo step, caret at 0, Change raised once.
template <typename Edit> void RichTextBox::replaceContent(Edit edit)
{
    ++m_quiet;
    // Kept states count on the edit history of the shown document: the new content gets its own.
    if (m_document.use_count() > 1)
        showDocument(documentLike(*m_document));
    QTextDocument &doc = *document();
    doc.setUndoRedoEnabled(false);
    edit(doc);
    doc.setUndoRedoEnabled(true);
    setTextCursor(QTextCursor(&doc));
    --m_quiet;
    raiseWholeChange();
}

void RichTextBox::raiseWholeChange()
{
    if (m_quiet == 0) {
        m_changedWhileQuiet = false;
        emit Change();
        onSelectionMoved();
    }
}

QString RichTextBox::Text() const
{
    return document()->toPlainText();
}

void RichTextBox::setText(const QString &text)
{
    m_leftOut.clear();
    m_incomplete = false;
    replaceContent([&](QTextDocument &doc) {
        doc.setPlainText(text);
        forgetWhatAFileSet(doc);
    });
}

QByteArray RichTextBox::TextRTF() const
{
    return rtf::write(*document());
}

void RichTextBox::setTextRTF(const QByteArray &data)
{
    m_leftOut.clear();
    m_incomplete = false;
    replaceContent([&](QTextDocument &doc) {
        if (rtf::looksLikeRtf(data)) {
            rtf::ReadResult result = rtf::read(data, doc);
            if (result.ok) {
                m_leftOut = std::move(result.leftOut);
                m_incomplete = !result.warning.isEmpty();
                return;
            }
        }
        doc.setPlainText(decodeTextLenient(data));
        forgetWhatAFileSet(doc);
    });
}

int RichTextBox::SelStart() const
{
    return textCursor().selectionStart();
}

void RichTextBox::setSelStart(int start)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(std::clamp(start, 0, document()->characterCount() - 1));
    setTextCursor(cursor);
}

int RichTextBox::SelLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void RichTextBox::setSelLength(int length)
{
    QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int end = std::clamp(start + std::max(length, 0), start, document()->characterCount() - 1);
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString RichTextBox::SelText() const
{
    const QTextCursor cursor = textCursor();
    // A selection across table cells reports only the cells' text; the positions count more.
    if (cursor.hasComplexSelection())
        return Text().mid(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart());
    return plainOf(cursor.selectedText());
}

void RichTextBox::setSelText(const QString &text)
{
    QTextCursor cursor = textCursor();
    editOnce([&] {
        if (cursor.hasSelection()) {
            QTextCursor first(document());
            first.setPosition(cursor.selectionStart() + 1);
            QTextCharFormat format = first.charFormat();
            if (format.objectType() != QTextFormat::NoObject)
                format = QTextCharFormat();
            cursor.insertText(text, format);
        } else {
            cursor.insertText(text);
        }
        setTextCursor(cursor);
    });
}

QByteArray RichTextBox::SelRTF() const
{
    return rtf::writeSelection(textCursor());
}

void RichTextBox::setSelRTF(const QByteArray &data)
{
    QTextCursor cursor = textCursor();
    editOnce([&] {
        insertRtfOrText(data, cursor);
        setTextCursor(cursor);
    });
}

bool RichTextBox::insertRtfOrText(const QByteArray &data, QTextCursor &cursor)
{
    cursor.beginEditBlock();
    bool incomplete = false;
    if (rtf::looksLikeRtf(data)) {
        const rtf::ReadResult result = rtf::insert(data, cursor);
        if (!result.ok)
            cursor.insertText(decodeTextLenient(data));
        incomplete = !result.warning.isEmpty();
    } else {
        cursor.insertText(decodeTextLenient(data));
    }
    cursor.endEditBlock();
    return incomplete;
}

// Formats of the selected characters; paragraph breaks carry no character format of their own and
// count only when nothing else is selected.
QList<QTextCharFormat> RichTextBox::selectedCharFormats() const
{
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return { cursor.charFormat() };
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    QList<QTextCharFormat> formats;
    for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.position() < end && fragment.position() + fragment.length() > start)
                formats.append(fragment.charFormat());
        }
    }
    if (formats.isEmpty()) {
        QTextCursor atEnd(document());
        atEnd.setPosition(end);
        formats.append(atEnd.charFormat());
    }
    return formats;
}

// The paragraphs the selection touches; one that the selection only reaches at its very start
// (a selection ending after a paragraph break) is not among them.
QList<QTextBlock> RichTextBox::selectedBlocks() const
{
    const QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    const int end = std::max(cursor.selectionEnd(), start + 1);
    QList<QTextBlock> blocks;
    for (QTextBlock block = document()->findBlock(start); block.isValid() && block.position() < end;
         block = block.next())
        blocks.append(block);
    return blocks;
}

bool RichTextBox::applyCharFormat(const std::optional<QTextCharFormat> &format)
{
    if (!format)
        return false;
    if (!textCursor().hasSelection()) {
        // The insertion format is no change of the content.
        const bool changedBefore = m_changedWhileQuiet;
        ++m_quiet;
        mergeCurrentCharFormat(*format);
        --m_quiet;
        m_changedWhileQuiet = changedBefore;
        return true;
    }
    editOnce([&] {
        QTextCursor cursor = textCursor();
        cursor.mergeCharFormat(*format);
    });
    return true;
}

template <typename Modify> void RichTextBox::changeBlocks(Modify modify)
{
    const QList<QTextBlock> blocks = selectedBlocks();
    editOnce([&] {
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        for (const QTextBlock &block : blocks) {
            QTextBlockFormat format = block.blockFormat();
            modify(format, block);
            cursor.setPosition(block.position());
            cursor.setBlockFormat(format);
        }
        cursor.endEditBlock();
    });
}

std::optional<bool> RichTextBox::SelBold() const
{
    return uniform<bool>(
        selectedCharFormats(), [](const QTextCharFormat &f) { return f.fontWeight() >= QFont::DemiBold; });
}

bool RichTextBox::setSelBold(std::optional<bool> on)
{
    return applyCharFormat(flagFormat(
        on, [](QTextCharFormat &f, bool on) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); }));
}

std::optional<bool> RichTextBox::SelItalic() const
{
    return uniform<bool>(selectedCharFormats(), [](const QTextCharFormat &f) { return f.fontItalic(); });
}

bool RichTextBox::setSelItalic(std::optional<bool> on)
{
    return applyCharFormat(flagFormat(on, [](QTextCharFormat &f, bool on) { f.setFontItalic(on); }));
}

std::optional<bool> RichTextBox::SelUnderline() const
{
    // Every kind of underline (dotted, wavy ... from a file) is underlined; Qt's fontUnderline()
    // is true for the single line only.
    return uniform<bool>(selectedCharFormats(),
        [](const QTextCharFormat &f) { return f.underlineStyle() != QTextCharFormat::NoUnderline; });
}

bool RichTextBox::setSelUnderline(std::optional<bool> on)
{
    return applyCharFormat(flagFormat(on, [](QTextCharFormat &f, bool on) { f.setFontUnderline(on); }));
}

std::optional<bool> RichTextBox::SelStrikeThru() const
{
    return uniform<bool>(selectedCharFormats(), [](const QTextCharFormat &f) { return f.fontStrikeOut(); });
}

bool RichTextBox::setSelStrikeThru(std::optional<bool> on)
{
    return applyCharFormat(flagFormat(on, [](QTextCharFormat &f, bool on) { f.setFontStrikeOut(on); }));
}

std::optional<QString> RichTextBox::SelFontName() const
{
    const QString fallback = document()->defaultFont().family();
    return uniform<QString>(selectedCharFormats(), [&](const QTextCharFormat &f) {
        const QString name = f.property(QTextFormat::FontFamilies).toStringList().value(0);
        return name.isEmpty() ? fallback : name;
    });
}

bool RichTextBox::setSelFontName(const std::optional<QString> &name)
{
    if (!name || name->trimmed().isEmpty())
        return false;
    QTextCharFormat format;
    format.setFontFamilies({ *name });
    return applyCharFormat(format);
}

std::optional<double> RichTextBox::SelFontSize() const
{
    const double fallback = document()->defaultFont().pointSizeF();
    return uniform<double>(selectedCharFormats(), [&](const QTextCharFormat &f) {
        return f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : fallback;
    });
}

bool RichTextBox::setSelFontSize(std::optional<double> points)
{
    if (!points || !(*points >= kMinFontSize && *points <= kMaxFontSize))
        return false;
    QTextCharFormat format;
    format.setFontPointSize(*points);
    return applyCharFormat(format);
}

std::optional<QColor> RichTextBox::SelColor() const
{
    const std::optional<QRgb> rgb = uniform<QRgb>(selectedCharFormats(), [](const QTextCharFormat &f) {
        const QBrush brush = f.foreground();
        return brush.style() == Qt::NoBrush ? QColor(Qt::black).rgb() : brush.color().rgb();
    });
    if (!rgb)
        return std::nullopt;
    return QColor(*rgb);
}

bool RichTextBox::setSelColor(const std::optional<QColor> &color)
{
    if (!color || !color->isValid())
        return false;
    QTextCharFormat format;
    format.setForeground(QColor(color->rgb()));
    return applyCharFormat(format);
}

std::optional<int> RichTextBox::SelAlignment() const
{
    return uniform<int>(
        selectedBlocks(), [](const QTextBlock &b) { return alignmentCode(b.blockFormat().alignment()); });
}

bool RichTextBox::setSelAlignment(std::optional<int> alignment)
{
    static constexpr Qt::Alignment kByCode[] = { Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter };
    if (!alignment || *alignment < 0 || *alignment > 2)
        return false;
    const Qt::Alignment horizontal = kByCode[*alignment];
    changeBlocks([&](QTextBlockFormat &f, const QTextBlock &) {
        f.setAlignment((f.alignment() & ~Qt::AlignHorizontal_Mask) | horizontal);
    });
    return true;
}

std::optional<int> RichTextBox::SelIndent() const
{
    return uniform<int>(selectedBlocks(), [](const QTextBlock &b) {
        return rtf::unitsToTwips(b.blockFormat().leftMargin()) + listIndentTwips(b);
    });
}

bool RichTextBox::setSelIndent(std::optional<int> indent)
{
    if (!indent || *indent < 0 || *indent > kMaxIndentTwips)
        return false;
    changeBlocks([&](QTextBlockFormat &f, const QTextBlock &block) {
        // A list's margin may be negative: its own indent can reach past the paragraph's.
        f.setLeftMargin(rtf::twipsToUnits(*indent - listIndentTwips(block)));
    });
    return true;
}

std::optional<bool> RichTextBox::SelBullet() const
{
    return uniform<bool>(selectedBlocks(), [](const QTextBlock &b) { return b.textList() != nullptr; });
}

bool RichTextBox::setSelBullet(std::optional<bool> on)
{
    if (!on)
        return false;
    const QList<QTextBlock> blocks = selectedBlocks();
    editOnce([&] {
        QTextCursor cursor(document());
        cursor.beginEditBlock();
        QTextList *bullets = nullptr;
        if (*on && blocks.first().previous().textList()
            && rtf::listStyle(blocks.first().previous().textList()->format()) == QTextListFormat::ListDisc)
            bullets = blocks.first().previous().textList();
        for (const QTextBlock &block : blocks) {
            QTextList *list = block.textList();
            if (*on && list && rtf::listStyle(list->format()) == QTextListFormat::ListDisc) {
                bullets = list;
                continue;
            }
            if (list) {
                // QTextList::remove folds the list's indent into the block's; the margins say it all.
                const QTextBlockFormat before = block.blockFormat();
                const int left = rtf::unitsToTwips(before.leftMargin()) + listIndentTwips(block);
                list->remove(block);
                QTextBlockFormat after = block.blockFormat();
                after.setIndent(before.indent());
                after.setLeftMargin(
                    rtf::twipsToUnits(std::max(0, left - before.intProperty(kBulletIndentProperty))));
                after.clearProperty(kBulletIndentProperty);
                after.clearProperty(rtf::kListFirstIndentProperty);
                cursor.setPosition(block.position());
                cursor.setBlockFormat(after);
            }
            if (!*on)
                continue;
            cursor.setPosition(block.position());
            if (bullets) {
                bullets->add(block);
            } else {
                QTextListFormat format;
                format.setStyle(QTextListFormat::ListDisc);
                format.setIndent(0);
                bullets = cursor.createList(format);
            }
        }
        cursor.endEditBlock();
    });
    return true;
}

int RichTextBox::BulletIndent() const
{
    return bulletIndentOf(selectedBlocks().first());
}

// A bullet paragraph keeps its text at start + indent with the bullet drawn in that gap (Qt draws a
// list's bullet left of the first line's text); any other paragraph gets the indent as the hanging
// indent of its later lines, its first line staying where it starts.
void RichTextBox::setBulletIndent(int twips)
{
    if (twips < 0 || twips > kMaxIndentTwips)
        return;
    changeBlocks([&](QTextBlockFormat &format, const QTextBlock &block) {
        const int left = rtf::unitsToTwips(format.leftMargin());
        if (block.textList()) {
            const int start = left - format.intProperty(kBulletIndentProperty);
            format.setLeftMargin(rtf::twipsToUnits(start + twips));
            format.setProperty(kBulletIndentProperty, twips);
        } else {
            const int start = left + rtf::unitsToTwips(format.textIndent());
            format.setLeftMargin(rtf::twipsToUnits(start + twips));
            format.setTextIndent(rtf::twipsToUnits(-twips));
        }
    });
}

void RichTextBox::keyPressEvent(QKeyEvent *event)
{
    // Where Tab types a tab, Ctrl+Tab and Ctrl+Shift+Tab still leave the editor, as in every
    // editor of the desktop.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        && event->modifiers().testFlag(Qt::ControlModifier)) {
        // QTextEdit's own refuses while Tab types a tab, so its base class's is asked.
        // NOLINTNEXTLINE(bugprone-parent-virtual-call)
        QWidget::focusNextPrevChild(
            event->key() == Qt::Key_Tab && !event->modifiers().testFlag(Qt::ShiftModifier));
        event->accept();
        return;
    }
    const int original = editorinput::keyAsciiFor(*event);
    if (original == 0) {
        passKey(event);
        return;
    }
    int keyAscii = original;
    emit KeyPress(keyAscii);
    if (keyAscii == 0) {
        event->accept();
        return;
    }
    if (keyAscii == original) {
        passKey(event);
        return;
    }
    QKeyEvent replacement = editorinput::keyEventFor(keyAscii, *event);
    passKey(&replacement);
    event->setAccepted(replacement.isAccepted());
}

// Characters composed by an input method reach the editor here, not as key presses.
void RichTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    const QString committed = event->commitString();
    if (!committed.isEmpty()) {
        QString kept;
        for (char32_t ch : committed.toUcs4()) {
            int keyAscii = int(ch);
            emit KeyPress(keyAscii);
            if (keyAscii > 0) {
                const char32_t out = char32_t(keyAscii);
                kept += QString::fromUcs4(&out, 1);
            }
        }
        event->setCommitString(kept, event->replacementStart(), event->replacementLength());
    }
    QTextEdit::inputMethodEvent(event);
}

void RichTextBox::mousePressEvent(QMouseEvent *event)
{
    // The middle button does nothing in the editor itself (no X11 selection paste).
    if (event->button() == Qt::MiddleButton)
        event->accept();
    else
        QTextEdit::mousePressEvent(event);
    m_pressed = event->button() == Qt::LeftButton;
    const int button = editorinput::buttonCode(event->button());
    if (button) {
        event->accept();
        const QPoint pos = event->position().toPoint();
        emit MouseDown(button, editorinput::shiftCode(event->modifiers()), twips::fromPixels(pos.x()),
            twips::fromPixels(pos.y()));
    }
}

void RichTextBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton)
        event->accept();
    else
        QTextEdit::mouseReleaseEvent(event);
    const bool click = m_pressed && event->button() == Qt::LeftButton
        && viewport()->rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit Click();
}

void RichTextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_pressed = false;
    if (event->button() == Qt::MiddleButton)
        event->accept();
    else
        QTextEdit::mouseDoubleClickEvent(event);
}

// The program shows its own pop-up menu from MouseDown.
void RichTextBox::contextMenuEvent(QContextMenuEvent *event)
{
    event->accept();
}

void RichTextBox::paintEvent(QPaintEvent *event)
{
    QTextEdit::paintEvent(event);
    QPainter painter(viewport());
    const QPointF offset(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    painter.translate(offset);
    const QRectF exposed = QRectF(event->rect()).translated(-offset);
    printing::paintTabLeaders(painter, *document(), exposed, palette().color(QPalette::Text));
    printing::paintListNumbers(painter, *document(), exposed, palette().color(QPalette::Text));
    printing::paintParagraphBorders(painter, *document(), exposed, palette().color(QPalette::Text));
}

QMimeData *RichTextBox::createMimeDataFromSelection() const
{
    auto *mime = new QMimeData;
    mime->setText(SelText());
    const QByteArray rtf = SelRTF();
    for (const char *type : kRtfMimeTypes)
        mime->setData(QString::fromLatin1(type), rtf);
    return mime;
}

bool RichTextBox::canInsertFromMimeData(const QMimeData *source) const
{
    for (const char *type : kRtfMimeTypes) {
        if (source->hasFormat(QString::fromLatin1(type)))
            return true;
    }
    return source->hasText() || source->hasHtml();
}

// Rich text pastes as RTF, plain text in the insertion format (the HTML a browser puts beside it
// would bring its styles along), and HTML alone as the formatted text it is.
void RichTextBox::insertFromMimeData(const QMimeData *source)
{
    QTextCursor cursor = textCursor();
    bool incomplete = false;
    editOnce([&] {
        bool done = false;
        for (const char *type : kRtfMimeTypes) {
            if (!done && source->hasFormat(QString::fromLatin1(type))) {
                incomplete = insertRtfOrText(source->data(QString::fromLatin1(type)), cursor);
                done = true;
            }
        }
        if (!done && source->hasText())
            cursor.insertText(source->text());
        else if (!done && source->hasHtml())
            cursor.insertFragment(QTextDocumentFragment::fromHtml(source->html(), document()));
        setTextCursor(cursor);
    });
    ensureCursorVisible();
    if (incomplete)
        emit IncompleteInsert();
}
