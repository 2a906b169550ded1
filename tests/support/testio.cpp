#include "testio.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>

namespace testio {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

void putRtf(const QByteArray &rtf)
{
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("text/rtf"), rtf);
    QGuiApplication::clipboard()->setMimeData(mime);
}

QByteArray clipboardRtf()
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    return mime ? mime->data(QStringLiteral("text/rtf")) : QByteArray();
}

} // namespace testio
