#include "rtfwriter.h"

#include "documentswitches.h"
#include "hiddentext.h"
#include "keptproperties.h"
#include "listnumbers.h"
#include "listproperties.h"
#include "notestyle.h"
#include "pagesettings.h"
#include "pagetexts.h"
#include "paragraphborders.h"
#include "rtfbuffer.h"
#include "rtfkeptwriter.h"
#include "rtflistwriter.h"
#include "rtfsectionwriter.h"
#include "rtftablewriter.h"
#include "rtftabwriter.h"
#include "rtfunits.h"
#include "tabstops.h"
#include "underlines.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace rtf {

namespace {

struct CharRun {
    QByteArray run; // every character property, for a run's own group
    QByteArray mark; // font and size only, for the paragraph mark (it sizes an empty line)
    bool image = false;
    int note = 0; // NoteKind
    QString field; // instruction of the field the text is the result of
    QString hidden; // the text hidden (\v) where the run is its object, empty elsewhere
};

struct Paragraph {
    QByteArray prefix;
    bool breakBefore = false;
    bool breakAfter = false;
};

class DocumentWriter {
public:
    explicit DocumentWriter(const QTextDocument &document)
        : m_document(document)
        , m_defaultFont(document.defaultFont())
        , m_body(document.characterCount() * 2 + 256)
        , m_sections(document)
    {
        m_fonts.push_back(defaultFamily());
        m_fontIndex.insert(m_fonts.front(), 0);
    }

    // finalMark: end with a paragraph mark. A whole document ends with one; a piece of a document
    // ends where its selection ended, so that pasting it does not break the line it goes into.
    QByteArray write(bool finalMark = true);

private:
    QString defaultFamily() const;
    // By value: a QHash moves its entries when it grows.
    CharRun charRun(int formatIndex, const QTextCharFormat &format);
    Paragraph paragraph(const QTextBlock &block);
    // depth: how many tables the block lies in.
    void writeBlock(const QTextBlock &block, int depth);
    void writeRun(const CharRun &run, QStringView text);
    void writeNoteRun(const CharRun &run, QStringView text);
    void writePageTexts();
    void writePageTexts(const QList<PageText> &texts);
    // Before a paragraph or table that starts a later section: the end of the one before and its start.
    bool writeSectionBreak(const QTextBlock &first, QTextBlock &previous);
    void writeFlow(QTextFrame::iterator it, int depth, QTextBlock &previous);
    void writeTable(const QTextTable &table, int depth);
    void writeCellEnd(const QTextBlock &previous, int depth);
    int textWidth() const;
    void writeListText(const QTextBlock &block, const QTextList *list);
    void writePicture(const QTextImageFormat &format);
    int fontIndex(const QString &family);
    int colorIndex(const QColor &color);
    int listIndex(const QTextList *list);
    QByteArray header() const;
    void writeListTables(RtfBuffer &out) const;

