#include "pagetexts.h"

#include <QTextDocument>
#include <QVariant>

namespace rtf {

namespace {
constexpr const char *kProperty = "zendrellPageTexts";
constexpr const char *kPlacementProperty = "zendrellPageTextPlacement";
} // namespace

QList<PageText> pageTexts(const QTextDocument &document)
{
    return document.property(kProperty).value<QList<PageText>>();
}

void setPageTexts(QTextDocument &document, const QList<PageText> &texts)
{
    document.setProperty(kProperty, texts.isEmpty() ? QVariant() : QVariant::fromValue(texts));
}

PageTextPlacement pageTextPlacement(const QTextDocument &document)
{
    return document.property(kPlacementProperty).value<PageTextPlacement>();
}

void setPageTextPlacement(QTextDocument &document, const PageTextPlacement &placement)
{
    document.setProperty(
        kPlacementProperty, placement == PageTextPlacement() ? QVariant() : QVariant::fromValue(placement));
}

} // namespace rtf
