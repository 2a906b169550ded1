#include "dialogseam.h"
#include "fakedialogs.h"
#include "officeconverter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <csignal>

// LibreOffice's conversions and Writer launches, run against stand-ins for soffice (shell scripts
// first on the PATH), so that crashes, hangs and failed starts happen on cue.
namespace {

const QByteArray kJavaWarning = "Warning: failed to launch javaldx - java may not function correctly";
const QByteArray kTerminate = "terminate called after throwing an instance of "
                              "'com::sun::star::lang::WrappedTargetRuntimeException'";

// A stand-in soffice for the object's lifetime. The script sees its folder as $here, the file to
// convert as $source and the result it should write as $target; every run is counted in $here/runs.
// Started as the office kept for the conversions (headless, nothing to convert), it marks its
// document opened, as LibreOffice does, and waits.
class StandIn {
public:
    explicit StandIn(const QByteArray &body)
        : m_path(qgetenv("PATH"))
    {
        QFile script(folder.filePath(QStringLiteral("soffice")));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(
            "#!/bin/sh\ncase \" $* \" in *' --convert-to '*) ;; *' --headless '*)\n"
            "  for document; do :; done; : > \"$(dirname \"$document\")/.~lock.$(basename \"$document\")#\"\n"
            "  exec sleep 300 ;;\nesac\n"
            "here='"
            + folder.path().toUtf8()
            + "'\necho run >> \"$here/runs\"\nprintf '%s\\n' \"$@\" > \"$here/args\"\n"
              "while [ $# -gt 0 ]; do [ \"$1\" = --outdir ] && out=$2; source=$1; shift; done\n"
              "base=$(basename \"$source\"); target=\"$out/${base%.*}.doc\"\n"
            + body);
        script.close();
        script.setPermissions(script.permissions() | QFile::ExeOwner);
        qputenv("PATH", folder.path().toUtf8() + ':' + m_path);
        QDir(folder.path()).mkdir(QStringLiteral("out"));
        QFile source(folder.filePath(QStringLiteral("lease.rtf")));
        EXPECT_TRUE(source.open(QIODevice::WriteOnly));
        source.write("{\\rtf1 lease\\par}");
    }
    ~StandIn() { qputenv("PATH", m_path); }

