#pragma once

#include <QString>

class QTextDocument;

// Renders the body markup of a library form (data/README.md) into a document set in Times New
// Roman 12 points: one paragraph a line, a prefix for its alignment and indent, [b] [i] [u] for
// bold, italic and underline, tabs on half-inch stops.
namespace formmarkup {

void render(const QString &body, QTextDocument &document);

} // namespace formmarkup
