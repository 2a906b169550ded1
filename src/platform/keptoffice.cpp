#include "keptoffice.h"

#include "logcategories.h"
#include "officeconverter.h"

#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace office {

namespace {

// $1 the error log, then the office's command. The office runs in the background while one
// watcher waits for the end of the pipe on fd 3 (this program's end, whatever its kind) and the
// shell waits for the office's own end; either ends the whole process group, the shell with it.
constexpr char kSessionScript[] = "errors=$1; shift\n"
                                  "exec 3<&0 </dev/null\n"
                                  "\"$@\" 3<&- >/dev/null 2>>\"$errors\" &\n"
                                  "office=$!\n"
                                  "{ read -r _ <&3; kill -KILL 0; } &\n"
                                  "wait $office\n"
                                  "kill -KILL 0\n";

} // namespace

KeptOffice::KeptOffice()
{
    // Made first, so that the folder the office reads and writes in goes after the office.
    handOverFolder();
}

KeptOffice &KeptOffice::instance()
{
    static KeptOffice office;
    return office;
}

KeptOffice::~KeptOffice()
{
    end();
}

bool KeptOffice::running()
{
    if (m_shell <= 0)
        return false;
    if (::waitpid(m_shell, nullptr, WNOHANG) == 0)
        return true;
    qCWarning(lcOffice, "the LibreOffice kept for conversions has ended; it starts again when needed");
    m_shell = 0;
    end();
    return false;
}

bool KeptOffice::ensureRunning(const QString &program, const QString &profileUrl)
{
    if (running() && program == m_program && profileUrl == m_profileUrl)
        return true;
    end();
    const QString folder = handOverFolder();
    if (folder.isEmpty())
        return false;
    // An office with no document open ends after the first conversion handed to it; this empty
    // one keeps it open, hidden, for the whole run.
    const QString keepOpen = folder + QStringLiteral("/office-session.txt");
    QFile placeholder(keepOpen);
    if (!placeholder.exists() && !placeholder.open(QIODevice::WriteOnly))
        return false;
    placeholder.close();
    // LibreOffice's lock of the document it opened; a killed office leaves its own behind.
    m_openedMark = folder + QStringLiteral("/.~lock.office-session.txt#");
    QFile::remove(m_openedMark);
    m_errorLog = folder + QStringLiteral("/office-errors.txt");

    const std::vector<QByteArray> arguments { "/bin/sh", "-c", kSessionScript, "sh",
        QFile::encodeName(m_errorLog), QFile::encodeName(program), "--headless", "--norestore", "--nologo",
        "-env:UserInstallation=" + profileUrl.toUtf8(), QFile::encodeName(keepOpen) };
    std::vector<char *> argv;
    argv.reserve(arguments.size() + 1);
    for (const QByteArray &argument : arguments)
        argv.push_back(const_cast<char *>(argument.constData()));
    argv.push_back(nullptr);

    // Only this process holds the writing end: no child of the program inherits it.
    int lifeline[2];
    if (::pipe2(lifeline, O_CLOEXEC) != 0)
        return false;
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec.
        ::setpgid(0, 0);
        ::dup2(lifeline[0], STDIN_FILENO);
        ::execv("/bin/sh", argv.data());
        ::_exit(127);
    }
    ::close(lifeline[0]);
    if (pid < 0) {
        ::close(lifeline[1]);
        qCWarning(lcOffice, "LibreOffice could not be started for the conversions");
        return false;
    }
    ::setpgid(pid, pid);
    m_shell = pid;
    m_lifeline = lifeline[1];
    m_program = program;
    m_profileUrl = profileUrl;
    return true;
}

bool KeptOffice::ready() const
{
    return m_shell > 0 && QFileInfo::exists(m_openedMark);
}

void KeptOffice::end()
{
    if (m_shell > 0) {
        ::kill(-m_shell, SIGKILL);
        ::waitpid(m_shell, nullptr, 0);
        m_shell = 0;
    }
    if (m_lifeline >= 0) {
        ::close(m_lifeline);
        m_lifeline = -1;
    }
}

} // namespace office
