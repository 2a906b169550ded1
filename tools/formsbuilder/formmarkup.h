#pragma once

#include <QString>
#include <QStringList>

class QTextDocument;

// Renders the body markup of a library form (data/README.md) into a document set in Times New
// Roman, 12 points (14 for a court paper): one paragraph a line, a prefix for its alignment and indent, [b]
// [i] [u] for bold, italic and underline, tabs on half-inch stops or on the line's own {tabs: ...} stops, and
// "%%" signature blocks.
namespace formmarkup {

// The page a form is laid out for: its text width and type size.
struct Layout {
    double textWidthInches;
    double pointSize;
};

// Most forms: the default page, 8.5 inches wide with 1-inch margins, in 12 points.
constexpr Layout kDefaultLayout { 6.5, 12 };
// Papers filed in court (the Efficient Use of Paper Rule): 14 points on 8.5 x 13-inch paper with
// a 1.5-inch left and a 1-inch right margin.
constexpr Layout kCourtLayout { 6.0, 14 };
constexpr double kTextWidthInches = kDefaultLayout.textWidthInches;

// Renders body; a malformed line is left out and reported as "line N: ...", N counted from
// firstLine, the file's line number of the body's first line.
QStringList render(
    const QString &body, QTextDocument &document, int firstLine = 1, const Layout &layout = kDefaultLayout);

} // namespace formmarkup
