#include "listnumberpainter.h"

#include "listnumbers.h"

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
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    const int first = std::max(0, layout->hitTest(clip.topLeft(), Qt::FuzzyHit));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (QTextBlock block = document.findBlock(first); block.isValid(); block = block.next()) {
        const QRectF bounds = layout->blockBoundingRect(block);
        if (bounds.top() > clip.bottom())
            break;
        const QTextList *list = block.textList();
        if (list && rtf::drawsOwnNumbers(list->format()) && bounds.intersects(clip))
            paintNumber(painter, block, layout->paintDevice(), color);
    }
    painter.restore();
}

} // namespace printing
