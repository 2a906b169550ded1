#include "listnumberpainter.h"

#include "listnumbers.h"
#include "visibleblocks.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>

#include <algorithm>

namespace printing {

namespace {

void paintNumber(QPainter &painter, const QTextBlock &block, QPaintDevice *device, const QColor &color)
{
    const QTextLayout *lines = block.layout();
    if (lines->lineCount() == 0)
        return;
    const QTextCharFormat format = block.charFormat();
    QFont font = format.font();
    if (device)
        font = QFont(font, device);
    // Whole-pixel metrics, as Qt places its own numbers.
    const QFontMetrics metrics(font);
    const QString text = rtf::listItemText(block);
    const Qt::LayoutDirection direction = block.textDirection();
    const QRectF first = lines->lineAt(0).naturalTextRect();
    // Qt starts from whole pixels.
    QPointF at = lines->position().toPoint() + first.topLeft().toPoint();
    if (direction == Qt::RightToLeft)
        at.rx() += first.width();
    const int space = metrics.horizontalAdvance(u' ');
    const qreal left
        = direction == Qt::LeftToRight ? at.x() - space - metrics.horizontalAdvance(text) : at.x() + space;

    QTextLayout number(text, font, device);
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(direction);
    number.setTextOption(option);
    number.beginLayout();
    QTextLine line = number.createLine();
    if (line.isValid())
        line.setLeadingIncluded(true);
    number.endLayout();
    painter.setPen(QPen(format.foreground().style() == Qt::NoBrush ? QBrush(color) : format.foreground(), 0));
    number.draw(&painter, QPointF(left, at.y()));
}

} // namespace

void paintListNumbers(
    QPainter &painter, const QTextDocument &document, const QRectF &clip, const QColor &color)
{
    QPaintDevice *device = document.documentLayout()->paintDevice();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    forEachBlockInClip(document, clip, 0, [&](const QTextBlock &block, const QRectF &bounds) {
        const QTextList *list = block.textList();
        if (list && rtf::drawsOwnNumbers(list->format()) && bounds.intersects(clip))
            paintNumber(painter, block, device, color);
    });
    painter.restore();
}

} // namespace printing
