#pragma once

#include "rtfcontrolwords.h"

#include <QHash>
#include <QTextTableCellFormat>

#include <QColor>

#include <array>
#include <optional>
#include <vector>

class QTextCursor;
class QTextTable;

namespace rtf {

class DocumentBuilder;

// Deeper nesting is read as the deepest level; Word itself stops far below this.
constexpr int kMaxTableDepth = 8;

// Builds QTextTables from RTF rows. The row definition (\trowd ... \cellx) is collected per nesting
// level and applied when its row ends (\row, \nestrow), as Word puts it before the row's text and
// nested tables put it after. Cells, rows and whole tables are opened by the first content that
// needs them, so a table's end leaves no empty row or cell behind.
class TableBuilder {
public:
    // colors: the document's colour table, which cell shading names by index.
    TableBuilder(
        QTextCursor &cursor, DocumentBuilder &builder, const std::vector<std::optional<QColor>> &colors);

    // A word of a row definition; false when the word is not one.
    bool rowWord(Word word, int param, bool hasParam, int depth);

    int depth() const { return int(m_levels.size()); }
    // True when the cursor is in a cell that takes content at this nesting depth (0: outside).
    bool ready(int depth) const;
    // True while the innermost table's row has not ended.
    bool rowOpen() const { return !m_levels.empty() && m_levels.back().rowOpen; }
    // Closes deeper tables and opens rows, cells and tables until the content goes at this depth.
    void enter(int depth);
    // The cell's last paragraph has ended; content that follows goes to the next cell.
    void endCell(int depth);
    // False when no table is open at that depth.
    bool endRow(int depth);
    // Exchanges the open tables and row definitions with other's (a header's, read in between).
    void swap(TableBuilder &other) noexcept;

private:
    struct CellDef {
        int right = 0;
        std::array<qint16, 4> borders { 0, 0, 0, 0 }; // top, left, bottom, right: width in twips, 0 none
        std::array<quint8, 4> kinds { 0, 0, 0, 0 }; // the line kind of each side (paragraphborders.h)
        bool mergeFirst = false, merge = false, vmergeFirst = false, vmerge = false;
        int background = -1, pattern = -1, shading = -1; // \clcbpat, \clcfpat; \clshdng in 1/100 %
        // top, left, bottom, right: twips, -1 none; a unit of 0 says to ignore the value
        std::array<qint16, 4> padding { -1, -1, -1, -1 };
        std::array<qint8, 4> paddingUnit { -1, -1, -1, -1 };
        bool hasFormat() const
        {
            return borders != std::array<qint16, 4> { 0, 0, 0, 0 } || background >= 0 || pattern >= 0
                || shading > 0 || padding != std::array<qint16, 4> { -1, -1, -1, -1 };
        }
    };
    struct RowDef {
        std::vector<CellDef> cells;
        CellDef pending;
        int side = -1; // the side the border words describe
        qint16 sideWidth = 0; // a \brdrw that came before its side's line style
        int height = 0; // \trrh
        int gap = -1;
        int left = 0; // \trleft: where the first cell starts
        std::array<qint16, 4> padding { -1, -1, -1, -1 }; // \trpadd*: for cells without their own
        Qt::Alignment alignment = Qt::AlignLeft;
    };
    struct Merge {
        int row, column, rows, columns;
    };
    // A row's own cell edges, kept to lay the table out on the columns of all rows' edges.
    struct RowLayout {
        int left = 0;
        int read = 0; // cells the row's text filled
        std::vector<CellDef> cells;
    };
    struct Level {
        QTextTable *table = nullptr;
        int row = 0;
        int column = 0;
        bool rowOpen = true;
        bool inCell = true;
        std::vector<int> widths; // twips, from the row with the most cells
        std::vector<int> rowCells; // cells each row defines
        std::vector<int> verticalStart; // per column, the row a vertical merge began in, or -1
        std::vector<Merge> merges;
        std::vector<RowLayout> layouts;
        int gap = -1;
        int left = 0; // \trleft of the row that gave the widths
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    RowDef &definition(int depth);
    void openTable();
    void prepareCell(Level &level);
    void closeInnermost();
    void applyRow(Level &level, const RowDef &row);
    void endVerticalMerge(Level &level, int column, int lastRow);
    bool layOutOnGrid(Level &level);
    QTextTableCellFormat cellFormat(const CellDef &cell);
    std::optional<QColor> shade(const CellDef &cell) const;

    QTextCursor &m_cursor;
    DocumentBuilder &m_builder;
    std::vector<Level> m_levels;
    std::array<RowDef, kMaxTableDepth> m_definitions;
    const std::vector<std::optional<QColor>> &m_colors;
    QHash<QByteArray, QTextTableCellFormat> m_cellFormats;
};

} // namespace rtf
