#include "printlayout.h"

#include "borderpainter.h"
#include "listnumberpainter.h"
#include "tableaders.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QScreen>

namespace printing {

namespace {

// Qt's resolution when no screen tells it.
constexpr int kEditorDpi = 96;

} // namespace

std::unique_ptr<QTextDocument> layoutCopy(const QTextDocument &document)
{
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->setDocumentMargin(0);
    return copy;
}

qreal deviceScale(const QPaintDevice &device)
{
    // A document without a paint device is laid out at the primary screen's resolution, as Qt
    // resolves its fonts and lengths then.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int layoutDpi = screen ? qRound(screen->logicalDotsPerInchX()) : kEditorDpi;
    return qreal(device.logicalDpiX()) / (layoutDpi > 0 ? layoutDpi : kEditorDpi);
}

int printPages(
    QTextDocument &document, QPrinter &printer, QPainter &painter, const QRectF &drawing, bool pageRange)
{
    const qreal scale = deviceScale(printer);
    const QSizeF pageSize = drawing.size() / scale;
    document.setPageSize(pageSize);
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
        const QRectF view(QPointF(0, (page - 1) * pageSize.height()), pageSize);
        painter.translate(drawing.topLeft());
        painter.scale(scale, scale);
        painter.translate(0, -view.top());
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
        const qreal margin = drawing.left() / scale;
        painter.setClipRect(view.adjusted(-margin, 0, margin, 0));
        paintParagraphBorders(painter, document, context.clip, Qt::black);
        painter.restore();
        ++printed;
    }
    return printed;
}

} // namespace printing
