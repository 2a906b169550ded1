#include "rtftablewriter.h"

#include "keptproperties.h"
#include "listproperties.h"
#include "paragraphborders.h"
#include "rtfbuffer.h"
#include "rtfunits.h"

#include <QTextTable>

#include <vector>

namespace rtf {

namespace {

// Right edges of the columns, in twips from the left margin.
std::vector<int> columnRights(const QTextTableFormat &format, int columns, int textWidth)
{
    const QList<QTextLength> constraints = format.columnWidthConstraints();
    std::vector<int> widths(size_t(columns), -1);
    int fixed = 0;
    int open = 0;
    for (int i = 0; i < columns; ++i) {
        const QTextLength length = i < constraints.size() ? constraints[i] : QTextLength();
        if (length.type() == QTextLength::FixedLength)
            widths[size_t(i)] = unitsToTwips(length.rawValue());
        else if (length.type() == QTextLength::PercentageLength)
            widths[size_t(i)] = int(textWidth * length.rawValue() / 100);
        if (widths[size_t(i)] >= 0)
            fixed += widths[size_t(i)];
        else
            ++open;
    }
    // A cell narrower than a quarter inch is unusable; Word's own minimum is smaller, ours is safe.
    const int share = open ? std::max(360, (textWidth - fixed) / open) : 0;
    std::vector<int> rights;
    int right = 0;
    for (const int width : widths) {
        right += width >= 0 ? std::max(width, 1) : share;
        rights.push_back(right);
    }
    return rights;
}

void writeBorder(RtfBuffer &out, const char *side, int twips, int kind)
{
    if (twips <= 0 || !borderKindWord(kind))
        return;
    out.controlWord(side);
    out.controlWord(borderKindWord(kind));
    out.controlWord("brdrw", std::clamp(twips, 1, 255));
}

// A cell's own margins, in Word's order: \clpadl is its top margin and \clpadt its left one.
void writePadding(RtfBuffer &out, const QTextTableCellFormat &format)
{
    static constexpr struct {
        QTextFormat::Property property;
        const char *word;
        const char *unit;
    } sides[] = { { QTextFormat::TableCellTopPadding, "clpadl", "clpadfl" },
        { QTextFormat::TableCellLeftPadding, "clpadt", "clpadft" },
        { QTextFormat::TableCellBottomPadding, "clpadb", "clpadfb" },
        { QTextFormat::TableCellRightPadding, "clpadr", "clpadfr" } };
    for (const auto &side : sides) {
        if (!format.hasProperty(side.property))
            continue;
        out.controlWord(side.word, std::max(0, unitsToTwips(format.doubleProperty(side.property))));
        out.controlWord(side.unit, 3);
    }
}

// The height the row was read with, from a cell that starts in it (not the room beside a short row).
int rowHeight(const QTextTable &table, int row)
{
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        if (cell.row() == row && cell.format().hasProperty(kRowHeightProperty))
            return cell.format().intProperty(kRowHeightProperty);
    }
    return 0;
}

} // namespace

std::vector<int> rowCells(const QTextTable &table, int row)
{
    std::vector<int> columns;
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        if (cell.column() != column)
            continue;
        const bool room = cell.format().boolProperty(kFillerCellProperty) && cell.rowSpan() == 1
            && cell.firstPosition() == cell.lastPosition();
        if (!room)
            columns.push_back(column);
    }
    // A row of nothing but room still needs a cell.
    if (columns.empty())
        columns.push_back(0);
    return columns;
}

QByteArray rowDefinition(
    const QTextTable &table, int row, int textWidth, const std::function<int(const QColor &)> &colorIndex)
{
    const QTextTableFormat format = table.format();
    const int columns = table.columns();
    const std::vector<int> rights = columnRights(format, columns, textWidth);
    RtfBuffer out(64 + 48 * columns);
    out.controlWord("trowd");
    out.controlWord("trgaph", unitsToTwips(format.cellPadding()));
    const int left = format.intProperty(kTableLeftProperty);
    const std::vector<int> cells = rowCells(table, row);
    // A row that starts right of the table's first column starts there.
    const int rowLeft = left + (cells.front() > 0 ? rights[size_t(cells.front()) - 1] : 0);
    if (rowLeft != 0)
        out.controlWord("trleft", rowLeft);
    const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignHCenter)
        out.controlWord("trqc");
    else if (alignment & Qt::AlignRight)
        out.controlWord("trqr");
    if (const int height = rowHeight(table, row))
        out.controlWord("trrh", height);
    // A table drawn with Qt's own frame border (the editor's and HTML tables) has it round every cell.
    const qreal tableBorder
        = format.borderStyle() == QTextFrameFormat::BorderStyle_None ? 0 : format.border();
    for (const int column : cells) {
        // A cell spanning columns is written as one wide cell, as Word does.
        const QTextTableCell cell = table.cellAt(row, column);
        if (cell.rowSpan() > 1)
            out.controlWord(cell.row() == row ? "clvmgf" : "clvmrg");
        const QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
        const QVariantList thin = cellFormat.property(kCellBorderTwipsProperty).toList();
        // side: top, left, bottom, right. A hairline drawn a pixel wide goes out as thin as it came.
        const auto border = [&](QTextFormat::Property width, int side) {
            const int twips = unitsToTwips(
                cellFormat.hasProperty(width) ? cellFormat.doubleProperty(width) : tableBorder);
            const int read = thin.size() == 4 ? thin[side].toInt() : 0;
            return read > 0 && read < twips && twips == unitsToTwips(1) ? read : twips;
        };
        // A kind Qt draws in a simpler style (thin-thick, triple, wavy ...) goes out as read.
        const QVariantList kinds = cellFormat.property(kCellBorderKindsProperty).toList();
        const auto kind = [&](QTextFormat::Property property, int side) {
            const QTextFrameFormat::BorderStyle style = cellFormat.hasProperty(property)
                ? QTextFrameFormat::BorderStyle(cellFormat.intProperty(property))
                : QTextFrameFormat::BorderStyle_Solid;
            const int read = kinds.size() == 4 ? kinds[side].toInt() : 0;
            return read > 0 && cellBorderStyle(read) == style ? read : cellBorderKind(style);
        };
        writeBorder(out, "clbrdrt", border(QTextFormat::TableCellTopBorder, 0),
            kind(QTextFormat::TableCellTopBorderStyle, 0));
        writeBorder(out, "clbrdrl", border(QTextFormat::TableCellLeftBorder, 1),
            kind(QTextFormat::TableCellLeftBorderStyle, 1));
        writeBorder(out, "clbrdrb", border(QTextFormat::TableCellBottomBorder, 2),
            kind(QTextFormat::TableCellBottomBorderStyle, 2));
        writeBorder(out, "clbrdrr", border(QTextFormat::TableCellRightBorder, 3),
            kind(QTextFormat::TableCellRightBorderStyle, 3));
        if (cellFormat.hasProperty(QTextFormat::BackgroundBrush)
            && cellFormat.background().style() != Qt::NoBrush) {
            out.controlWord("clcbpat", colorIndex(cellFormat.background().color()));
            out.controlWord("clshdng", 0);
        }
        writePadding(out, cellFormat);
        out.controlWord("cellx", left + rights[size_t(std::min(column + cell.columnSpan(), columns)) - 1]);
    }
    return QByteArray::fromStdString(out.data());
}

} // namespace rtf
