#pragma once

#include <QColor>
#include <QRectF>

class QPainter;
class QTextDocument;

namespace printing {

// Qt lays tabs out but draws nothing in their gaps; this draws the dots, hyphens or lines of the
// tab stops that have a leader, over a document already drawn with painter (document coordinates,
// clip as the layout was drawn). Text without a colour of its own gets color.
void paintTabLeaders(
    QPainter &painter, const QTextDocument &document, const QRectF &clip, const QColor &color);

} // namespace printing
