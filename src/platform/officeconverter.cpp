#include "officeconverter.h"

#include "dialogseam.h"
#include "inputblocker.h"
#include "keptoffice.h"
#include "logcategories.h"
#include "safesave.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <csignal>
#include <memory>
#include <unistd.h>

namespace office {

namespace {

// Profiles a program may hold at once; more instances than this share the last one.
constexpr int kProfileSlots = 32;
// How long a Writer that was handed a document is watched for failing to start.
constexpr int kWriterStartCheckMs = 3000;
constexpr int kWriterPollMs = 50;
constexpr qsizetype kMaxReportLength = 200;

// The last line of LibreOffice's error output that says something: its start-up chatter about Java
// says nothing about the document.
QString lastMeaningfulLine(const QByteArray &errors)
{
    const QList<QByteArray> lines = errors.split('\n');
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QString text = QString::fromLocal8Bit(line->trimmed());
        if (text.isEmpty() || text.contains(QLatin1String("javaldx"))
            || text.startsWith(QLatin1String("Warning"), Qt::CaseInsensitive))
            continue;
        return text.left(kMaxReportLength);
    }
    return {};
}

// What the kept office said since a conversion was handed to it.
QString newErrors(const QString &log, qint64 from)
{
    QFile file(log);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(from))
        return {};
    return lastMeaningfulLine(file.readAll());
}

void killGroup(qint64 pid)
{
    // soffice is a script whose launcher forks the office itself: the run has a process group of
    // its own, and all of it goes.
    if (pid > 0)
        ::kill(-pid_t(pid), SIGKILL);
}

// Copies a warmed-up profile into a new one, leaving out the lock of the office that made it.
void copyProfile(const QString &from, const QString &to)
{
    QDirIterator it(
        from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        const QString target = to + u'/' + QDir(from).relativeFilePath(entry.filePath());
        if (entry.isDir())
            QDir().mkpath(target);
        else if (entry.fileName() != QLatin1String(".lock") && !QFile::copy(entry.filePath(), target))
            qCWarning(lcOffice, "a file of the profile template could not be copied");
    }
}

QString &profileTemplate()
{
    static QString folder;
    return folder;
}

// The profile this process holds: a numbered folder claimed through its lock file, which the
// process keeps until it ends. A lock whose process is gone is taken over; locks never go stale
// by age, since a long run still holds its profile.
struct ProfileClaim {
    QString base;
    QString folder;
    std::unique_ptr<QLockFile> lock;
};

const ProfileClaim &claimProfile()
{
    static ProfileClaim claim;
    const QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
        + QStringLiteral("/office-profiles");
    if (claim.base == base && !claim.folder.isEmpty())
        return claim;
    claim = ProfileClaim { base, {}, {} };
    QDir().mkpath(base);
    for (int slot = 0; slot < kProfileSlots && claim.folder.isEmpty(); ++slot) {
        auto lock = std::make_unique<QLockFile>(base + QStringLiteral("/%1.lock").arg(slot));
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            claim.lock = std::move(lock);
            claim.folder = base + QStringLiteral("/%1").arg(slot);
        }
    }
    if (claim.folder.isEmpty()) {
        qCWarning(lcOffice, "every LibreOffice profile is in use; sharing one");
        claim.folder = base + QStringLiteral("/%1").arg(kProfileSlots - 1);
    }
    if (!profileTemplate().isEmpty() && QFileInfo(profileTemplate()).isDir()) {
        QDir(claim.folder).removeRecursively();
        copyProfile(profileTemplate(), claim.folder);
    }
    QDir().mkpath(claim.folder);
    return claim;
}

// "7.4" for LibreOffice 7.4, from the bootstrap file beside soffice; empty when it cannot be told.
QString officeVersion(const QString &program)
{
    QFile bootstrap(
        QFileInfo(QFileInfo(program).canonicalFilePath()).dir().filePath(QStringLiteral("bootstraprc")));
    if (!bootstrap.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : bootstrap.readAll().split('\n')) {
        if (line.startsWith("ProductKey="))
            return QString::fromUtf8(line.mid(line.lastIndexOf(' ') + 1)).trimmed();
    }
    return {};
}

