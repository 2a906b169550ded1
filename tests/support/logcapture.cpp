#include "logcapture.h"

#include <QMutex>

namespace {

QMutex mutex;
QStringList captured;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtWarningMsg)
        return;
    const QMutexLocker lock(&mutex);
    captured.append(
        QString::fromUtf8(context.category ? context.category : "default") + QStringLiteral(": ") + message);
}

} // namespace

LogCapture::LogCapture()
{
    const QMutexLocker lock(&mutex);
    captured.clear();
    m_previous = qInstallMessageHandler(collect);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
}

QStringList LogCapture::warnings() const
{
    const QMutexLocker lock(&mutex);
    return captured;
}

QStringList LogCapture::warnings(const char *category) const
{
    const QString prefix = QString::fromUtf8(category) + QStringLiteral(": ");
    QStringList result;
    for (const QString &warning : warnings()) {
        if (warning.startsWith(prefix))
            result.append(warning.mid(prefix.size()));
    }
    return result;
}
