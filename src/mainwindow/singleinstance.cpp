#include "singleinstance.h"

#include "logcategories.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

namespace {
const QByteArray kRequest = QByteArrayLiteral("activate\n");
// "open " and the file's absolute path, UTF-8 in base64 (a path may hold any byte but NUL, a line
// break included).
const QByteArray kOpenRequest = QByteArrayLiteral("open ");
constexpr qint64 kMaxRequest = 16384;
const QByteArray kReply = QByteArrayLiteral("ok\n");
constexpr int kConnectMs = 1000;
constexpr int kReplyMs = 3000;
constexpr int kMaxSocketPath = 100;
// Longer than any hand-over takes, even on a loaded machine.
constexpr int kLockMs = 10000;
} // namespace

QString SingleInstance::serverName(const QString &appFolder)
{
    const QByteArray folder = QDir::cleanPath(QDir(appFolder).absolutePath()).toUtf8();
    const QString hash
        = QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(16));
    // The user's private runtime folder keeps other users from taking the name first; a socket
    // path must stay within the 108 bytes of a Unix socket address.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    QString path = runtime + QStringLiteral("/zendrell-") + hash;
    if (!runtime.isEmpty() && path.toUtf8().size() < kMaxSocketPath)
        return path;
    return QStringLiteral("zendrell-%1-%2").arg(::getuid()).arg(hash);
}

QString SingleInstance::defaultName()
{
    return serverName(QCoreApplication::applicationDirPath());
}

bool SingleInstance::activateRunning(const QString &name, const QString &file)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kConnectMs))
        return false;
    socket.write(file.isEmpty()
            ? kRequest
            : kOpenRequest + QFileInfo(file).absoluteFilePath().toUtf8().toBase64() + '\n');
    if (!socket.waitForBytesWritten(kConnectMs))
        return false;
    // The reply tells that the request was taken; a running instance that is too busy to answer
    // still holds the database, so this one ends all the same.
    while (socket.bytesAvailable() < kReply.size() && socket.waitForReadyRead(kReplyMs)) { }
    return true;
}

SingleInstance::Claim SingleInstance::claim(const QString &name, QObject *owner, const QString &file)
{
    const QString lockPath = name.contains(QLatin1Char('/'))
        ? name + QStringLiteral(".lock")
        : QDir::temp().filePath(name + QStringLiteral(".lock"));
    QLockFile lock(lockPath);
    // Held only for the hand-over or the claim; a lock left by a process that died is taken over.
    if (!lock.tryLock(kLockMs))
        qCWarning(lcUi) << "the start-up lock" << lockPath << "could not be taken; going on without it";
    if (activateRunning(name, file))
        return { true, nullptr };

    auto *server = new QLocalServer;
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name)) {
        // A socket file left by an instance that crashed: nothing answered on it just now, and the
        // lock keeps any other start from taking the name meanwhile.
        if (server->serverError() != QAbstractSocket::AddressInUseError || !QLocalServer::removeServer(name)
            || !server->listen(name)) {
            qCWarning(lcUi) << "cannot listen on" << name << ":" << server->errorString();
            delete server;
            return {};
        }
    }
    return { false, new SingleInstance(owner ? owner : QCoreApplication::instance(), server) };
}

SingleInstance::SingleInstance(QObject *owner, QLocalServer *server)
    : QObject(owner)
    , m_server(server)
{
    m_server->setParent(this);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
}

void SingleInstance::setMainWindow(QWidget *mainWindow)
{
    m_mainWindow = mainWindow;
}

QString SingleInstance::name() const
{
    return m_server->serverName();
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto *idle = new QTimer(socket);
        idle->setSingleShot(true);
        connect(idle, &QTimer::timeout, socket, [socket] {
            qCInfo(lcUi) << "dropping a client that sent no request";
            socket->abort();
            socket->deleteLater();
        });
        idle->start(kIdleMs);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, idle] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kMaxRequest)
                    socket->abort();
                return;
            }
            const QByteArray line = socket->readLine(kMaxRequest);
            idle->stop();
            QString file;
            if (line.startsWith(kOpenRequest) && line.endsWith('\n')) {
                const auto decoded = QByteArray::fromBase64Encoding(
                    line.mid(kOpenRequest.size()).chopped(1), QByteArray::AbortOnBase64DecodingErrors);
                file = decoded ? QString::fromUtf8(*decoded) : QString();
                if (file.isEmpty() || !QDir::isAbsolutePath(file)) {
                    socket->disconnectFromServer();
                    return;
                }
            } else if (line != kRequest) {
                socket->disconnectFromServer();
                return;
            }
            bringToFront();
            socket->write(kReply);
            socket->flush();
            // Once the reply has gone, the connection has served.
            socket->disconnectFromServer();
            emit activationRequested();
            if (!file.isEmpty())
                emit openRequested(file);
        });
    }
}

void SingleInstance::bringToFront()
{
    // Before the splash has shown the main window there is nothing to raise; the splash shows it.
    if (!m_mainWindow || !m_mainWindow->isVisible())
        return;
    m_mainWindow->setWindowState(m_mainWindow->windowState() & ~Qt::WindowMinimized);
    m_mainWindow->show();
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
}