// A profile only ever used headless never records that its first start is done, so every later
// start does that work again, some ten times the conversion itself; the profile is marked as set
// up for this version once LibreOffice has written its settings.
void markSetUp(const QString &profile, const QString &program)
{
    const QString path = profile + QStringLiteral("/user/registrymodifications.xcu");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QByteArray settings = file.readAll();
    file.close();
    const qsizetype end = settings.lastIndexOf("</oor:items>");
    const QString version = officeVersion(program);
    if (end < 0 || version.isEmpty() || settings.contains("\"ooSetupLastVersion\""))
        return;
    settings.insert(end,
        "<item oor:path=\"/org.openoffice.Setup/Product\"><prop oor:name=\"ooSetupLastVersion\" "
        "oor:op=\"fuse\"><value>"
            + version.toUtf8() + "</value></prop></item>\n");
    if (writeFileSafely(path, settings) != 0)
        qCWarning(lcOffice, "the LibreOffice profile could not be marked as set up");
}

constexpr char kHandOverPrefix[] = "Quillory-";

QString ownerLockOf(const QString &folder)
{
    return folder + QStringLiteral("/owner.lock");
}

// The run's folder in the temporary folder, with a lock in it for as long as the run lives, so that
// the next start can tell the folder of a killed run from one still in use.
class HandOverFolder {
public:
    HandOverFolder()
    {
        for (int attempt = 0; attempt < kClaimAttempts && m_path.isEmpty(); ++attempt) {
            auto folder = std::make_unique<QTemporaryDir>(
                QDir::tempPath() + u'/' + QLatin1String(kHandOverPrefix) + QStringLiteral("XXXXXX"));
            if (!folder->isValid())
                break;
            auto owner = std::make_unique<QLockFile>(ownerLockOf(folder->path()));
            owner->setStaleLockTime(0);
            // Another start clearing abandoned folders may have taken this one before its lock
            // was made; then a new one is made.
            if (owner->tryLock(0) && QFileInfo(folder->path()).isDir()) {
                m_path = folder->path();
                m_folder = std::move(folder);
                m_owner = std::move(owner);
            }
        }
        if (m_path.isEmpty())
            qCWarning(lcFiles, "no folder for the files handed over to LibreOffice could be made");
    }

    QString path() const { return m_path; }

private:
    static constexpr int kClaimAttempts = 3;
    // Declared in this order so that the lock goes before its folder.
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<QLockFile> m_owner;
    QString m_path;
};

struct Run {
    bool cancelled = false;
    bool timedOut = false;
    bool crashed = false;
    bool exitedCleanly = false;
    QString report;
};

enum class WaitEnd { Finished, TimedOut, Cancelled };

// A wait on LibreOffice in a local event loop: the window keeps painting, but no other command may
// start; after kCancelOfferMs the user is offered to stop it.
class OfficeWait {
public:
    explicit OfficeWait(int timeoutMs)
        : m_blocker(dialogs::parentWindow())
    {
        m_deadline.setSingleShot(true);
        QObject::connect(&m_deadline, &QTimer::timeout, &m_loop, [this] { end(WaitEnd::TimedOut); });
        m_offer.setSingleShot(true);
        QObject::connect(&m_offer, &QTimer::timeout, &m_loop, [this] {
            m_offered = true;
            dialogs::seam().showWait(QStringLiteral("LibreOffice is still working on the Form...   "),
                [this] { end(WaitEnd::Cancelled); });
        });
        m_deadline.start(timeoutMs);
        m_offer.start(kCancelOfferMs);
    }

    // Ends the wait, also before exec() has begun it.
    void finish() { end(WaitEnd::Finished); }

    WaitEnd exec()
    {
        if (!m_ended)
            m_loop.exec();
        m_deadline.stop();
        m_offer.stop();
        if (m_offered)
            dialogs::seam().hideWait();
        m_offered = false;
        return m_end;
    }

private:
    void end(WaitEnd how)
    {
        if (m_ended)
            return;
        m_ended = true;
        m_end = how;
        m_loop.quit();
    }

    InputBlocker m_blocker;
    QEventLoop m_loop;
    QTimer m_deadline;
    QTimer m_offer;
    bool m_offered = false;
    bool m_ended = false;
    WaitEnd m_end = WaitEnd::Finished;
};

