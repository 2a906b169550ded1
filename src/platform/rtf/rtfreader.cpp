#include "rtfreader.h"

#include <QTextCursor>
#include <QTextDocument>

// Placeholder until the real reader lands: keeps every caller building.
namespace rtf {

bool looksLikeRtf(QByteArrayView data)
{
    qsizetype i = 0;
    while (i < data.size() && QChar::isSpace(uchar(data[i])))
        ++i;
    return data.sliced(i).startsWith("{\\rtf");
}

ReadResult read(QByteArrayView data, QTextDocument &document)
{
    document.clear();
    QTextCursor cursor(&document);
    return insert(data, cursor);
}

ReadResult insert(QByteArrayView data, QTextCursor &cursor)
{
    if (!looksLikeRtf(data))
        return {};
    cursor.insertText(QString::fromLatin1(data.data(), data.size()));
    return {true, {}};
}

} // namespace rtf
