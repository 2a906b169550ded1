#include "databaselocation.h"

#include "installlayout.h"
#include "logcategories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <unistd.h>

namespace databaselocation {

namespace {

const QString kFileName = QStringLiteral("Forms.dat");

} // namespace

Choice choose(
    const QString &shippedFolder, bool keepBesideProgram, const QString &userDataFolder, bool userCopyExists)
{
    if (keepBesideProgram)
        return { QDir(shippedFolder).filePath(kFileName), false };
    return { QDir(userDataFolder).filePath(kFileName), !userCopyExists };
}

bool copyShipped(const QString &shipped, const QString &target)
{
    // Copied under a temporary name and renamed, so that a copy cut short is never taken for the
    // user's library on the next start.
    const QString partial = target + QStringLiteral(".part");
    QFile::remove(partial);
    if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(shipped, partial)
        || !QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner) // shipped read-only
        || !QFile::rename(partial, target)) {
        qCWarning(lcDatabase).noquote() << "Cannot copy the shipped library" << shipped << "to" << target;
        QFile::remove(partial);
        return false;
    }
    return true;
}

namespace {

// The first existing folder on the way to path, which a copy's missing folders would be made in.
QString nearestFolder(const QString &path)
{
    QFileInfo folder(QFileInfo(path).absolutePath());
    while (!folder.exists() && !folder.isRoot())
        folder = QFileInfo(folder.absolutePath());
    return folder.absoluteFilePath();
}

bool mayWriteIn(const QString &folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
}

} // namespace

Prepared prepare(const QString &programFolder, const QString &userDataFolder)
{
    const QString userCopy = QDir(userDataFolder).filePath(kFileName);
    const QString shippedFolder = installlayout::shippedFolder(programFolder);
    const bool keepBesideProgram
        = !installlayout::isInstalled(programFolder) && QFileInfo(programFolder).isWritable();
    const Choice choice
        = choose(shippedFolder, keepBesideProgram, userDataFolder, QFileInfo::exists(userCopy));
    const QString shipped = QDir(shippedFolder).filePath(kFileName);
    if (!choice.copyShipped || copyShipped(shipped, choice.path))
        return { choice.path, DatabaseFailure::None };
    if (!QFileInfo::exists(shipped))
        return { shipped, DatabaseFailure::Missing };
    const QString folder = nearestFolder(choice.path);
    if (!mayWriteIn(folder))
        return { choice.path, DatabaseFailure::NotCopied };
    if (QStorageInfo(folder).bytesAvailable() < QFileInfo(shipped).size())
        return { choice.path, DatabaseFailure::DiskFull };
    return { choice.path, DatabaseFailure::Other };
}

} // namespace databaselocation