    const QTextDocument &m_document;
    const QFont m_defaultFont;
    RtfBuffer m_body;
    std::vector<QString> m_fonts;
    QHash<QString, int> m_fontIndex;
    std::vector<QRgb> m_colors;
    QHash<QRgb, int> m_colorIndex;
    // Each RTF list with the format of each level used; a nested Qt list is a level of the list
    // its paragraphs stand under.
    std::vector<std::array<std::optional<QTextListFormat>, 9>> m_lists;
    QHash<const QTextList *, int> m_listIndex;
    QHash<const QTextList *, int> m_itemsWritten; // in list order: no search of the list per item
    int m_lastList = 0; // the RTF list of the last list paragraph written
    QHash<int, CharRun> m_charRuns;
    QHash<int, Paragraph> m_paragraphs;
    bool m_inNote = false;
    SectionStarts m_sections;
    qsizetype m_bodyStart = 0; // where the text starts, after the headers and footers
};

QString DocumentWriter::defaultFamily() const
{
    const QStringList families = m_defaultFont.families();
    return families.isEmpty() ? m_defaultFont.family() : families.front();
}

int DocumentWriter::fontIndex(const QString &family)
{
    const auto found = m_fontIndex.constFind(family);
    if (found != m_fontIndex.cend())
        return *found;
    const int index = int(m_fonts.size());
    m_fonts.push_back(family);
    m_fontIndex.insert(family, index);
    return index;
}

int DocumentWriter::colorIndex(const QColor &color)
{
    const QRgb rgb = color.rgb() | 0xFF000000u;
    const auto found = m_colorIndex.constFind(rgb);
    if (found != m_colorIndex.cend())
        return *found;
    m_colors.push_back(rgb);
    // Entry 0 of the colour table is "auto".
    const int index = int(m_colors.size());
    m_colorIndex.insert(rgb, index);
    return index;
}

int DocumentWriter::listIndex(const QTextList *list)
{
    const auto found = m_listIndex.constFind(list);
    if (found != m_listIndex.cend())
        return *found;
    const std::size_t level = std::size_t(listLevels(list->format()) - 1);
    // Joining the list above makes Word and LibreOffice restart the nested numbers under each of
    // its items (1. a. b. 2. a.), as the file they came from did.
    if (level > 0 && m_lastList > 0 && !m_lists[std::size_t(m_lastList) - 1][level]) {
        m_lists[std::size_t(m_lastList) - 1][level] = list->format();
        m_listIndex.insert(list, m_lastList);
        return m_lastList;
    }
    m_lists.emplace_back()[level] = list->format();
    const int index = int(m_lists.size());
    m_listIndex.insert(list, index);
    return index;
}

int halfPoints(qreal points)
{
    return qMax(1, qRound(points * 2));
}

CharRun DocumentWriter::charRun(int formatIndex, const QTextCharFormat &format)
{
    const auto found = m_charRuns.constFind(formatIndex);
    if (found != m_charRuns.cend())
        return *found;

    const QStringList families = format.fontFamilies().toStringList();
    const QString family
        = families.isEmpty() || families.front().isEmpty() ? m_fonts.front() : families.front();
    qreal points = format.fontPointSize();
    if (points <= 0)
        points = m_defaultFont.pointSizeF() > 0 ? m_defaultFont.pointSizeF() : 12;

    RtfBuffer out(64);
    out.controlWord("f", fontIndex(family));
    out.controlWord("fs", halfPoints(points));
    CharRun entry;
    entry.mark = QByteArray::fromStdString(out.data());

    if (format.fontWeight() >= QFont::DemiBold)
        out.controlWord("b");
    if (format.fontItalic())
        out.controlWord("i");
    if (const char *word = underlineWord(format))
        out.controlWord(word);
    const int effects = format.intProperty(kTextEffectsProperty);
    if (effects & DoubleStrike)
        out.controlWord("striked", 1);
    else if (format.fontStrikeOut())
        out.controlWord("strike");
    for (const auto &[effect, word] : { std::pair { Shadow, "shad" }, std::pair { Outline, "outl" },
             std::pair { Emboss, "embo" }, std::pair { Engrave, "impr" } }) {
        if (effects & effect)
            out.controlWord(word);
    }
    if (format.fontCapitalization() == QFont::AllUppercase)
        out.controlWord("caps");
    else if (format.fontCapitalization() == QFont::SmallCaps)
        out.controlWord("scaps");
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        out.controlWord("super");
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        out.controlWord("sub");
    if (format.hasProperty(kKerningProperty))
        out.controlWord("kerning", format.intProperty(kKerningProperty));
    if (const int raise = format.intProperty(kRaiseProperty); raise != 0)
        out.controlWord(raise > 0 ? "up" : "dn", std::abs(raise));
    if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush)
        out.controlWord("cf", colorIndex(format.foreground().color()));
    if (format.hasProperty(QTextFormat::BackgroundBrush) && format.background().style() != Qt::NoBrush)
        out.controlWord("highlight", colorIndex(format.background().color()));
    entry.run = QByteArray::fromStdString(out.data());
    entry.image = format.isImageFormat();
    entry.note = format.intProperty(kNoteProperty);
    entry.field = format.stringProperty(kFieldProperty);
    entry.hidden = hiddenText(format);
    return *m_charRuns.insert(formatIndex, entry);
}

// Where a list paragraph's number stands relative to its text: as the bullet commands set it, as
// the file had it, or Word's usual quarter inch.
int listFirstIndent(const QTextBlockFormat &format)
{
    if (format.hasProperty(kBulletIndentProperty))
        return -format.intProperty(kBulletIndentProperty);
    if (format.hasProperty(kListFirstIndentProperty))
        return format.intProperty(kListFirstIndentProperty);
    return -kBulletHangTwips;
}

