#include "installlayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace installlayout {

namespace {

QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString installedShippedFolder(const QString &programFolder)
{
    return withSlash(
        QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(ZENDRELL_SHIPPED_FROM_PROGRAM))));
}

} // namespace

QString programFolder()
{
    return withSlash(QCoreApplication::applicationDirPath());
}

bool isInstalled(const QString &programFolder)
{
    return QFileInfo(installedShippedFolder(programFolder)).isDir();
}

QString shippedFolder(const QString &programFolder)
{
    return isInstalled(programFolder) ? installedShippedFolder(programFolder) : withSlash(programFolder);
}

QString userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Quillory PRO");
}

} // namespace installlayout
