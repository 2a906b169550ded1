#pragma once

#include <QColor>
#include <QRectF>

class QPainter;
class QTextDocument;

namespace printing {

// Draws the numbers of lists Qt cannot number itself (a list starting past 1 before Qt 6.6), where
// and as Qt draws a list's numbers: right before the first line's text, a space apart, in the
// paragraph's font, over a document already drawn with painter (document coordinates). Text
// without a colour of its own gets color.
void paintListNumbers(
    QPainter &painter, const QTextDocument &document, const QRectF &clip, const QColor &color);

} // namespace printing
