#include "printlayout.h"

#include "borderpainter.h"
#include "listnumberpainter.h"
#include "rtfunits.h"
#include "tableaders.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>

namespace printing {

namespace {

constexpr qreal kUnitsPerInch = 1440.0 / rtf::kTwipsPerUnit;

} // namespace

std::unique_ptr<QTextDocument> layoutCopy(const QTextDocument &document, QPaintDevice &device)
{
    std::unique_ptr<QTextDocument> copy(document.clone());
    const qreal x = device.logicalDpiX() / kUnitsPerInch;
    const qreal y = device.logicalDpiY() / kUnitsPerInch;
    QTextCursor cursor(copy.get());
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setLeftMargin(format.leftMargin() * x);
        format.setRightMargin(format.rightMargin() * x);
        format.setTextIndent(format.textIndent() * x);
        format.setTopMargin(format.topMargin() * y);
        format.setBottomMargin(format.bottomMargin() * y);
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    copy->documentLayout()->setPaintDevice(&device);
    return copy;
}

int printPages(
    QTextDocument &document, QPrinter &printer, QPainter &painter, const QRectF &drawing, bool pageRange)
{
    const int pages = document.pageCount();
    int first = 1;
    int last = pages;
    if (pageRange && printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage();
        last = std::min(pages, printer.toPage() > 0 ? printer.toPage() : pages);
    }
    int printed = 0;
    for (int page = first; page <= last; ++page) {
        if (printed > 0 && !printer.newPage())
            break;
        painter.save();
        const QRectF view(0, (page - 1) * drawing.height(), drawing.width(), drawing.height());
        painter.translate(drawing.left(), drawing.top() - view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        // The layout draws every line that touches the clip, and a page's first line starts on the
        // edge of the page above. The painter's clip hides it there, but a PDF keeps hidden text
        // in its text layer, where search and copy would find the line twice.
        context.clip = view.adjusted(0, 1, 0, -1);
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        paintTabLeaders(painter, document, context.clip, Qt::black);
        paintListNumbers(painter, document, context.clip, Qt::black);
        // Word draws a paragraph's side borders out in the page margin.
        painter.setClipRect(view.adjusted(-drawing.left(), 0, drawing.left(), 0));
        paintParagraphBorders(painter, document, context.clip, Qt::black);
        painter.restore();
        ++printed;
    }
    return printed;
}

} // namespace printing
