#include "tableaders.h"

#include "tabstops.h"
#include "visibleblocks.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace printing {

namespace {

constexpr qreal kDefaultDpi = 96;

QChar leaderChar(rtf::TabLeader leader)
{
    switch (leader) {
    case rtf::TabLeader::MiddleDots:
        return QChar(0x00B7);
    case rtf::TabLeader::Hyphens:
        return QChar(u'-');
    case rtf::TabLeader::Equals:
        return QChar(u'=');
    default:
        return QChar(u'.');
    }
}

// One gap from `from` to `to` on the baseline, in the font and colour of its tab character.
void paintLeader(QPainter &painter, rtf::TabLeader leader, const QTextCharFormat &format, qreal from,
    qreal to, qreal baseline, const QColor &color)
{
    const QFont font(format.font(), painter.device());
    const QFontMetricsF metrics(font, painter.device());
    painter.setPen(format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : color);
    if (leader == rtf::TabLeader::Underline || leader == rtf::TabLeader::ThickLine) {
        const qreal width = metrics.lineWidth() * (leader == rtf::TabLeader::ThickLine ? 2 : 1);
        const qreal y = baseline + metrics.underlinePos();
        painter.fillRect(QRectF(from, y - width / 2, to - from, width), painter.pen().color());
        return;
    }
    const QChar c = leaderChar(leader);
    const qreal advance = metrics.horizontalAdvance(c);
    if (advance <= 0)
        return;
    // A little room at both ends, the dots flush with the stop as Word sets them.
    const int count = int(std::floor((to - from - advance) / advance));
    if (count <= 0)
        return;
    painter.setFont(font);
    painter.drawText(QPointF(to - advance / 2 - count * advance, baseline), QString(count, c));
}

} // namespace

void paintTabLeaders(
    QPainter &painter, const QTextDocument &document, const QRectF &clip, const QColor &color)
{
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    const QPaintDevice *device = layout->paintDevice();
    // Qt takes tab stops to the resolution of the device the document is laid out for.
    const qreal scale = device ? device->logicalDpiY() / kDefaultDpi : 1;
    painter.save();
    forEachBlockInClip(document, clip, 0, [&](const QTextBlock &block, const QRectF &bounds) {
        const QTextBlockFormat format = block.blockFormat();
        if (!rtf::hasTabLeaders(format) || !bounds.intersects(clip))
            return;
        const QList<rtf::TabStop> stops = rtf::tabStops(format);
        const QString text = block.text();
        const QTextLayout *lines = block.layout();
        const QPointF origin = lines->position();
        for (qsizetype i = text.indexOf(u'\t'); i >= 0; i = text.indexOf(u'\t', i + 1)) {
            const QTextLine line = lines->lineForTextPosition(int(i));
            if (!line.isValid())
                continue;
            const qreal from = line.cursorToX(int(i));
            const qreal to = line.cursorToX(int(i) + 1);
            // The stop a tab reaches is the first one past where it starts.
            const auto stop = std::find_if(stops.begin(), stops.end(),
                [&](const rtf::TabStop &s) { return s.position * scale > from - line.x() + 0.5; });
            if (stop == stops.end() || stop->leader == rtf::TabLeader::None || to - from < 1)
                continue;
            QTextCursor at(block);
            at.setPosition(block.position() + int(i) + 1);
            paintLeader(painter, stop->leader, at.charFormat(), origin.x() + from, origin.x() + to,
                origin.y() + line.y() + line.ascent(), color);
        }
    });
    painter.restore();
}

} // namespace printing
