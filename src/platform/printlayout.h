#pragma once

#include <QTextDocument>
#include <memory>

class QPainter;
class QPaintDevice;
class QPrinter;
class QRectF;

namespace printing {

// A copy of document to print, the document itself left as it is. The copy is laid out as the
// editor lays out its document, in the same units and with the same (screen) font metrics, and
// drawn on the page scaled by deviceScale: every line breaks and every tab stop falls where the
// editor shows it. Laid out on the printer's own resolution instead, the text takes the unhinted
// widths of its letters and the words drift from where the user placed them.
std::unique_ptr<QTextDocument> layoutCopy(const QTextDocument &document);

// Device pixels of device per unit of a copy's layout.
qreal deviceScale(const QPaintDevice &device);

// Pages a copy from layoutCopy into drawing (device pixels from the painter's origin) and draws
// page after page there: every page, or with pageRange the pages the print dialog chose. Returns
// the pages printed.
int printPages(QTextDocument &document, QPrinter &printer, QPainter &painter, const QRectF &drawing,
    bool pageRange = false);

} // namespace printing