Run runOnce(const QString &program, const QStringList &arguments, int timeoutMs)
{
    Run run;
    QProcess process;
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        run.report = process.errorString();
        return run;
    }

    OfficeWait wait(timeoutMs);
    QObject::connect(&process, &QProcess::finished, [&wait] { wait.finish(); });
    if (process.state() == QProcess::NotRunning)
        wait.finish();
    const WaitEnd end = wait.exec();
    run.cancelled = end == WaitEnd::Cancelled;
    run.timedOut = end == WaitEnd::TimedOut;

    const qint64 pid = process.processId();
    if (process.state() != QProcess::NotRunning) {
        killGroup(pid);
        process.kill();
        process.waitForFinished();
        if (run.timedOut)
            run.report
                = QStringLiteral("LibreOffice did not finish within %1 seconds.").arg(timeoutMs / 1000);
        return run;
    }
    // Whatever the launcher left of the office goes with it.
    killGroup(pid);
    run.crashed = process.exitStatus() == QProcess::CrashExit || process.exitCode() != 0;
    run.exitedCleanly = !run.crashed;
    run.report = lastMeaningfulLine(process.readAllStandardError());
    return run;
}

// Until the kept office has started, or has ended instead.
WaitEnd waitForOffice(KeptOffice &office, int timeoutMs)
{
    OfficeWait wait(timeoutMs);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (office.ready() || !office.running())
            wait.finish();
    });
    poll.start(kWriterPollMs);
    const WaitEnd end = wait.exec();
    if (end == WaitEnd::TimedOut) {
        qCWarning(lcOffice, "the LibreOffice kept for conversions did not start in time");
        office.end();
    }
    return end;
}

} // namespace

QString sofficePath()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

bool canShowWriter()
{
    const QString program = sofficePath();
    if (program.isEmpty())
        return false;
    const QDir folder = QFileInfo(QFileInfo(program).canonicalFilePath()).dir();
    return !folder.entryList({ QStringLiteral("libvclplug_*") }, QDir::Files).isEmpty();
}

QString profileFolder()
{
    return claimProfile().folder;
}

void setProfileTemplate(const QString &folder)
{
    profileTemplate() = folder;
}

Conversion convert(const QString &source, const QString &format, const QString &outDir, int timeoutMs)
{
    Conversion result;
    const QString program = sofficePath();
    if (program.isEmpty()) {
        result.report = QStringLiteral("LibreOffice is not installed.");
        return result;
    }
    // A profile of our own: with the user's profile, a Writer the user has open takes the conversion
    // over and the headless run returns before the file exists. The URL is percent-encoded: the cache
    // folder is named after "Quillory PRO", and soffice given a raw space in it aborts its start-up
    // and hangs until the timeout.
    const QString profileUrl = QUrl::fromLocalFile(profileFolder()).toString(QUrl::FullyEncoded);
    const QStringList arguments { QStringLiteral("--headless"), QStringLiteral("--norestore"),
        QStringLiteral("--nologo"), QStringLiteral("-env:UserInstallation=") + profileUrl,
        QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), outDir, source };
    // A format may name its filter after the extension ("txt:Text (encoded):UTF8").
    const QString extension = format.section(u':', 0, 0);
    const QString target = QDir(outDir).filePath(QFileInfo(source).completeBaseName() + u'.' + extension);

    // LibreOffice now and then crashes on its first start in a profile; a second run succeeds.
    KeptOffice &office = KeptOffice::instance();
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Without the kept office the run converts on its own, as slowly as a first start.
        if (office.ensureRunning(program, profileUrl) && !office.ready()
            && waitForOffice(office, timeoutMs) == WaitEnd::Cancelled) {
            office.end();
            result.cancelled = true;
            return result;
        }
        const qint64 officeSaid = QFileInfo(office.errorLog()).size();
        const Run run = runOnce(program, arguments, timeoutMs);
        markSetUp(profileFolder(), program);
        if (run.exitedCleanly && QFileInfo(target).isFile())
            return { target, {}, false };
        // Nothing half-written stays behind.
        QFile::remove(target);
        result.cancelled = run.cancelled;
        result.report = run.report.isEmpty() ? newErrors(office.errorLog(), officeSaid) : run.report;
        // A run that crashed, hung or was stopped may have crashed or hung the office it handed
        // its work to: the next conversion starts a new one.
        if (run.crashed || run.timedOut || run.cancelled)
            office.end();
        if (!run.crashed)
            break;
        qCWarning(lcOffice) << "LibreOffice crashed converting to" << extension << ':' << run.report;
    }
    if (!result.cancelled)
        qCWarning(lcOffice) << "conversion to" << extension << "failed:" << result.report;
    return result;
}

