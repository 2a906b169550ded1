#pragma once

#include <QAbstractTextDocumentLayout>
#include <QRectF>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace printing {

// Calls visit(block, bounds) for each block of document from the one at the top of clip to the
// last that starts before clip's bottom plus reach (room for what is drawn below a block's own
// rectangle); bounds is the block's rectangle in document coordinates. What is drawn over the
// text walks only what the clip exposes, so long documents cost no more to paint.
template <typename Visit>
void forEachBlockInClip(const QTextDocument &document, const QRectF &clip, qreal reach, Visit &&visit)
{
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    const int first = std::max(0, layout->hitTest(clip.topLeft(), Qt::FuzzyHit));
    for (QTextBlock block = document.findBlock(first); block.isValid(); block = block.next()) {
        const QRectF bounds = layout->blockBoundingRect(block);
        if (bounds.top() > clip.bottom() + reach)
            break;
        visit(block, bounds);
    }
}

} // namespace printing
