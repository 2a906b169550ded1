#include "testio.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Every file under folder with a digest of its bytes (a link by its target).
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        files.insert(QDir(folder).relativeFilePath(file.filePath()),
            file.isSymLink()
                ? file.symLinkTarget().toUtf8()
                : QCryptographicHash::hash(testio::readFile(file.filePath()), QCryptographicHash::Sha256));
    }
    return files;
}

// Whether the process holds file open.
bool holds(qint64 pid, const QString &file)
{
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo &fd : descriptors.entryInfoList(QDir::Files | QDir::System))
        if (fd.symLinkTarget() == QFileInfo(file).canonicalFilePath())
            return true;
    return false;
}

class Installed : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_prefix.isValid());
        QProcess install;
        install.start(QStringLiteral(CMAKE_COMMAND),
            { "--install", QStringLiteral(ZENDRELL_BINARY_DIR), "--prefix", m_prefix.path() });
        ASSERT_TRUE(install.waitForFinished(60000));
        ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
    }

    QString installed(const QString &path) const { return m_prefix.filePath(path); }

    QTemporaryDir m_prefix;
};

// The program keeps its shipped files apart from its user's: a run of the installed program,
// here by whoever runs the tests (root on a build machine, who may write anywhere), works on a copy
// in the user's data folder and leaves every installed file as the install made it.
TEST_F(Installed, RunLeavesTheInstalledFilesUnchangedAndWorksOnTheUsersCopy)
{
    const QMap<QString, QByteArray> before = snapshot(m_prefix.path());
    ASSERT_TRUE(before.contains("share/zendrell/Forms.dat"));
    ASSERT_TRUE(before.contains("share/zendrell/help/index.html"));
    ASSERT_TRUE(before.contains("lib/zendrell/Zendrell"));

    QTemporaryDir data;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("ZENDRELL_DB_PASSWORD"); // the shipped library's own password
    environment.insert("XDG_DATA_HOME", data.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess zendrell;
    zendrell.setProcessEnvironment(environment);
    zendrell.start(installed("bin/zendrell"), {});
    ASSERT_TRUE(zendrell.waitForStarted(10000));
    const QString userCopy = data.filePath("Quillory PRO/Forms.dat");
    ASSERT_TRUE(QTest::qWaitFor([&] { return holds(zendrell.processId(), userCopy); }, 30000))
        << zendrell.readAllStandardError().toStdString();
    QTest::qWait(500); // the rest of the load and the splash
    zendrell.terminate(); // closes down as the close box does
    ASSERT_TRUE(zendrell.waitForFinished(20000));
    EXPECT_EQ(zendrell.exitCode(), 0) << zendrell.readAllStandardError().toStdString();

    EXPECT_EQ(snapshot(m_prefix.path()), before);
}

// What the desktop reads from an install: the menu entry and the software centre's metainfo.
TEST_F(Installed, DesktopEntryAndMetainfoValidate)
{
    struct Check {
        const char *tool;
        QStringList arguments;
    };
    const Check checks[] = {
        { "desktop-file-validate", { installed("share/applications/org.example.Zendrell.desktop") } },
        { "appstreamcli",
            { "validate", "--no-net", "--pedantic",
                installed("share/metainfo/org.example.Zendrell.metainfo.xml") } },
    };
    for (const Check &check : checks) {
        const QString tool = QStandardPaths::findExecutable(QString::fromLatin1(check.tool));
        if (tool.isEmpty()) {
            ADD_FAILURE() << check.tool << " is missing: scripts/setup.sh --with-test-tools installs it";
            continue;
        }
        QProcess validate;
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start(tool, check.arguments);
        ASSERT_TRUE(validate.waitForFinished(60000));
        EXPECT_EQ(validate.exitCode(), 0) << check.tool << ":\n" << validate.readAll().toStdString();
    }
}

} // namespace
