#include "officeconverter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Warms up the one LibreOffice profile that the LibreOffice tests of this run start from: a fresh
// profile's first start is slow and now and then crashes, so it happens once, here.
TEST(LibreOfficeProfile, WarmedUpForTheRun)
{
    const QString target = qEnvironmentVariable("ZENDRELL_OFFICE_PROFILE_TEMPLATE");
    if (target.isEmpty() || office::sofficePath().isEmpty())
        GTEST_SKIP() << "no template asked for, or LibreOffice is not installed";
    QDir(target).removeRecursively();
    office::setProfileTemplate(QString());
    QDir(office::profileFolder()).removeRecursively();

    QTemporaryDir dir;
    QFile source(dir.filePath(QStringLiteral("warm.rtf")));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write("{\\rtf1 warm\\par}");
    source.close();
    const office::Conversion converted
        = office::convert(source.fileName(), QStringLiteral("doc"), dir.path());
    ASSERT_FALSE(converted.path.isEmpty()) << converted.report.toStdString();
    QDir().mkpath(QFileInfo(target).path());
    ASSERT_TRUE(QDir().rename(office::profileFolder(), target));
}