Paragraph DocumentWriter::paragraph(const QTextBlock &block)
{
    const int formatIndex = block.blockFormatIndex();
    const auto found = m_paragraphs.constFind(formatIndex);
    if (found != m_paragraphs.cend())
        return *found;

    const QTextBlockFormat format = block.blockFormat();
    const QTextList *list = block.textList();
    RtfBuffer out(64);
    out.controlWord("pard");
    const Qt::Alignment horizontal = format.alignment() & Qt::AlignHorizontal_Mask;
    if (horizontal & Qt::AlignJustify)
        out.controlWord("qj");
    else if (horizontal & Qt::AlignHCenter)
        out.controlWord("qc");
    else if (horizontal & Qt::AlignRight)
        out.controlWord("qr");

    qreal left = format.leftMargin() + format.indent() * m_document.indentWidth();
    int firstLine = unitsToTwips(format.textIndent());
    if (list) {
        left += list->format().indent() * m_document.indentWidth();
        firstLine += listFirstIndent(format);
    }
    if (const int twips = unitsToTwips(left))
        out.controlWord("li", twips);
    if (const int twips = unitsToTwips(format.rightMargin()))
        out.controlWord("ri", twips);
    if (firstLine)
        out.controlWord("fi", firstLine);
    if (format.nonBreakableLines())
        out.controlWord("keep");
    if (format.boolProperty(kKeepWithNextProperty))
        out.controlWord("keepn");
    if (const int twips = unitsToTwips(spaceAbove(format)))
        out.controlWord("sb", twips);
    if (const int twips = unitsToTwips(spaceBelow(format)))
        out.controlWord("sa", twips);
    writeAutoSpacing(out, format);
    writeWidowControl(out, format);

    // \sl: positive is "at least", negative "exactly"; with \slmult1 it counts 240ths of a line.
    const qreal height = format.lineHeight();
    switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        if (height > 0 && qRound(height) != 100) {
            out.controlWord("sl", qRound(height * 240 / 100));
            out.controlWord("slmult", 1);
        }
        break;
    case QTextBlockFormat::FixedHeight:
        if (height > 0) {
            out.controlWord("sl", -unitsToTwips(height));
            out.controlWord("slmult", 0);
        }
        break;
    case QTextBlockFormat::MinimumHeight:
        if (height > 0) {
            out.controlWord("sl", unitsToTwips(height));
            out.controlWord("slmult", 0);
        }
        break;
    default:
        break;
    }
    writeTabStops(out, format, unitsToTwips(left + format.textIndent()),
        list || firstLine >= 0 ? -1 : unitsToTwips(left));
    writeParagraphBorders(out, format, [this](const QColor &color) { return colorIndex(color); });
    if (list) {
        out.controlWord("ls", listIndex(list));
        out.controlWord("ilvl", listLevels(list->format()) - 1);
    }
    writeFrame(out, format);

    Paragraph entry;
    entry.prefix = QByteArray::fromStdString(out.data());
    entry.breakBefore = format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
    entry.breakAfter = format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter;
    return *m_paragraphs.insert(formatIndex, entry);
}

// The list's marker as plain text for readers that do not know \listtable (WordPad's way).
void DocumentWriter::writeListText(const QTextBlock &block, const QTextList *list)
{
    const QTextListFormat::Style style = listStyle(list->format());
    m_body.openGroup();
    m_body.controlWord("listtext");
    m_body.raw(charRun(block.charFormatIndex(), block.charFormat()).mark, true);
    const int index = block.document() == &m_document ? m_itemsWritten[list]++ : list->itemNumber(block);
    m_body.text(isBullet(style) ? bulletOf(list->format()) : listItemText(block, index));
    m_body.controlWord("tab");
    m_body.closeGroup();
}

QImage resourceImage(const QVariant &resource)
{
    switch (resource.typeId()) {
    case QMetaType::QImage:
        return resource.value<QImage>();
    case QMetaType::QPixmap:
        return resource.value<QPixmap>().toImage();
    case QMetaType::QByteArray:
        return QImage::fromData(resource.toByteArray());
    default:
        return {};
    }
}

// A picture the document holds goes out as PNG, so that opening and saving a form keeps its
// letterhead or seal. Pictures the document cannot produce are left out.
void DocumentWriter::writePicture(const QTextImageFormat &format)
{
    if (writeKeptPicture(m_body, format))
        return;
    const QImage image
        = resourceImage(m_document.resource(QTextDocument::ImageResource, QUrl(format.name())));
    if (image.isNull())
        return;
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return;
    const qreal width = format.width() > 0 ? format.width() : image.width();
    const qreal height = format.height() > 0 ? format.height() : image.height();
    m_body.openGroup();
    m_body.controlWord("pict");
    m_body.controlWord("pngblip");
    m_body.controlWord("picw", image.width());
    m_body.controlWord("pich", image.height());
    m_body.controlWord("picwgoal", unitsToTwips(width));
    m_body.controlWord("pichgoal", unitsToTwips(height));
    m_body.hexData(png);
    m_body.closeGroup();
}

