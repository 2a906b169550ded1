#include "officeconverter.h"
#include "testpaths.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Widget tests need a QApplication alive for the whole run; tests without widgets pay nothing for it.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // ctest runs every test case as a process of its own, side by side: each gets its own cache,
    // settings and data folders, as LibreOffice refuses a second process on one profile, Qt's file
    // dialogs would start where the user last was, and the program keeps its user data there.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/zendrell-test-XXXXXX"));
    if (!home.isValid()) {
        fprintf(stderr, "cannot make a temporary folder: %s\n", qPrintable(home.errorString()));
        return 2;
    }
    for (const char *variable : { "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR" }) {
        const QString folder = home.filePath(QString::fromLatin1(variable).toLower());
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(folder));
    }
    QApplication app(argc, argv);
    // A LibreOffice run starts from the profile warmed up once for the whole test run.
    office::setProfileTemplate(testpaths::officeProfileTemplate());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
