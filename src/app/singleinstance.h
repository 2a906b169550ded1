#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;
class QWidget;

// One running instance per user and program folder. A second start asks the first, through a local
// socket, to restore and raise its main window, and then ends before it touches the database.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The socket name: one per user and program folder (the folder is hashed, since socket names are
    // short and the folder may hold any character).
    static QString serverName(const QString &appFolder);
    // The name for this program's own folder.
    static QString defaultName();

    // True when a running instance accepted the request to come to the front; false when none runs
    // (a socket left behind by a crashed instance counts as none).
    static bool activateRunning(const QString &name = defaultName());

    // For the first instance: answers later starts by restoring and raising mainWindow. The server
    // lives as long as mainWindow. Null when the name could not be taken.
    static SingleInstance *listen(QWidget *mainWindow, const QString &name = defaultName());

    QString name() const;

signals:
    // A later start asked this instance to come to the front (after the window was raised).
    void activationRequested();

private:
    SingleInstance(QWidget *mainWindow, QLocalServer *server);
    void onNewConnection();
    void bringToFront();

    QPointer<QWidget> m_mainWindow;
    QLocalServer *m_server = nullptr;
};