void writeTablePosition(RtfBuffer &out, int depth)
{
    if (depth < 1)
        return;
    out.controlWord("intbl");
    if (depth > 1)
        out.controlWord("itap", depth);
}

void DocumentWriter::writeBlock(const QTextBlock &block, int depth)
{
    const Paragraph para = paragraph(block);
    m_body.raw(para.prefix, true);
    writeTablePosition(m_body, depth);
    m_body.raw(charRun(block.charFormatIndex(), block.charFormat()).mark, true);
    if (const QTextList *list = block.textList()) {
        m_lastList = m_listIndex.value(list);
        writeListText(block, list);
    }
    const QString text = block.text();
    qsizetype offset = 0; // a fragment's place is looked up in the whole document: count instead
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.isValid())
            continue;
        const qsizetype start = std::exchange(offset, offset + fragment.length());
        const int index = fragment.charFormatIndex();
        const auto cached = m_charRuns.constFind(index);
        const CharRun run = cached != m_charRuns.cend() ? *cached : charRun(index, fragment.charFormat());
        if (run.image) {
            const QTextImageFormat image = fragment.charFormat().toImageFormat();
            for (qsizetype i = start; i < offset; ++i)
                writePicture(image);
            continue;
        }
        const QStringView piece = QStringView(text).mid(start, offset - start);
        if (run.note || m_inNote)
            writeNoteRun(run, piece);
        else
            writeRun(run, piece);
    }
    if (std::exchange(m_inNote, false))
        m_body.closeGroup();
}

void DocumentWriter::writeRun(const CharRun &run, QStringView text)
{
    if (text.isEmpty())
        return;
    if (!run.hidden.isEmpty()) {
        for (qsizetype i = 0; i < text.size(); ++i)
            writeHiddenText(m_body, run.run, run.hidden);
        return;
    }
    if (!run.field.isEmpty())
        openField(m_body, run.field);
    m_body.openGroup();
    m_body.raw(run.run, true);
    m_body.text(text);
    m_body.closeGroup();
    if (!run.field.isEmpty())
        closeField(m_body);
}

// A note runs from its opening bracket to its closing one; text typed after the closing bracket
// takes the note's format but is not part of it.
void DocumentWriter::writeNoteRun(const CharRun &run, QStringView text)
{
    if (m_inNote && !run.note) {
        m_inNote = false;
        m_body.closeGroup();
    }
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool open = run.note && !m_inNote && text[i] == u'[';
        const bool close = m_inNote && text[i] == u']';
        if (!open && !close)
            continue;
        writeRun(run, text.mid(start, i - start));
        if (open)
            openNote(m_body, run.note);
        else
            m_body.closeGroup();
        m_inNote = open;
        start = i + 1;
    }
    writeRun(run, text.mid(start));
}

// Headers and footers go before the body, in the body's font and colour tables.
void DocumentWriter::writePageTexts()
{
    writeFirstSection(m_body, pageTextPlacement(m_document));
    writePageTexts(pageTexts(m_document));
}

void DocumentWriter::writePageTexts(const QList<PageText> &texts)
{
    for (const PageText &text : texts) {
        QTextDocument piece;
        piece.setDefaultFont(m_document.defaultFont());
        QTextCursor(&piece).insertFragment(text.content);
        m_body.openGroup();
        m_body.controlWord(text.kind.constData());
        QTextBlock previous;
        writeFlow(piece.rootFrame()->begin(), 0, previous);
        m_body.controlWord("par");
        m_body.closeGroup();
        m_body.newLine();
        // Format numbers and lists are each document's own.
        m_charRuns.clear();
        m_paragraphs.clear();
        m_listIndex.clear();
        m_lastList = 0;
    }
}

