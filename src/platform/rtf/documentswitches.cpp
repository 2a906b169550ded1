#include "documentswitches.h"

#include <QTextDocument>
#include <QVariant>

namespace rtf {

namespace {
constexpr const char *kProperty = "zendrellDocumentSwitches";
}

QByteArrayList documentSwitches(const QTextDocument &document)
{
    return document.property(kProperty).value<QByteArrayList>();
}

void setDocumentSwitches(QTextDocument &document, const QByteArrayList &switches)
{
    document.setProperty(kProperty, switches.isEmpty() ? QVariant() : QVariant::fromValue(switches));
}

} // namespace rtf
