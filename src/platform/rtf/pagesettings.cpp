#include "pagesettings.h"

#include <QTextDocument>
#include <QVariant>

namespace rtf {

namespace {
constexpr const char *kProperty = "zendrellPageSettings";
}

PageSettings pageSettings(const QTextDocument &document)
{
    const QVariantList values = document.property(kProperty).toList();
    if (values.size() != 6)
        return {};
    return { values[0].toInt(), values[1].toInt(), values[2].toInt(), values[3].toInt(), values[4].toInt(),
        values[5].toInt() };
}

void setPageSettings(QTextDocument &document, const PageSettings &s)
{
    if (s.isEmpty()) {
        document.setProperty(kProperty, QVariant());
        return;
    }
    document.setProperty(kProperty,
        QVariantList {
            s.paperWidth, s.paperHeight, s.marginLeft, s.marginRight, s.marginTop, s.marginBottom });
}

} // namespace rtf
