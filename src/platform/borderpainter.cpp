#include "borderpainter.h"

#include "paragraphborders.h"
#include "rtfunits.h"
#include "visibleblocks.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace printing {

namespace {

constexpr qreal kDefaultDpi = 96;

struct TextBox {
    qreal left = 0, top = 0, right = 0, bottom = 0;
};

// Where the paragraph's lines stand, from its left indent (not its first line's) to its right one.
TextBox textBox(const QTextBlock &block)
{
    const QTextLayout *layout = block.layout();
    TextBox box;
    if (!layout || layout->lineCount() == 0)
        return box;
    const QPointF origin = layout->position();
    const QTextLine first = layout->lineAt(0);
    const QTextLine last = layout->lineAt(layout->lineCount() - 1);
    const qreal indent = block.blockFormat().textIndent();
    box.left = origin.x() + first.x() - indent;
    box.right = origin.x() + first.x() + first.width();
    box.top = origin.y() + first.y();
    box.bottom = origin.y() + last.y() + last.height();
    return box;
}

// One border from `from` to `to` (a horizontal or vertical line); a double kind is two lines of the
// border's width a width apart either side of where one would run, `outward` pointing away from
// the text.
void drawLine(QPainter &painter, const rtf::BorderLine &line, QPointF from, QPointF to, QPointF outward,
    qreal scale, const QColor &color)
{
    const qreal width = std::max(rtf::twipsToUnits(line.width) * scale, 0.75 * scale);
    QPen pen(line.color.isValid() ? line.color : color);
    pen.setStyle(rtf::borderPenStyle(line.kind));
    pen.setCapStyle(Qt::FlatCap);
    if (rtf::isDoubleBorder(line.kind)) {
        pen.setWidthF(width);
        painter.setPen(pen);
        const QPointF gap = outward * width;
        painter.drawLine(QLineF(from - gap, to - gap));
        painter.drawLine(QLineF(from + gap, to + gap));
        return;
    }
    pen.setWidthF(width);
    painter.setPen(pen);
    painter.drawLine(QLineF(from, to));
}

} // namespace

void paintParagraphBorders(
    QPainter &painter, const QTextDocument &document, const QRectF &clip, const QColor &color)
{
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    const QPaintDevice *device = layout->paintDevice();
    const qreal scale = device ? device->logicalDpiY() / kDefaultDpi : 1;
    const auto units = [&](int twips) { return rtf::twipsToUnits(twips) * scale; };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // A box reaches above its paragraph by its space and width: look an inch past the clip.
    forEachBlockInClip(document, clip, units(1440), [&](const QTextBlock &block, const QRectF &) {
        const QTextBlockFormat format = block.blockFormat();
        if (!format.hasProperty(rtf::kParagraphBordersProperty) || block.layout()->lineCount() == 0)
            return;
        const TextBox text = textBox(block);
        const rtf::ParagraphBorders borders = rtf::paragraphBorders(format);
        const rtf::BorderLine &top = borders[rtf::BorderTop];
        const rtf::BorderLine &left = borders[rtf::BorderLeft];
        const rtf::BorderLine &bottom = borders[rtf::BorderBottom];
        const rtf::BorderLine &right = borders[rtf::BorderRight];
        const rtf::BorderLine &between = borders[rtf::BorderBetween];
        // A paragraph joined to the one above or below shares its box: the edge between them lies
        // half way across the gap, and carries the between-border.
        const QTextBlock previous = block.previous();
        const QTextBlock next = block.next();
        const bool joinedAbove = rtf::sharesBorders(previous, block);
        const bool joinedBelow = rtf::sharesBorders(block, next);
        const qreal y0 = joinedAbove ? (textBox(previous).bottom + text.top) / 2
                                     : text.top - units(top.space) - units(top.width) / 2;
        const qreal y1 = joinedBelow ? (text.bottom + textBox(next).top) / 2
                                     : text.bottom + units(bottom.space) + units(bottom.width) / 2;
        const qreal x0 = text.left - units(left.space) - units(left.width) / 2;
        const qreal x1 = text.right + units(right.space) + units(right.width) / 2;
        if (!QRectF(QPointF(x0, y0), QPointF(x1, y1)).intersects(clip))
            return;
        if (!joinedAbove && top.present())
            drawLine(painter, top, { x0, y0 }, { x1, y0 }, { 0, -1 }, scale, color);
        if (joinedAbove && between.present())
            drawLine(painter, between, { x0, y0 }, { x1, y0 }, { 0, -1 }, scale, color);
        if (!joinedBelow && bottom.present())
            drawLine(painter, bottom, { x0, y1 }, { x1, y1 }, { 0, 1 }, scale, color);
        if (left.present())
            drawLine(painter, left, { x0, y0 }, { x0, y1 }, { -1, 0 }, scale, color);
        if (right.present())
            drawLine(painter, right, { x1, y0 }, { x1, y1 }, { 1, 0 }, scale, color);
    });
    painter.restore();
}

} // namespace printing
