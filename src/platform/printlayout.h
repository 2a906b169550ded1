#pragma once

#include <QTextDocument>
#include <memory>

class QPainter;
class QPaintDevice;
class QPrinter;
class QRectF;

namespace printing {

// A copy of document laid out on device (a printer), the document itself left as it is.
// QTextDocumentLayout takes fonts, tab stops, list indents and frame margins to the device's
// resolution but keeps paragraph margins and first-line indents in layout units; the copy has them
// scaled too, or on a 1200-dpi printer every indent shrinks to a twelfth of its width.
std::unique_ptr<QTextDocument> layoutCopy(const QTextDocument &document, QPaintDevice &device);

// Draws a copy from layoutCopy, its page size set, page after page into drawing (device pixels
// from the painter's origin): every page, or with pageRange the pages the print dialog chose.
// Returns the pages printed.
int printPages(QTextDocument &document, QPrinter &printer, QPainter &painter, const QRectF &drawing,
    bool pageRange = false);

} // namespace printing
