#include "pagetexts.h"

#include <QTextDocument>
#include <QVariant>

namespace rtf {

namespace {
constexpr const char *kProperty = "zendrellPageTexts";
}

QList<PageText> pageTexts(const QTextDocument &document)
{
    return document.property(kProperty).value<QList<PageText>>();
}

void setPageTexts(QTextDocument &document, const QList<PageText> &texts)
{
    document.setProperty(kProperty, texts.isEmpty() ? QVariant() : QVariant::fromValue(texts));
}

} // namespace rtf