    office::Conversion convert(int timeoutMs = office::kConversionTimeoutMs) const
    {
        return office::convert(folder.filePath(QStringLiteral("lease.rtf")), QStringLiteral("doc"),
            folder.filePath(QStringLiteral("out")), timeoutMs);
    }
    QString target() const { return folder.filePath(QStringLiteral("out/lease.doc")); }
    int runs() const { return int(read(QStringLiteral("runs")).count('\n')); }
    QByteArray read(const QString &name) const
    {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;

private:
    QByteArray m_path;
};

// Gone, or at most a zombie waiting for init to reap it; a killed process still needs its turn on
// a processor to die.
bool stillRunning(const QByteArray &pid)
{
    const QString statPath = QStringLiteral("/proc/") + QString::fromLatin1(pid) + QStringLiteral("/stat");
    const auto running = [&statPath] {
        QFile stat(statPath);
        const QByteArray state = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
        return !state.isEmpty() && !state.contains(") Z ");
    };
    QDeadlineTimer patience(10000);
    while (running() && !patience.hasExpired())
        QThread::msleep(20);
    return running();
}

TEST(OfficeConverter, CrashIsTriedOnceMoreAndWhatLibreOfficeSaidIsReported)
{
    const QByteArray crash = "echo partial > \"$target\"\necho '" + kJavaWarning + "' >&2\necho \""
        + kTerminate + "\" >&2\nkill -ABRT $$\n";
    const struct {
        const char *what;
        QByteArray body;
        bool converted;
        int runs;
        QByteArray report;
    } cases[] = {
        { "crash on the first start",
            "[ -s \"$here/crashed\" ] || { echo 1 > \"$here/crashed\"; " + crash
                + "}\necho doc > \"$target\"\n",
            true, 2, "" },
        { "crash every time", crash, false, 2, kTerminate },
        // An unreadable file is no crash: LibreOffice says so and ends normally, without a result.
        { "file not loaded",
            "echo '" + kJavaWarning + "' >&2\necho 'Error: source file could not be loaded' >&2\n", false, 1,
            "Error: source file could not be loaded" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const StandIn soffice(c.body);
        const office::Conversion result = soffice.convert();
        EXPECT_EQ(!result.path.isEmpty(), c.converted);
        EXPECT_EQ(soffice.runs(), c.runs);
        EXPECT_EQ(result.report.toStdString(), c.report.toStdString());
        EXPECT_FALSE(result.cancelled);
        if (!c.converted) {
            EXPECT_FALSE(QFile::exists(soffice.target())) << "a half-written result stays behind";
        }
    }
}

// A conversion that hangs ends by the user's Cancel (offered after a while) or by its time-out;
// either way all of LibreOffice goes, including the office its launcher forked, and nothing
// half-written stays.
TEST(OfficeConverter, StoppedConversionLeavesNothingRunningOrHalfWritten)
{
    const struct {
        const char *what;
        int timeoutMs;
        bool cancel;
    } cases[] = {
        { "time-out", 1000, false },
        { "cancelled", 60000, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        FakeDialogs dialogs;
        if (c.cancel)
            dialogs.cancelWait();
        const StandIn soffice(
            "echo partial > \"$target\"\nsleep 300 &\necho $! > \"$here/office.pid\"\nwait\n");
        const office::Conversion result = soffice.convert(c.timeoutMs);
        EXPECT_TRUE(result.path.isEmpty());
        EXPECT_EQ(result.cancelled, c.cancel);
        EXPECT_EQ(dialogs.waits().size(), c.cancel ? 1 : 0);
        EXPECT_FALSE(dialogs.waitShown());
        EXPECT_FALSE(QFile::exists(soffice.target()));
        const QByteArray office = soffice.read(QStringLiteral("office.pid")).trimmed();
        ASSERT_FALSE(office.isEmpty());
        EXPECT_FALSE(stillRunning(office));
    }
}

// While LibreOffice works, timers and painting go on, but the window takes no typing.
TEST(OfficeConverter, WindowStaysAliveButTakesNoInputDuringAConversion)
{
    QLineEdit window;
    window.show();
    dialogs::setParentWindow(&window);
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(50);
    QTimer::singleShot(200, &window, [&] { QTest::keyClicks(&window, QStringLiteral("typed")); });

    const StandIn soffice("sleep 1\necho doc > \"$target\"\n");
    const office::Conversion result = soffice.convert();
    dialogs::setParentWindow(nullptr);
    EXPECT_FALSE(result.path.isEmpty());
    EXPECT_GE(ticks, 10);
    EXPECT_TRUE(window.text().isEmpty());
}

TEST(OfficeConverter, ProfileInAFolderWithASpaceIsPassedAsAnEncodedUrl)
{
    // The program's cache folder is named after "Quillory PRO"; soffice hangs on a raw space in
    // -env:UserInstallation.
    QTemporaryDir cacheRoot;
    const QString cache = cacheRoot.filePath(QStringLiteral("Quillory PRO cache"));
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", cache.toUtf8());
    const StandIn soffice("echo doc > \"$target\"\n");
    soffice.convert();
    qputenv("XDG_CACHE_HOME", oldCache);

    const QString prefix = QStringLiteral("-env:UserInstallation=");
    QString url;
    for (const QByteArray &line : soffice.read(QStringLiteral("args")).split('\n'))
        if (line.startsWith(prefix.toUtf8()))
            url = QString::fromUtf8(line.mid(prefix.size()));
    ASSERT_FALSE(url.isEmpty());
    EXPECT_FALSE(url.contains(u' ')) << url.toStdString();
    EXPECT_TRUE(QUrl::fromEncoded(url.toUtf8(), QUrl::StrictMode).toLocalFile().startsWith(cache))
        << url.toStdString();
}

// Two programs (or tests) never share a profile: a profile whose lock another process holds is
// passed over, and a new one starts as a copy of the warmed-up template.
TEST(OfficeConverter, ProfileIsOwnAndStartsFromTheTemplate)
{
    QTemporaryDir cache;
    QTemporaryDir warmed;
    QDir(warmed.path()).mkpath(QStringLiteral("user"));
    QFile settings(warmed.filePath(QStringLiteral("user/registrymodifications.xcu")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("<items/>");
    settings.close();
    QFile lock(warmed.filePath(QStringLiteral(".lock")));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();

    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    const QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
        + QStringLiteral("/office-profiles");
    QDir().mkpath(base);
    // Held as another running program holds it.
    QLockFile taken(base + QStringLiteral("/0.lock"));
    ASSERT_TRUE(taken.tryLock(0));
    office::setProfileTemplate(warmed.path());
    const QString folder = office::profileFolder();
    office::setProfileTemplate(QString());
    qputenv("XDG_CACHE_HOME", oldCache);

    EXPECT_EQ(folder, base + QStringLiteral("/1"));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/user/registrymodifications.xcu")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/.lock")));
}

// "Edit in word processor" tells a Writer that fails to start from one that runs: one that ends
// at once with an error, or says it cannot start and hangs there (no display), is reported in
// its own words and ended; a quiet one is left running, and one that hands the file to an
// office already running ends at once without a word.
TEST(OfficeConverter, WriterThatFailsToStartIsReported)
{
    const struct {
        const char *what;
        QByteArray body;
        bool started;
        QByteArray report;
    } cases[] = {
        { "exits with an error",
            "echo '" + kJavaWarning + "' >&2\necho 'Failed to open display' >&2\nexit 1\n", false,
            "Failed to open display" },
        { "says so and hangs",
            "echo $$ > \"$here/office.pid\"\necho 'Failed to open display' >&2\nsleep 300\n", false,
            "Failed to open display" },
        { "runs", "echo $$ > \"$here/office.pid\"\necho '" + kJavaWarning + "' >&2\nsleep 5\n", true, "" },
        { "hands over to a running office", "exit 0\n", true, "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const StandIn soffice(c.body);
        const office::Launch launch
            = office::openInWriter(soffice.folder.filePath(QStringLiteral("lease.rtf")));
        EXPECT_EQ(launch.started, c.started);
        EXPECT_EQ(launch.report.toStdString(), c.report.toStdString());
        const QByteArray office = soffice.read(QStringLiteral("office.pid")).trimmed();
        if (!c.started && !office.isEmpty()) {
            EXPECT_FALSE(stillRunning(office));
        }
        if (c.started && !office.isEmpty())
            ::kill(office.toInt(), SIGKILL);
    }
}

// Writer that takes long to start can be stopped as a conversion can: the offer shows while the
// start is watched, and a stopped start leaves nothing running that would open a window later.
TEST(OfficeConverter, StoppedWriterStartLeavesNothingRunning)
{
    FakeDialogs dialogs;
    dialogs.cancelWait();
    const StandIn soffice("echo $$ > \"$here/office.pid\"\nsleep 300\n");
    const office::Launch launch = office::openInWriter(soffice.folder.filePath(QStringLiteral("lease.rtf")));
    EXPECT_FALSE(launch.started);
    EXPECT_TRUE(launch.cancelled);
    EXPECT_TRUE(launch.report.isEmpty());
    EXPECT_EQ(
        dialogs.waits(), QStringList { QStringLiteral("LibreOffice is still working on the Form...   ") });
    EXPECT_FALSE(dialogs.waitShown());
    const QByteArray office = soffice.read(QStringLiteral("office.pid")).trimmed();
    ASSERT_FALSE(office.isEmpty());
    EXPECT_FALSE(stillRunning(office));
}

// The hand-over folder of a run that was killed goes at the next start; one a running program
// holds stays, whatever its age.
TEST(OfficeConverter, HandOverFolderOfAKilledRunGoesAtTheNextStart)
{
    if (qEnvironmentVariableIsSet("HANDOVER_HOLDER")) {
        // The other program: holds its folder, says which, and waits to be killed.
        QFile record(qEnvironmentVariable("HANDOVER_HOLDER"));
        ASSERT_TRUE(record.open(QIODevice::WriteOnly));
        record.write(office::handOverFolder().toUtf8());
        record.close();
        QThread::sleep(300);
        return;
    }
    // A temporary folder of the test's own: other runs' folders are none of its business.
    QTemporaryDir temp;
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", temp.path().toUtf8());
    const QString record = temp.filePath(QStringLiteral("holder.txt"));
    QProcess holder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HANDOVER_HOLDER"), record);
    holder.setProcessEnvironment(environment);
    holder.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--gtest_filter=OfficeConverter.HandOverFolderOfAKilledRunGoesAtTheNextStart") });
    ASSERT_TRUE(holder.waitForStarted());
    QString held;
    for (QDeadlineTimer patience(60000); held.isEmpty() && !patience.hasExpired(); QThread::msleep(20)) {
        QFile in(record);
        if (in.open(QIODevice::ReadOnly))
            held = QString::fromUtf8(in.readAll());
    }
    ASSERT_TRUE(held.startsWith(temp.path())) << held.toStdString();
    // A folder of an earlier version, which kept no lock.
    const QString unlocked = temp.filePath(QStringLiteral("Quillory-AbCd12"));
    ASSERT_TRUE(QDir().mkpath(unlocked + QStringLiteral("/launch-x")));
    const QString own = office::handOverFolder();

    office::removeAbandonedHandOverFolders();
    EXPECT_TRUE(QFileInfo(held).isDir()) << "the folder of a running program was removed";
    EXPECT_TRUE(QFileInfo(own).isDir());
    EXPECT_FALSE(QFileInfo::exists(unlocked));

    ::kill(pid_t(holder.processId()), SIGKILL);
    holder.waitForFinished();
    ASSERT_TRUE(QFileInfo(held).isDir()) << "a killed run leaves its folder";
    office::removeAbandonedHandOverFolders();
    EXPECT_FALSE(QFileInfo::exists(held));
    EXPECT_TRUE(QFileInfo(own).isDir());
    qputenv("TMPDIR", oldTemp);
}

// Files handed over to Writer live in one folder of the run, which goes when the program ends.
TEST(OfficeConverterDeathTest, HandOverFilesGoWhenTheProgramEnds)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child runs this test again from the start: it records into the parent's file.
    QTemporaryDir dir;
    if (qEnvironmentVariableIsEmpty("HANDOVER_RECORD"))
        qputenv("HANDOVER_RECORD", dir.filePath(QStringLiteral("folder.txt")).toUtf8());
    const QString record = qEnvironmentVariable("HANDOVER_RECORD");
    EXPECT_EXIT(
        {
            const QString folder = office::handOverFolder();
            QFile handed(folder + QStringLiteral("/Form-1.rtf"));
            handed.open(QIODevice::WriteOnly);
            handed.write("{\\rtf1 form\\par}");
            handed.close();
            QFile out(record);
            out.open(QIODevice::WriteOnly);
            out.write(folder.toUtf8());
            out.close();
            std::exit(QFile::exists(handed.fileName()) ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    QFile in(record);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QString folder = QString::fromUtf8(in.readAll());
    qunsetenv("HANDOVER_RECORD");
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder));
}

} // namespace
