#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;
class QWidget;

// One running instance per user and program folder. A second start asks the first, through a local
// socket, to restore and raise its main window (and to open the file it was given, if any), and
// then ends before it touches the database.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The socket name: one per user and program folder (the folder is hashed, since socket names are
    // short and the folder may hold any character).
    static QString serverName(const QString &appFolder);
    // The name for this program's own folder.
    static QString defaultName();

    // True when a running instance accepted the request to come to the front (and to open file,
    // when one is given); false when none runs (a socket left behind by a crashed instance counts as
    // none).
    static bool activateRunning(const QString &name = defaultName(), const QString &file = QString());

    struct Claim {
        bool handedOver = false; // a running instance took the request: this start ends
        SingleInstance *instance = nullptr; // otherwise the server of this first instance, if any
    };
    // At start-up, before anything touches the database: asks a running instance to come to the
    // front, or else takes the name for this one. Both happen under a lock file, so that two starts
    // at the same moment cannot both find no one and the later take the name from the earlier (a
    // socket is only removed when nothing answers on it). The instance lives as long as the
    // application, or as owner when one is given.
    // A file given goes to the running instance with the request.
    static Claim claim(
        const QString &name = defaultName(), QObject *owner = nullptr, const QString &file = QString());

    // The window that later starts restore and raise; none is shown before it is set.
    void setMainWindow(QWidget *mainWindow);
    QString name() const;

    // A client that has not sent its request by then is dropped, so that idle connections cannot
    // pile up (each holds a file of this process).
    static constexpr int kIdleMs = 3000;

signals:
    // A later start asked this instance to come to the front (after the window was raised).
    void activationRequested();
    // A later start was given this file (an absolute path) to open.
    void openRequested(const QString &file);

private:
    SingleInstance(QObject *owner, QLocalServer *server);
    void onNewConnection();
    void bringToFront();

    QPointer<QWidget> m_mainWindow;
    QLocalServer *m_server = nullptr;
};
