#include "singleinstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

QString probe()
{
    return QCoreApplication::applicationDirPath() + "/singleinstance_probe";
}

QString uniqueName()
{
    return "zendrell-test-" + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

// Starts the probe as the running instance and waits until it listens.
bool startFirst(QProcess &first, const QString &name)
{
    first.start(probe(), { "first", name });
    if (!first.waitForStarted(5000))
        return false;
    while (!first.canReadLine())
        if (!first.waitForReadyRead(5000))
            return false;
    return first.readLine() == "listening\n";
}

int runSecond(const QString &name, const QString &file = QString())
{
    QProcess second;
    QStringList arguments { "second", name };
    if (!file.isEmpty())
        arguments << file;
    second.start(probe(), arguments);
    if (!second.waitForFinished(10000))
        return -1;
    return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
}

} // namespace

TEST(SingleInstance, SecondStartHandsOverAndTheFirstComesToTheFrontRestored)
{
    const QString name = uniqueName();
    QProcess first;
    ASSERT_TRUE(startFirst(first, name)) << first.readAllStandardError().toStdString();

    EXPECT_EQ(runSecond(name), 0);

    ASSERT_TRUE(first.waitForFinished(10000));
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_EQ(first.readAllStandardOutput(), "activated minimized=0\n");
}

// A double-clicked saved form while the program runs: the later start hands the file over, named
// by its absolute path, as the started one may have been given a relative one.
TEST(SingleInstance, SecondStartHandsItsFileToTheFirst)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("Deed of Sale\nfinal copy.rtf");
    for (const bool relative : { false, true }) {
        const QString name = uniqueName();
        QProcess first;
        ASSERT_TRUE(startFirst(first, name)) << first.readAllStandardError().toStdString();
        const QString given = relative ? QDir::current().relativeFilePath(file) : file;
        ASSERT_EQ(QDir::isRelativePath(given), relative);
        EXPECT_EQ(runSecond(name, given), 0);
        ASSERT_TRUE(first.waitForFinished(10000));
        EXPECT_EQ(first.readAllStandardOutput(), "activated minimized=0\nopen " + file.toUtf8() + "\n");
    }
}

TEST(SingleInstance, WithNoRunningInstanceTheStartGoesOn)
{
    EXPECT_EQ(runSecond(uniqueName()), 1);
    EXPECT_FALSE(SingleInstance::activateRunning(uniqueName()));
}

TEST(SingleInstance, ASocketLeftByACrashedInstanceIsTakenOver)
{
    const QString name = uniqueName();
    QProcess crashed;
    ASSERT_TRUE(startFirst(crashed, name));
    crashed.kill();
    ASSERT_TRUE(crashed.waitForFinished(5000));

    QWidget window;
    const SingleInstance::Claim claim = SingleInstance::claim(name, &window);
    EXPECT_FALSE(claim.handedOver);
    SingleInstance *instance = claim.instance;
    ASSERT_NE(instance, nullptr);
    QSignalSpy requests(instance, &SingleInstance::activationRequested);

    QProcess second;
    second.start(probe(), { "second", name });
    ASSERT_TRUE(requests.wait(10000));
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);
}

// Two starts within a few milliseconds both found no one, and the later removed the earlier's live
// socket: both ran, one with a blank window.
TEST(SingleInstance, StartsAtTheSameMomentLeaveExactlyOneInstance)
{
    const QString name = uniqueName();
    std::vector<std::unique_ptr<QProcess>> starts;
    for (int i = 0; i < 4; ++i) {
        starts.push_back(std::make_unique<QProcess>());
        starts.back()->start(probe(), { "race", name });
    }
    int first = 0;
    int handedOver = 0;
    for (const auto &start : starts) {
        ASSERT_TRUE(start->waitForFinished(20000));
        const int code = start->exitStatus() == QProcess::NormalExit ? start->exitCode() : -1;
        first += code == 10;
        handedOver += code == 0;
    }
    EXPECT_EQ(first, 1);
    EXPECT_EQ(handedOver, 3);
}

// Each idle client held a file of the running instance for ever (13 open files rose to 159).
TEST(SingleInstance, AClientThatSendsNothingIsDropped)
{
    const QString name = uniqueName();
    const SingleInstance::Claim claim = SingleInstance::claim(name);
    ASSERT_NE(claim.instance, nullptr);
    QLocalSocket idle;
    QSignalSpy dropped(&idle, &QLocalSocket::disconnected);
    idle.connectToServer(name);
    ASSERT_TRUE(idle.waitForConnected(5000));
    ASSERT_TRUE(dropped.wait(SingleInstance::kIdleMs + 5000));
    delete claim.instance;
}

TEST(SingleInstance, OneNamePerUserAndProgramFolder)
{
    EXPECT_EQ(SingleInstance::serverName("/opt/quillory"), SingleInstance::serverName("/opt/quillory/"));
    EXPECT_EQ(SingleInstance::serverName("/opt/quillory"), SingleInstance::serverName("/opt/x/../quillory"));
    EXPECT_NE(SingleInstance::serverName("/opt/quillory"), SingleInstance::serverName("/home/me/quillory"));
    EXPECT_LT(SingleInstance::serverName("/a/very/long/folder/" + QString(300, 'x')).toUtf8().size(), 100);
}