void endKeptOffice()
{
    KeptOffice::instance().end();
}

Launch openInWriter(const QString &path)
{
    Launch launch;
    const QString program = sofficePath();
    // Kept until the program ends: the shell below writes into it for as long as Writer runs.
    QTemporaryDir watch(handOverFolder() + QStringLiteral("/launch-XXXXXX"));
    watch.setAutoRemove(false);
    if (program.isEmpty() || !watch.isValid()) {
        launch.report = program.isEmpty() ? QStringLiteral("LibreOffice is not installed.") : QString();
        return launch;
    }
    const QString errors = watch.filePath(QStringLiteral("errors"));
    const QString status = watch.filePath(QStringLiteral("status"));
    const QString pidFile = watch.filePath(QStringLiteral("pid"));
    // Writer must outlive the program, so it is started detached; a small shell keeps its exit
    // status and its error output, and gives it a session of its own, so that a Writer stuck in
    // its start-up can be ended with everything it started. -n takes the file as a template:
    // Writer shows an untitled copy, as a new document.
    const QString script = QStringLiteral("errors=$1; status=$2; pidfile=$3; shift 3\n"
                                          "setsid \"$@\" 2>\"$errors\" &\n"
                                          "echo $! > \"$pidfile\"\n"
                                          "wait $!\n"
                                          "echo $? > \"$status\"\n");
    QProcess shell;
    shell.setProgram(QStringLiteral("/bin/sh"));
    shell.setArguments({ QStringLiteral("-c"), script, QStringLiteral("sh"), errors, status, pidFile, program,
        QStringLiteral("--writer"), QStringLiteral("-n"), path });
    // The shell's own complaints (its folder gone after the program ended) go nowhere.
    shell.setStandardOutputFile(QProcess::nullDevice());
    shell.setStandardErrorFile(QProcess::nullDevice());
    if (!shell.startDetached()) {
        launch.report = QStringLiteral("LibreOffice could not be started.");
        return launch;
    }

    const auto read = [](const QString &name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // A Writer that runs quietly through the whole check has started; the user may stop the wait.
    OfficeWait wait(kWriterStartCheckMs);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QString report = lastMeaningfulLine(read(errors));
        const QByteArray exit = read(status).trimmed();
        if (!exit.isEmpty() && exit != "0") {
            launch.report = report;
            qCWarning(lcOffice) << "Writer ended at its start with status" << exit << ':' << report;
            wait.finish();
        } else if (!report.isEmpty()) {
            // Writer said something went wrong and may hang there (no display, for one).
            killGroup(read(pidFile).trimmed().toLongLong());
            launch.report = report;
            qCWarning(lcOffice) << "Writer failed at its start:" << report;
            wait.finish();
        } else if (!exit.isEmpty()) {
            // Handed to an office already running, which shows the document.
            launch.started = true;
            wait.finish();
        }
    });
    poll.start(kWriterPollMs);
    switch (wait.exec()) {
    case WaitEnd::TimedOut:
        launch.started = true;
        break;
    case WaitEnd::Cancelled:
        // Nothing of the stopped start stays behind to open a window later.
        killGroup(read(pidFile).trimmed().toLongLong());
        launch.cancelled = true;
        break;
    case WaitEnd::Finished:
        break;
    }
    return launch;
}

QString handOverFolder()
{
    static const HandOverFolder folder;
    return folder.path();
}

void removeAbandonedHandOverFolders()
{
    const QFileInfoList folders
        = QDir(QDir::tempPath())
              .entryInfoList({ QLatin1String(kHandOverPrefix) + QStringLiteral("??????") },
                  QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo &folder : folders) {
        // Another user's folders are theirs to clear.
        if (folder.ownerId() != ::getuid())
            continue;
        // A lock whose process is gone is taken over; one a running program holds is not.
        QLockFile owner(ownerLockOf(folder.filePath()));
        owner.setStaleLockTime(0);
        if (owner.tryLock(0) && !QDir(folder.filePath()).removeRecursively())
            qCWarning(lcFiles) << "the abandoned hand-over folder" << folder.filePath()
                               << "could not be removed";
    }
}

} // namespace office
