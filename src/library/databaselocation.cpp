#include "databaselocation.h"

#include "installlayout.h"
#include "logcategories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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

QString prepare(const QString &programFolder, const QString &userDataFolder)
{
    const QString userCopy = QDir(userDataFolder).filePath(kFileName);
    const QString shippedFolder = installlayout::shippedFolder(programFolder);
    const bool keepBesideProgram
        = !installlayout::isInstalled(programFolder) && QFileInfo(programFolder).isWritable();
    const Choice choice
        = choose(shippedFolder, keepBesideProgram, userDataFolder, QFileInfo::exists(userCopy));
    if (choice.copyShipped)
        copyShipped(QDir(shippedFolder).filePath(kFileName), choice.path);
    return choice.path;
}

} // namespace databaselocation
