#include "hiddentext.h"

#include <QTextCharFormat>

namespace rtf {

QTextCharFormat hiddenTextFormat(QTextCharFormat format, const QString &text)
{
    format.setObjectType(kHiddenTextObject);
    format.setProperty(kHiddenTextProperty, text);
    return format;
}

QString hiddenText(const QTextCharFormat &format)
{
    // Text typed after the object takes its format without its object kind: it is not hidden.
    if (format.objectType() != kHiddenTextObject)
        return {};
    return format.stringProperty(kHiddenTextProperty);
}

} // namespace rtf
