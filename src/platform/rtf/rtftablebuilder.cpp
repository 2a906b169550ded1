#include "rtftablebuilder.h"

#include "keptproperties.h"
#include "listproperties.h"
#include "logcategories.h"
#include "paragraphborders.h"
#include "rtfdocumentbuilder.h"
#include "rtfparser.h"
#include "rtfunits.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

#include <algorithm>
#include <utility>

namespace rtf {

namespace {

// Word's own limit of cells in a row.
constexpr int kMaxColumns = 63;
// QTextTable rebuilds its cell grid after every added row, so a table of n rows costs n²; past
// this many rows the table goes on as a new one directly below, which looks and saves the same.
constexpr int kMaxRows = 1000;
// Each merge rebuilds the grid too.
constexpr int kMaxMerges = 1000;
constexpr int kMaxGapTwips = 1440;
constexpr int kDefaultBorderTwips = 15;

// The editor draws rows as high as their text; the height goes back out with the row.
void keepRowHeight(QTextTableCell cell, int twips)
{
    QTextTableCellFormat format = cell.format().toTableCellFormat();
    format.setProperty(kRowHeightProperty, twips);
    cell.setFormat(format);
}

} // namespace

TableBuilder::TableBuilder(
    QTextCursor &cursor, DocumentBuilder &builder, const std::vector<std::optional<QColor>> &colors)
    : m_cursor(cursor)
    , m_builder(builder)
    , m_colors(colors)
{
}

TableBuilder::RowDef &TableBuilder::definition(int depth)
{
    return m_definitions[size_t(std::clamp(depth, 1, kMaxTableDepth) - 1)];
}

bool TableBuilder::rowWord(Word word, int param, bool hasParam, int depth)
{
    RowDef &row = definition(depth);
    CellDef &cell = row.pending;
    const auto side = [&](int index) {
        row.side = index;
        row.sideWidth = 0;
        return true;
    };
    switch (word) {
    case Word::RowDefaults:
        row = RowDef();
        return true;
    case Word::CellRight:
        if (row.cells.size() < size_t(kMaxColumns)) {
            cell.right = std::clamp(param, -kMaxTwips, kMaxTwips);
            row.cells.push_back(cell);
        }
        cell = CellDef();
        row.side = -1;
        return true;
    case Word::CellMergeFirst:
        cell.mergeFirst = true;
        return true;
    case Word::CellMerge:
        cell.merge = true;
        return true;
    case Word::CellVMergeFirst:
        cell.vmergeFirst = true;
        return true;
    case Word::CellVMerge:
        cell.vmerge = true;
        return true;
    case Word::CellBorderTop:
        return side(0);
    case Word::CellBorderLeft:
        return side(1);
    case Word::CellBorderBottom:
        return side(2);
    case Word::CellBorderRight:
        return side(3);
    case Word::OtherBorder:
        return side(-1);
    case Word::BorderSingle:
    case Word::BorderDouble:
        if (row.side >= 0) {
            qint16 &width = cell.borders[size_t(row.side)];
            width = width > 0 ? width : row.sideWidth > 0 ? row.sideWidth : qint16(kDefaultBorderTwips);
            cell.kinds[size_t(row.side)] = quint8(param > 0 ? param
                    : word == Word::BorderDouble            ? borderKind("brdrdb")
                                                            : borderKind("brdrs"));
        }
        return true;
    case Word::BorderNone:
        if (row.side >= 0)
            cell.borders[size_t(row.side)] = 0;
        return true;
    case Word::BorderWidth:
        if (row.side >= 0 && hasParam) {
            // Some writers name the width before the line style (\clbrdrb\brdrw5\brdrs).
            const qint16 twips = qint16(std::clamp(param, 1, 255));
            qint16 &width = cell.borders[size_t(row.side)];
            (width > 0 ? width : row.sideWidth) = twips;
        }
        return true;
    case Word::CellBackColor:
        cell.background = std::max(param, 0);
        return true;
    case Word::CellPatternColor:
        cell.pattern = std::max(param, 0);
        return true;
    case Word::CellShading:
        cell.shading = std::clamp(param, 0, 10000);
        return true;
    case Word::CellPadTop:
    case Word::CellPadLeft:
    case Word::CellPadBottom:
    case Word::CellPadRight:
        cell.padding[size_t(int(word) - int(Word::CellPadTop))] = qint16(std::clamp(param, 0, kMaxGapTwips));
        return true;
    case Word::RowPadTop:
    case Word::RowPadLeft:
    case Word::RowPadBottom:
    case Word::RowPadRight:
        row.padding[size_t(int(word) - int(Word::RowPadTop))] = qint16(std::clamp(param, 0, kMaxGapTwips));
        return true;
    case Word::CellPadUnitTop:
    case Word::CellPadUnitLeft:
    case Word::CellPadUnitBottom:
    case Word::CellPadUnitRight:
        cell.paddingUnit[size_t(int(word) - int(Word::CellPadUnitTop))] = qint8(std::clamp(param, 0, 3));
        return true;
    case Word::RowGap:
        row.gap = std::clamp(param, 0, kMaxGapTwips);
        return true;
    case Word::RowHeight:
        row.height = std::clamp(param, -kMaxTwips, kMaxTwips);
        return true;
    case Word::RowLeft:
        row.left = std::clamp(param, -kMaxTwips, kMaxTwips);
        return true;
    case Word::RowCenter:
        row.alignment = Qt::AlignHCenter;
        return true;
    case Word::RowRight:
        row.alignment = Qt::AlignRight;
        return true;
    default:
        return false;
    }
}

bool TableBuilder::ready(int depth) const
{
    depth = std::clamp(depth, 0, kMaxTableDepth);
    if (depth != int(m_levels.size()))
        return false;
    return m_levels.empty() || (m_levels.back().rowOpen && m_levels.back().inCell);
}

void TableBuilder::enter(int depth)
{
    depth = std::clamp(depth, 0, kMaxTableDepth);
    while (int(m_levels.size()) > depth)
        closeInnermost();
    if (!m_levels.empty())
        prepareCell(m_levels.back());
    while (int(m_levels.size()) < depth)
        openTable();
}

void TableBuilder::openTable()
{
    // Qt keeps an empty paragraph before a table that starts a document or a cell, which a save
    // leaves out; one the file itself had there is marked to stay.
    if (m_builder.endedEmptyParagraph()) {
        QTextBlockFormat kept;
        kept.setProperty(kKeptEmptyParagraphProperty, true);
        m_cursor.mergeBlockFormat(kept);
    }
    QTextTableFormat format;
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setBorderCollapse(true);
    QTextTable *table = m_cursor.insertTable(1, 1, format);
    Level level;
    level.table = table;
    m_levels.push_back(std::move(level));
    m_builder.continueInCurrentBlock();
}

void TableBuilder::prepareCell(Level &level)
{
    if (!level.rowOpen) {
        if (level.row + 1 >= kMaxRows) {
            closeInnermost();
            openTable();
            return;
        }
        level.table->appendRows(1);
        ++level.row;
        level.column = 0;
        level.rowOpen = true;
        level.inCell = false;
    }
    if (level.inCell)
        return;
    if (level.column >= level.table->columns()) {
        if (level.table->columns() < kMaxColumns)
            level.table->appendColumns(1);
        level.column = level.table->columns() - 1;
    }
    m_cursor = level.table->cellAt(level.row, level.column).lastCursorPosition();
    level.inCell = true;
    m_builder.continueInCurrentBlock();
}

void TableBuilder::endCell(int depth)
{
    // A \cell inside a footnote finds no table of its own.
    if (m_levels.empty())
        return;
    Level &level = m_levels[size_t(std::clamp(depth, 1, int(m_levels.size())) - 1)];
    ++level.column;
    level.inCell = false;
}

bool TableBuilder::endRow(int depth)
{
    depth = std::clamp(depth, 1, kMaxTableDepth);
    if (depth > int(m_levels.size()))
        return false;
    while (int(m_levels.size()) > depth)
        closeInnermost();
    Level &level = m_levels.back();
    if (!level.rowOpen)
        return true;
    applyRow(level, definition(depth));
    level.rowOpen = false;
    level.inCell = false;
    return true;
}

void TableBuilder::swap(TableBuilder &other) noexcept
{
    std::swap(m_levels, other.m_levels);
    std::swap(m_definitions, other.m_definitions);
    std::swap(m_cellFormats, other.m_cellFormats);
}

void TableBuilder::applyRow(Level &level, const RowDef &row)
{
    const int count = int(row.cells.size());
    level.layouts.push_back({ row.left, level.inCell ? level.column + 1 : level.column, row.cells });
    level.rowCells.push_back(std::min(std::max(count, level.column), level.table->columns()));
    if (count > int(level.widths.size())) {
        level.widths.clear();
        int left = row.left;
        for (const CellDef &cell : row.cells) {
            level.widths.push_back(std::max(0, cell.right - left));
            left = std::max(left, cell.right);
        }
        level.gap = row.gap;
        level.left = row.left;
        level.alignment = row.alignment;
    }
    if (level.verticalStart.size() < size_t(count))
        level.verticalStart.resize(size_t(count), -1);
    int mergeStart = -1;
    for (int i = 0; i < count && i < level.table->columns(); ++i) {
        CellDef cell = row.cells[size_t(i)];
        // Word pads whole rows (\trpadd*); a cell's own padding goes first.
        for (size_t side = 0; side < 4; ++side) {
            if (cell.padding[side] < 0 && row.padding[side] >= 0) {
                cell.padding[side] = row.padding[side];
                cell.paddingUnit[side] = 3;
            }
        }
        if (cell.hasFormat()) {
            // The cell's format is also its first paragraph mark's: a spacer row's tiny font stays.
            QTextTableCell tableCell = level.table->cellAt(level.row, i);
            QTextTableCellFormat format = tableCell.format().toTableCellFormat();
            format.merge(cellFormat(cell));
            tableCell.setFormat(format);
        }
        if (row.height != 0)
            keepRowHeight(level.table->cellAt(level.row, i), row.height);
        // \clmgf starts a run of cells that the following \clmrg cells join.
        if (cell.merge && mergeStart >= 0) {
            if (i == count - 1 || !row.cells[size_t(i) + 1].merge)
                level.merges.push_back({ level.row, mergeStart, 1, i - mergeStart + 1 });
        } else {
            mergeStart = cell.mergeFirst ? i : -1;
        }
        int &start = level.verticalStart[size_t(i)];
        if (cell.vmerge && start >= 0)
            continue;
        endVerticalMerge(level, i, level.row - 1);
        start = cell.vmergeFirst ? level.row : -1;
    }
}

void TableBuilder::endVerticalMerge(Level &level, int column, int lastRow)
{
    int &start = level.verticalStart[size_t(column)];
    if (start >= 0 && lastRow > start)
        level.merges.push_back({ start, column, lastRow - start + 1, 1 });
    start = -1;
}

// Word lays the pattern colour (black when none) over the background (white when none) at the
// shading's strength.
std::optional<QColor> TableBuilder::shade(const CellDef &cell) const
{
    const auto color = [&](int index) -> std::optional<QColor> {
        if (index < 0 || size_t(index) >= m_colors.size())
            return std::nullopt;
        return m_colors[size_t(index)];
    };
    const std::optional<QColor> background = color(cell.background);
    const int shading = std::max(cell.shading, 0);
    if (shading == 0)
        return background;
    const QColor back = background.value_or(QColor(Qt::white));
    const QColor front = color(cell.pattern).value_or(QColor(Qt::black));
    const auto mix = [&](int f, int b) { return (f * shading + b * (10000 - shading) + 5000) / 10000; };
    return QColor(
        mix(front.red(), back.red()), mix(front.green(), back.green()), mix(front.blue(), back.blue()));
}

QTextTableCellFormat TableBuilder::cellFormat(const CellDef &cell)
{
    const std::optional<QColor> background = shade(cell);
    QByteArray key;
    key.append(reinterpret_cast<const char *>(cell.kinds.data()), cell.kinds.size());
    for (size_t side = 0; side < 4; ++side) {
        const bool padded = cell.padding[side] >= 0 && cell.paddingUnit[side] != 0;
        for (const qint16 value : { cell.borders[side], padded ? cell.padding[side] : qint16(-1) })
            key.append(reinterpret_cast<const char *>(&value), sizeof value);
    }
    const QRgb rgb = background ? background->rgba() : 0;
    key.append(reinterpret_cast<const char *>(&rgb), sizeof rgb);
    const auto found = m_cellFormats.constFind(key);
    if (found != m_cellFormats.cend())
        return *found;
    QTextTableCellFormat format;
    const auto style = [&](int side) { return cellBorderStyle(cell.kinds[size_t(side)]); };
    // Hairlines of a twip or two would vanish on screen; a line is at least one pixel wide.
    const auto width = [&](int side) { return std::max<qreal>(1, twipsToUnits(cell.borders[size_t(side)])); };
    // Width, style and brush of the top, left, bottom and right borders, as the sides count.
    static constexpr QTextFormat::Property properties[4][3] = {
        { QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderStyle,
            QTextFormat::TableCellTopBorderBrush },
        { QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderStyle,
            QTextFormat::TableCellLeftBorderBrush },
        { QTextFormat::TableCellBottomBorder, QTextFormat::TableCellBottomBorderStyle,
            QTextFormat::TableCellBottomBorderBrush },
        { QTextFormat::TableCellRightBorder, QTextFormat::TableCellRightBorderStyle,
            QTextFormat::TableCellRightBorderBrush },
    };
    for (int side = 0; side < 4; ++side) {
        if (!cell.borders[size_t(side)])
            continue;
        format.setProperty(properties[side][0], width(side));
        format.setProperty(properties[side][1], style(side));
        format.setProperty(properties[side][2], QBrush(Qt::black));
    }
    static constexpr QTextFormat::Property paddings[4]
        = { QTextFormat::TableCellTopPadding, QTextFormat::TableCellLeftPadding,
              QTextFormat::TableCellBottomPadding, QTextFormat::TableCellRightPadding };
    if (std::any_of(
            cell.borders.begin(), cell.borders.end(), [](qint16 twips) { return twips > 0 && twips < 15; }))
        format.setProperty(kCellBorderTwipsProperty,
            QVariantList { cell.borders[0], cell.borders[1], cell.borders[2], cell.borders[3] });
    if (std::any_of(cell.kinds.begin(), cell.kinds.end(),
            [](quint8 kind) { return kind && cellBorderKind(cellBorderStyle(kind)) != kind; }))
        format.setProperty(kCellBorderKindsProperty,
            QVariantList { cell.kinds[0], cell.kinds[1], cell.kinds[2], cell.kinds[3] });
    for (size_t side = 0; side < 4; ++side) {
        if (cell.padding[side] >= 0 && cell.paddingUnit[side] != 0)
            format.setProperty(paddings[side], twipsToUnits(cell.padding[side]));
    }
    if (background)
        format.setBackground(*background);
    return *m_cellFormats.insert(key, format);
}

// Rows whose cells do not line up with the other rows': the table's columns become the union of all
// rows' cell edges and each cell spans the columns between its own edges, so every row keeps its
// widths. False (and the table untouched) when the rows line up already or a row's edges are not
// known; the widths of the row with the most cells then serve all rows.
bool TableBuilder::layOutOnGrid(Level &level)
{
    QTextTable *table = level.table;
    const int rows = table->rows();
    if (int(level.layouts.size()) != rows)
        return false;
    std::vector<int> edges;
    for (const RowLayout &row : level.layouts) {
        if (row.cells.empty() || row.read > int(row.cells.size()))
            return false;
        edges.push_back(row.left);
        for (const CellDef &cell : row.cells)
            edges.push_back(cell.right);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    const int columns = int(edges.size()) - 1;
    if (columns < 1 || columns > kMaxColumns)
        return false;
    const auto column
        = [&](int edge) { return int(std::lower_bound(edges.begin(), edges.end(), edge) - edges.begin()); };

    // A cell the row reads: the grid columns [first, end) and the read cells [cell, cellEnd) it joins.
    struct Span {
        int first, end, cell, cellEnd;
        bool filler, vmergeFirst, vmerge;
    };
    std::vector<std::vector<Span>> spans;
    spans.resize(size_t(rows));
    bool lined = table->columns() == columns;
    int operations = 0;
    for (int r = 0; r < rows; ++r) {
        const RowLayout &row = level.layouts[size_t(r)];
        std::vector<Span> &out = spans[size_t(r)];
        int left = column(row.left);
        if (left > 0)
            out.push_back({ 0, left, 0, 0, true, false, false });
        for (int i = 0; i < int(row.cells.size()); ++i) {
            const CellDef &cell = row.cells[size_t(i)];
            const int right = column(cell.right);
            // \clmrg and cells of no width join the cell before them.
            if (!out.empty() && !out.back().filler && (cell.merge || right <= left)) {
                out.back().end = std::max(out.back().end, right);
                out.back().cellEnd = i + 1;
                left = std::max(left, right);
                continue;
            }
            if (right <= left)
                return false;
            out.push_back({ left, right, i, i + 1, false, cell.vmergeFirst, cell.vmerge });
            left = right;
        }
        if (left < columns)
            out.push_back(
                { left, columns, int(row.cells.size()), int(row.cells.size()), true, false, false });
        for (const Span &span : out)
            lined = lined && !span.filler && span.end - span.first == 1 && span.cellEnd - span.cell == 1
                && span.first == span.cell;
        operations += 2 * int(out.size());
    }
    // Each merge and split rebuilds the table's cell grid: a 300-row table laid out anew takes half a
    // second; past this a long table keeps the widths of its widest row.
    if (lined)
        return false;
    if (operations > 4 * kMaxMerges) {
        qCWarning(lcRtf) << "a table of" << rows
                         << "rows whose cells do not line up keeps its widest row's widths";
        return false;
    }

    // The read cells move behind the new columns and are merged back into them, spanning as their
    // edges say; the read columns, empty by then, go.
    const int read = table->columns();
    table->insertColumns(0, columns);
    for (int r = 0; r < rows; ++r) {
        for (const Span &span : spans[size_t(r)]) {
            // A row may define more cells than any row has read.
            const int cellEnd = std::min(span.cellEnd, read);
            const bool content = cellEnd > span.cell;
            const QTextTableCellFormat format = content
                ? table->cellAt(r, columns + span.cell).format().toTableCellFormat()
                : QTextTableCellFormat();
            const int through = content ? columns + cellEnd - 1 : span.end - 1;
            const QTextTableCell moved = table->cellAt(r, content ? columns + span.cell : span.first);
            const bool text = moved.firstPosition() != moved.lastPosition();
            const QTextBlock block = moved.firstCursorPosition().block();
            const QTextBlockFormat blockFormat = block.blockFormat();
            // Merging and splitting give the first paragraph of the cell after them the format of
            // the last cell they took in; it keeps its own.
            const bool after = through + 1 < table->columns();
            const QTextBlockFormat afterFormat = after
                ? table->cellAt(r, through + 1).firstCursorPosition().blockFormat()
                : QTextBlockFormat();
            if (through > span.first) {
                table->mergeCells(r, span.first, 1, through - span.first + 1);
                // Qt puts a space between the empty cell merged into and the text that joins it,
                // and an empty cell joins with none of its paragraph's formats (a tiny font sets
                // the height of a spacer row).
                QTextCursor first = table->cellAt(r, span.first).firstCursorPosition();
                first.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
                if (text && first.selectedText() == QLatin1String(" "))
                    first.removeSelectedText();
                first.clearSelection();
                first.setBlockFormat(blockFormat);
            }
            if (through >= span.end)
                table->splitCell(r, span.first, 1, span.end - span.first);
            if (after)
                table->cellAt(r, through + 1).firstCursorPosition().setBlockFormat(afterFormat);
            QTextTableCellFormat kept = format;
            if (span.filler)
                kept.setProperty(kFillerCellProperty, true);
            table->cellAt(r, span.first).setFormat(kept);
        }
    }
    table->removeColumns(columns, read);

    // Vertical merges join cells of the same columns.
    std::vector<std::pair<int, int>> open(size_t(columns), { -1, 0 }); // starting row, end column
    const auto close = [&](int first, int lastRow) {
        auto &[start, end] = open[size_t(first)];
        if (start >= 0 && lastRow > start)
            table->mergeCells(start, first, lastRow - start + 1, end - first);
        start = -1;
    };
    for (int r = 0; r < rows; ++r) {
        std::vector<bool> continued(size_t(columns), false);
        for (const Span &span : spans[size_t(r)]) {
            auto &[start, end] = open[size_t(span.first)];
            if (span.vmerge && start >= 0 && end == span.end) {
                continued[size_t(span.first)] = true;
                continue;
            }
            close(span.first, r - 1);
            if (span.vmergeFirst) {
                open[size_t(span.first)] = { r, span.end };
                continued[size_t(span.first)] = true;
            }
        }
        for (int c = 0; c < columns; ++c) {
            if (!continued[size_t(c)])
                close(c, r - 1);
        }
    }
    for (int c = 0; c < columns; ++c)
        close(c, rows - 1);

    level.widths.clear();
    for (int c = 0; c < columns; ++c)
        level.widths.push_back(edges[size_t(c) + 1] - edges[size_t(c)]);
    level.left = edges.front();
    return true;
}

void TableBuilder::closeInnermost()
{
    Level level = std::move(m_levels.back());
    m_levels.pop_back();
    QTextTable *table = level.table;
    if (level.rowOpen)
        applyRow(level, definition(int(m_levels.size()) + 1));
    for (int column = 0; column < int(level.verticalStart.size()); ++column)
        endVerticalMerge(level, column, level.row);

    QTextTableFormat format = table->format();
    const bool onGrid = layOutOnGrid(level);
    const int columns = table->columns();
    if (!level.widths.empty()) {
        QList<QTextLength> constraints;
        for (int i = 0; i < columns; ++i) {
            constraints.append(i < int(level.widths.size())
                    ? QTextLength(QTextLength::FixedLength, twipsToUnits(level.widths[size_t(i)]))
                    : QTextLength());
        }
        format.setColumnWidthConstraints(constraints);
    }
    if (level.gap >= 0)
        format.setCellPadding(twipsToUnits(level.gap));
    if (level.alignment != Qt::AlignLeft)
        format.setAlignment(level.alignment);
    // Word tables usually start a cell padding left of the margin (\trleft-108), so that the text
    // lines up with the paragraphs around them; the editor shows an indent only, the save keeps both.
    if (level.left != 0)
        format.setProperty(kTableLeftProperty, level.left);
    if (level.left > 0)
        format.setLeftMargin(twipsToUnits(level.left));
    table->setFormat(format);

    // A row that defines fewer cells than the table has columns ends in one wide cell.
    for (int row = 0; row < int(level.rowCells.size()) && !onGrid; ++row) {
        const int cells = level.rowCells[size_t(row)];
        if (cells > 0 && cells < columns)
            level.merges.push_back({ row, cells - 1, 1, columns - cells + 1 });
    }
    if (onGrid)
        level.merges.clear();
    if (level.merges.size() > size_t(kMaxMerges))
        level.merges.resize(size_t(kMaxMerges));
    for (const Merge &merge : level.merges)
        table->mergeCells(merge.row, merge.column, merge.rows, merge.columns);

    m_cursor.setPosition(table->lastPosition() + 1);
    m_builder.continueInCurrentBlock();
}

} // namespace rtf