// The paragraphs and tables of a frame in order. previous is the paragraph whose mark is still to
// be written: the next paragraph or table writes it as \par, the end of a cell as \cell.
void DocumentWriter::writeFlow(QTextFrame::iterator it, int depth, QTextBlock &previous)
{
    // Qt keeps an empty paragraph in front of a table that starts a document or a cell; unless the
    // file had one there, writing it would push the table down a line.
    if (!it.atEnd() && !it.currentFrame() && it.currentBlock().length() == 1
        && !it.currentBlock().blockFormat().boolProperty(kKeptEmptyParagraphProperty)) {
        QTextFrame::iterator next = it;
        ++next;
        if (!next.atEnd() && qobject_cast<const QTextTable *>(next.currentFrame()))
            it = next;
    }
    for (; !it.atEnd(); ++it) {
        if (QTextFrame *frame = it.currentFrame()) {
            const auto *table = qobject_cast<const QTextTable *>(frame);
            if (table && !writeSectionBreak(firstBlockOf(*table), previous) && previous.isValid()) {
                m_body.controlWord("par");
                m_body.newLine();
                previous = QTextBlock();
            }
            if (table)
                writeTable(*table, depth + 1);
            else
                writeFlow(frame->begin(), depth, previous);
            continue;
        }
        const QTextBlock block = it.currentBlock();
        if (depth == 0 && writeSectionBreak(block, previous)) {
            // written
        } else if (previous.isValid()) {
            m_body.controlWord("par");
            m_body.newLine();
            // After the \par, so that Word, LibreOffice and our reader all start the next paragraph
            // on a new page without an empty paragraph of its own.
            if ((paragraph(previous).breakAfter || paragraph(block).breakBefore)
                && !sameSectionStart(previous, block)) {
                m_body.controlWord("page");
                m_body.newLine();
            }
        }
        writeBlock(block, depth);
        previous = block;
    }
}

bool DocumentWriter::writeSectionBreak(const QTextBlock &first, QTextBlock &previous)
{
    // A section at the very start has nothing before it to end.
    if (m_body.size() == m_bodyStart)
        return false;
    const Section *section = m_sections.take(first);
    if (!section)
        return false;
    bool open = previous.isValid();
    // A page break before a section that runs on is the paragraph's own.
    if (open && (paragraph(previous).breakAfter || (runsOn(*section) && paragraph(first).breakBefore))) {
        m_body.controlWord("par");
        m_body.newLine();
        m_body.controlWord("page");
        open = false;
    }
    writeSectionStart(m_body, *section, open);
    writePageTexts(section->texts);
    previous = QTextBlock();
    return true;
}

int DocumentWriter::textWidth() const
{
    const PageSettings page = pageSettings(m_document);
    const int width = page.paperWidth - page.marginLeft - page.marginRight;
    // Letter paper with inch margins when the document names no page.
    return page.paperWidth > 0 && width > 1440 ? width : 9360;
}

void DocumentWriter::writeCellEnd(const QTextBlock &previous, int depth)
{
    if (!previous.isValid()) {
        // A cell that ends with a nested table still ends with a paragraph of its own.
        m_body.controlWord("pard");
        writeTablePosition(m_body, depth);
    }
    m_body.controlWord(depth > 1 ? "nestcell" : "cell");
}

// Word's layout of a table: the outermost table defines each row before its cells and ends it
// with \row; a nested one ends its cells with \nestcell and defines the row after them.
void DocumentWriter::writeTable(const QTextTable &table, int depth)
{
    const int width = textWidth();
    for (int row = 0; row < table.rows(); ++row) {
        const QByteArray definition
            = rowDefinition(table, row, width, [this](const QColor &color) { return colorIndex(color); });
        if (depth == 1) {
            m_body.raw(definition, true);
            m_body.newLine();
        }
        for (const int column : rowCells(table, row)) {
            const QTextTableCell cell = table.cellAt(row, column);
            QTextBlock previous;
            // A cell that a merged one above covers is written empty; its \clvmrg joins it.
            if (cell.row() == row)
                writeFlow(cell.begin(), depth, previous);
            writeCellEnd(previous, depth);
            m_body.newLine();
        }
        if (depth == 1) {
            m_body.controlWord("row");
        } else {
            m_body.openGroup();
            m_body.raw("\\*");
            m_body.controlWord("nesttableprops");
            m_body.raw(definition, true);
            m_body.controlWord("nestrow");
            m_body.closeGroup();
            m_body.openGroup();
            m_body.raw("\\*");
            m_body.controlWord("nonesttables");
            m_body.controlWord("par");
            m_body.closeGroup();
        }
        m_body.newLine();
    }
}

QByteArray DocumentWriter::write(bool finalMark)
{
    writePageTexts();
    m_bodyStart = m_body.size();
    QTextBlock previous;
    writeFlow(m_document.rootFrame()->begin(), 0, previous);
    if (finalMark) {
        m_body.controlWord("par");
        m_body.newLine();
    }

    const QByteArray head = header();
    QByteArray result;
    result.reserve(head.size() + m_body.size() + 1);
    result.append(head);
    result.append(m_body.data().data(), m_body.size());
    result.append('}');
    return result;
}

