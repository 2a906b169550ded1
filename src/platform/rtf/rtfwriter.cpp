#include "rtfwriter.h"

#include <QTextDocument>
#include <QTextDocumentFragment>

// Placeholder until the real writer lands: keeps every caller building.
namespace rtf {

QByteArray write(const QTextDocument &document)
{
    return "{\\rtf1\\ansi " + document.toPlainText().toLatin1() + "}";
}

QByteArray writeFragment(const QTextDocumentFragment &fragment)
{
    return "{\\rtf1\\ansi " + fragment.toPlainText().toLatin1() + "}";
}

} // namespace rtf
