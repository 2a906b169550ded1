#include "testpaths.h"

#include <QDir>
#include <QFileInfo>

namespace testpaths {

QString sourceDir()
{
    const QString fromEnv = qEnvironmentVariable("ZENDRELL_SOURCE_DIR");
    return fromEnv.isEmpty() ? QStringLiteral(ZENDRELL_TEST_SOURCE_DIR) : fromEnv;
}

QString binaryDir()
{
    const QString fromEnv = qEnvironmentVariable("ZENDRELL_BINARY_DIR");
    return fromEnv.isEmpty() ? QStringLiteral(ZENDRELL_TEST_BINARY_DIR) : fromEnv;
}

QString rtfSamplesDir()
{
    const QString dir = QDir(sourceDir()).absoluteFilePath("../shared/rtf-samples");
    return QFileInfo(dir).isDir() ? QDir::cleanPath(dir) : QString();
}

QString officeProfileTemplate()
{
    return binaryDir() + QStringLiteral("/testcache/libreoffice-profile-template");
}

} // namespace testpaths
