#pragma once

#include <QString>
#include <QStringList>

class QTextDocument;

// Renders the body markup of a library form (data/README.md) into a document set in Times New
// Roman 12 points: one paragraph a line, a prefix for its alignment and indent, [b] [i] [u] for
// bold, italic and underline, tabs on half-inch stops or on the line's own {tabs: ...} stops, and
// "%%" signature blocks.
namespace formmarkup {

// The width the forms are laid out for: the default page, 8.5 inches wide with 1-inch margins.
constexpr double kTextWidthInches = 6.5;

// Renders body; a malformed line is left out and reported as "line N: ...", N counted from
// firstLine, the file's line number of the body's first line.
QStringList render(const QString &body, QTextDocument &document, int firstLine = 1);

} // namespace formmarkup
