#include "terminationsignal.h"

#include "logcategories.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int pipeEnds[2] = { -1, -1 };

void onSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a request: nothing is lost by dropping this one.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &byte, 1);
    errno = saved;
}

} // namespace

TerminationSignal *TerminationSignal::install()
{
    static TerminationSignal *instance = new TerminationSignal;
    return instance;
}

TerminationSignal::TerminationSignal()
    : QObject(QCoreApplication::instance())
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pipeEnds) != 0) {
        qCWarning(lcUi) << "no pipe for SIGTERM; it will end the program without the close-down";
        return;
    }
    // Neither end may block: not the handler, and not the drain below.
    for (const int end : pipeEnds)
        ::fcntl(end, F_SETFL, O_NONBLOCK);
    m_notifier = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignal::onReadable);

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGTERM, &action, nullptr) != 0)
        qCWarning(lcUi) << "SIGTERM handler not installed";
}

void TerminationSignal::onReadable()
{
    char bytes[16];
    while (::read(pipeEnds[1], bytes, sizeof bytes) > 0) { }
    qCInfo(lcUi) << "SIGTERM: closing down";
    emit received();
}
