#pragma once

#include <QByteArray>

class QTextTable;

namespace rtf {

// The RTF row definition (\trowd ... \cellx) of one row of a table: its cells' right edges, borders
// and merges. Columns without a fixed width share what the fixed ones leave of textWidth (twips).
QByteArray rowDefinition(const QTextTable &table, int row, int textWidth);

} // namespace rtf
