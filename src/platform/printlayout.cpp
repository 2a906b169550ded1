#include "printlayout.h"

#include "rtfunits.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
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

} // namespace printing
