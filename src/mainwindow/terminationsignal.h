#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM (the desktop logging out, kill) reaches the program as a Qt signal on the user-interface
// thread, so that it can go through the close-down like the close box: the database closed, and a
// question about unsaved work. The handler only writes a byte to a pipe (nothing else is safe in
// a signal handler); the pipe's notifier emits received().
class TerminationSignal : public QObject {
    Q_OBJECT
public:
    // Installs the handler once; later calls return the same object.
    static TerminationSignal *install();

signals:
    void received();

private:
    TerminationSignal();
    void onReadable();

    QSocketNotifier *m_notifier = nullptr;
};
