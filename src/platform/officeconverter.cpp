#include "officeconverter.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace office {

namespace {

// A first conversion in a fresh profile takes several seconds; large documents take longer still.
constexpr int kConversionTimeoutMs = 180000;

// A profile of our own: with the user's profile, a Writer the user has open takes the conversion
// over and the headless run returns before the file exists.
QString profileUrl()
{
    const QString folder
        = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/office-profile");
    QDir().mkpath(folder);
    return QUrl::fromLocalFile(folder).toString();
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

QString convert(const QString &source, const QString &format, const QString &outDir)
{
    const QString program = sofficePath();
    if (program.isEmpty())
        return {};
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program,
        { QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nologo"),
            QStringLiteral("-env:UserInstallation=") + profileUrl(), QStringLiteral("--convert-to"), format,
            QStringLiteral("--outdir"), outDir, source });
    if (!process.waitForStarted())
        return {};
    if (!process.waitForFinished(kConversionTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    const QString result = QDir(outDir).filePath(QFileInfo(source).completeBaseName() + u'.' + format);
    if (process.exitStatus() != QProcess::NormalExit || !QFileInfo(result).isFile())
        return {};
    return result;
}

bool openInWriter(const QString &path)
{
    const QString program = sofficePath();
    if (program.isEmpty())
        return false;
    // -n takes the file as a template: Writer shows an untitled copy, as a new document.
    return QProcess::startDetached(program, { QStringLiteral("--writer"), QStringLiteral("-n"), path });
}

} // namespace office
