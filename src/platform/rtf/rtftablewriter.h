#pragma once

#include <QByteArray>

#include <functional>
#include <vector>

class QColor;
class QTextTable;

namespace rtf {

// The RTF row definition (\trowd ... \cellx) of one row of a table: its cells' right edges, borders,
// shading, margins and merges. Columns without a fixed width share what the fixed ones leave of
// textWidth (twips). colorIndex gives a colour's index in the document's colour table.
// The columns where the cells written for a row start: one cell for each span of merged columns,
// none for the empty room beside a row that starts later or ends sooner than the others.
std::vector<int> rowCells(const QTextTable &table, int row);

QByteArray rowDefinition(
    const QTextTable &table, int row, int textWidth, const std::function<int(const QColor &)> &colorIndex);

} // namespace rtf
