#include "documentswitches.h"

#include <QTextDocument>
#include <QVariant>

namespace rtf {

namespace {
constexpr const char *kProperty = "zendrellDocumentSwitches";
}

QByteArrayList documentSwitches(const QTextDocument &document)
{
    const QVariant switches = document.property(kProperty);
    if (!switches.isValid())
        return { QByteArrayLiteral("widowctrl") };
    return switches.value<QByteArrayList>();
}

void setDocumentSwitches(QTextDocument &document, const QByteArrayList &switches)
{
    document.setProperty(kProperty, QVariant::fromValue(switches));
}

void forgetDocumentSwitches(QTextDocument &document)
{
    document.setProperty(kProperty, QVariant());
}

QByteArrayView switchName(QByteArrayView word)
{
    qsizetype end = word.size();
    while (end > 0 && (QChar::isDigit(uchar(word[end - 1])) || word[end - 1] == '-'))
        --end;
    return word.first(end);
}

} // namespace rtf
