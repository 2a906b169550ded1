#include "notestyle.h"

#include "rtfbuffer.h"

#include <QTextDocument>
#include <QVariant>

#include <algorithm>

namespace rtf {

namespace {
constexpr const char *kProperty = "zendrellNoteStyle";
}

bool isNoteStyleName(QByteArrayView name)
{
    const QByteArray trimmed = name.trimmed().toByteArray().toLower();
    return trimmed == "footnote" || trimmed == "footnote text";
}

bool isNoteStyleWord(QByteArrayView word)
{
    static constexpr QByteArrayView words[]
        = { "li", "ri", "lin", "rin", "fi", "sb", "sa", "sl", "slmult", "fs", "ql", "qr", "qc", "qj" };
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

QByteArray noteStyle(const QTextDocument &document)
{
    return document.property(kProperty).toByteArray();
}

void setNoteStyle(QTextDocument &document, const QByteArray &style)
{
    document.setProperty(kProperty, style.isEmpty() ? QVariant() : QVariant(style));
}

void writeNoteStyleSheet(RtfBuffer &out, const QTextDocument &document)
{
    const QByteArray style = noteStyle(document);
    if (style.isEmpty())
        return;
    out.raw("{\\stylesheet{");
    out.raw(style);
    out.raw(";}}");
    out.newLine();
}

} // namespace rtf
