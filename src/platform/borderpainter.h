#pragma once

#include <QColor>
#include <QRectF>

class QPainter;
class QTextDocument;

namespace printing {

// Qt has no paragraph borders; this draws the borders paragraphs keep in their format over a
// document already drawn with painter (document coordinates, clip as the layout was drawn), at
// their spacing outside the text as Word draws them. Paragraphs in a row with the same borders
// share one box, with their between-border inside it. Borders without a colour get color.
void paintParagraphBorders(
    QPainter &painter, const QTextDocument &document, const QRectF &clip, const QColor &color);

} // namespace printing
