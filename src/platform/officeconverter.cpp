#include "officeconverter.h"

#include "logcategories.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <csignal>
#include <unistd.h>

namespace office {

namespace {

// A profile of our own: with the user's profile, a Writer the user has open takes the conversion
// over and the headless run returns before the file exists. The URL is percent-encoded: the cache
// folder is named after "Quillory PRO", and soffice given a raw space in it aborts its start-up and
// hangs until the timeout.
QString profileUrl()
{
    const QString folder
        = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/office-profile");
    QDir().mkpath(folder);
    return QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded);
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

QString convert(const QString &source, const QString &format, const QString &outDir, int timeoutMs)
{
    const QString program = sofficePath();
    if (program.isEmpty()) {
        qCWarning(lcOffice) << "no conversion to" << format << "- soffice is not on the PATH";
        return {};
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // soffice is a script whose launcher forks the office itself: killing the launcher alone would
    // leave that process running, holding our profile, and every later conversion would fail. The
    // run gets a process group of its own so that a timeout ends all of it.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(program,
        { QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nologo"),
            QStringLiteral("-env:UserInstallation=") + profileUrl(), QStringLiteral("--convert-to"), format,
            QStringLiteral("--outdir"), outDir, source });
    if (!process.waitForStarted()) {
        qCWarning(lcOffice) << "soffice did not start:" << process.errorString();
        return {};
    }
    if (!process.waitForFinished(timeoutMs)) {
        ::kill(-pid_t(process.processId()), SIGKILL);
        process.kill();
        process.waitForFinished();
        qCWarning(lcOffice) << "conversion to" << format << "ended after" << timeoutMs
                            << "ms without a result";
        return {};
    }
    const QString result = QDir(outDir).filePath(QFileInfo(source).completeBaseName() + u'.' + format);
    if (process.exitStatus() != QProcess::NormalExit || !QFileInfo(result).isFile()) {
        // soffice reports on its output; the end of it says why (it never holds the document's text).
        qCWarning(lcOffice).noquote()
            << "conversion to" << format << "failed, exit" << process.exitCode() << "-"
            << QString::fromLocal8Bit(process.readAll().right(400)).trimmed();
        return {};
    }
    return result;
}

bool openInWriter(const QString &path)
{
    const QString program = sofficePath();
    if (program.isEmpty())
        return false;
    // -n takes the file as a template: Writer shows an untitled copy, as a new document.
    if (QProcess::startDetached(program, { QStringLiteral("--writer"), QStringLiteral("-n"), path }))
        return true;
    qCWarning(lcOffice) << "Writer did not start for" << path;
    return false;
}

} // namespace office