QByteArray DocumentWriter::header() const
{
    RtfBuffer out(512);
    out.raw("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1", true);
    out.controlWord("deftab", defaultTabTwips(m_document));
    for (const QByteArray &word : documentSwitches(m_document))
        out.controlWord(word.constData());
    out.newLine();
    out.openGroup();
    out.controlWord("fonttbl");
    for (std::size_t i = 0; i < m_fonts.size(); ++i) {
        out.openGroup();
        out.controlWord("f", int(i));
        out.controlWord("fnil");
        out.controlWord("fcharset", 0);
        // A ';' ends the name in the font table and cannot be escaped.
        QString name = m_fonts[i];
        out.tableText(name.remove(QLatin1Char(';')));
        out.raw(";}");
    }
    out.closeGroup();
    out.newLine();
    out.openGroup();
    out.controlWord("colortbl");
    out.raw(";");
    for (const QRgb rgb : m_colors) {
        out.controlWord("red", qRed(rgb));
        out.controlWord("green", qGreen(rgb));
        out.controlWord("blue", qBlue(rgb));
        out.raw(";");
    }
    out.closeGroup();
    out.newLine();
    writeNoteStyleSheet(out, m_document);
    writeListTables(out);
    writePageSettings(out, pageSettings(m_document));
    return QByteArray::fromStdString(out.data());
}

void DocumentWriter::writeListTables(RtfBuffer &out) const
{
    if (m_lists.empty())
        return;
    out.openGroup();
    out.raw("\\*");
    out.controlWord("listtable");
    for (std::size_t i = 0; i < m_lists.size(); ++i) {
        const auto &levelFormats = m_lists[i];
        const int id = int(i) + 1;
        int levels = int(levelFormats.size());
        while (levels > 1 && !levelFormats[std::size_t(levels) - 1])
            --levels;
        out.openGroup();
        out.controlWord("list");
        out.controlWord("listtemplateid", id);
        out.controlWord("listsimple", levels == 1 ? 1 : 0);
        // A level no list uses takes the format of the next one down.
        for (int level = 0; level < levels; ++level) {
            int used = level;
            while (!levelFormats[std::size_t(used)])
                ++used;
            writeListLevel(out, *levelFormats[std::size_t(used)], level, m_document.indentWidth());
        }
        out.controlWord("listid", id);
        out.closeGroup();
        out.newLine();
    }
    out.closeGroup();
    out.openGroup();
    out.raw("\\*");
    out.controlWord("listoverridetable");
    for (std::size_t i = 0; i < m_lists.size(); ++i) {
        out.openGroup();
        out.controlWord("listoverride");
        out.controlWord("listid", int(i) + 1);
        out.controlWord("listoverridecount", 0);
        out.controlWord("ls", int(i) + 1);
        out.closeGroup();
    }
    out.closeGroup();
    out.newLine();
}

} // namespace

QByteArray write(const QTextDocument &document)
{
    return DocumentWriter(document).write();
}

QByteArray writeFragment(const QTextDocumentFragment &fragment)
{
    return writeFragment(fragment, QTextDocument().defaultFont());
}

QByteArray writeFragment(const QTextDocumentFragment &fragment, const QFont &defaultFont)
{
    QTextDocument document;
    document.setDefaultFont(defaultFont);
    setDefaultTabTwips(document);
    QTextCursor(&document).insertFragment(fragment);
    return DocumentWriter(document).write(false);
}

QByteArray writeSelection(const QTextCursor &selection)
{
    const QTextDocument *source = selection.document();
    if (!source)
        return writeFragment(QTextDocumentFragment());
    QTextDocument document;
    document.setDefaultFont(source->defaultFont());
    document.setIndentWidth(source->indentWidth());
    QTextCursor cursor(&document);
    cursor.insertFragment(selection.selection());
    // A fragment's first paragraph goes into the block it is inserted in and takes that block's
    // format, which in a new document is a plain left-aligned one.
    const QTextBlock first = source->findBlock(selection.selectionStart());
    if (!selection.hasComplexSelection() && !first.textList() && !QTextCursor(first).currentTable()) {
        cursor.setPosition(0);
        cursor.setBlockFormat(first.blockFormat());
        cursor.setBlockCharFormat(first.charFormat());
    }
    return DocumentWriter(document).write(false);
}

} // namespace rtf
