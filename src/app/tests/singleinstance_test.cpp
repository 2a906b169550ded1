#include "singleinstance.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QUuid>
#include <QWidget>
#include <gtest/gtest.h>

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

int runSecond(const QString &name)
{
    QProcess second;
    second.start(probe(), { "second", name });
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

    EXPECT_FALSE(SingleInstance::activateRunning(name));
    QWidget window;
    SingleInstance *instance = SingleInstance::listen(&window, name);
    ASSERT_NE(instance, nullptr);
    QSignalSpy requests(instance, &SingleInstance::activationRequested);

    QProcess second;
    second.start(probe(), { "second", name });
    ASSERT_TRUE(requests.wait(10000));
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitCode(), 0);
}

TEST(SingleInstance, OneNamePerUserAndProgramFolder)
{
    EXPECT_EQ(SingleInstance::serverName("/opt/quillory"), SingleInstance::serverName("/opt/quillory/"));
    EXPECT_EQ(SingleInstance::serverName("/opt/quillory"), SingleInstance::serverName("/opt/x/../quillory"));
    EXPECT_NE(SingleInstance::serverName("/opt/quillory"), SingleInstance::serverName("/home/me/quillory"));
    EXPECT_LT(SingleInstance::serverName("/a/very/long/folder/" + QString(300, 'x')).toUtf8().size(), 100);
}
