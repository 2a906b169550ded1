#include "databasepassword.h"
#include "formsdatabase.h"
#include "testdatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// SIGTERM (the desktop logging out, kill) ended the program at once, without its close-down.
TEST(Termination, SigtermEndsTheRealProgramThroughItsCloseDown)
{
    QTemporaryDir folder;
    const QString program = folder.filePath("Zendrell");
    const QString database = folder.filePath("Forms.dat");
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZENDRELL_EXECUTABLE), program));
    ASSERT_TRUE(makeTestDatabase(
        database, { { "Affidavits", "Loss", "Affidavit of Loss", rtfOf("I, the affiant"), 0 } }));

    QProcess zendrell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kDatabasePasswordVariable, kTestPassword);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    zendrell.setProcessEnvironment(environment);
    zendrell.start(program, {});
    ASSERT_TRUE(zendrell.waitForStarted(10000));
    // Running and loaded once it has the database open; an open of our own to find out would race
    // the program's exclusive one.
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(zendrell.processId()));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const QFileInfo &fd : descriptors.entryInfoList(QDir::Files | QDir::System))
                if (fd.symLinkTarget() == QFileInfo(database).canonicalFilePath())
                    return true;
            return false;
        },
        30000))
        << zendrell.readAllStandardError().toStdString();
    QTest::qWait(500); // the rest of the load and the splash

    zendrell.terminate(); // SIGTERM
    ASSERT_TRUE(zendrell.waitForFinished(20000));
    EXPECT_EQ(zendrell.exitStatus(), QProcess::NormalExit) << "not killed by the signal";
    EXPECT_EQ(zendrell.exitCode(), 0) << zendrell.readAllStandardError().toStdString();
    FormsDatabase after;
    EXPECT_TRUE(after.open(database, kTestPassword)) << "the database was closed and released";
}

} // namespace
