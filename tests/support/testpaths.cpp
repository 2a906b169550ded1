#include "testpaths.h"

#include <QDir>
#include <QFileInfo>

namespace testpaths {

QString sourceDir()
{
    const QString fromEnv = qEnvironmentVariable("ZENDRELL_SOURCE_DIR");
    return fromEnv.isEmpty() ? QDir::currentPath() : fromEnv;
}

QString binaryDir()
{
    const QString fromEnv = qEnvironmentVariable("ZENDRELL_BINARY_DIR");
    return fromEnv.isEmpty() ? QDir::currentPath() + "/build" : fromEnv;
}

QString rtfSamplesDir()
{
    const QString dir = QDir(sourceDir()).absoluteFilePath("../shared/rtf-samples");
    return QFileInfo(dir).isDir() ? QDir::cleanPath(dir) : QString();
}

} // namespace testpaths
