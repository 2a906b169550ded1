#include "officeconverter.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Warms up the one LibreOffice profile that the LibreOffice tests of this run start from: a fresh
// profile's first start is slow and now and then crashes, so it happens once, here.
TEST(LibreOfficeProfile, WarmedUpForTheRun)
{
    if (office::sofficePath().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    const QString target = testpaths::officeProfileTemplate();
    QDir(target).removeRecursively();
    office::setProfileTemplate(QString());
    // Made beside the template, so that it can be moved into place.
    const QString cache = QFileInfo(target).path() + QStringLiteral("/libreoffice-profile-warmup");
    QDir(cache).removeRecursively();
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));

    QTemporaryDir dir;
    QFile source(dir.filePath(QStringLiteral("warm.rtf")));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write("{\\rtf1 warm\\par}");
    source.close();
    const office::Conversion converted
        = office::convert(source.fileName(), QStringLiteral("doc"), dir.path());
    ASSERT_FALSE(converted.path.isEmpty()) << converted.report.toStdString();
    // The office kept for conversions works in the profile: it ends before the profile moves.
    office::endKeptOffice();
    ASSERT_TRUE(QDir().rename(office::profileFolder(), target));
    QDir(cache).removeRecursively();
}
