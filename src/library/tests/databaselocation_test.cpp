#include "databaselocation.h"
#include "logcapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(DatabaseLocation, ProgramKeptBesideItsLibraryElseTheUserGetsOneCopy)
{
    struct Case {
        bool besideProgram, userCopyExists;
        const char *path;
        bool copy;
    };
    const Case cases[] = {
        { true, false, "/opt/zendrell/Forms.dat", false },
        { true, true, "/opt/zendrell/Forms.dat", false },
        { false, false, "/home/me/.local/share/Quillory PRO/Forms.dat", true },
        // A later install or start never replaces the user's forms and favourites.
        { false, true, "/home/me/.local/share/Quillory PRO/Forms.dat", false },
    };
    for (const Case &c : cases) {
        const databaselocation::Choice choice = databaselocation::choose(
            "/opt/zendrell/", c.besideProgram, "/home/me/.local/share/Quillory PRO", c.userCopyExists);
        EXPECT_EQ(choice.path, c.path) << c.besideProgram << c.userCopyExists;
        EXPECT_EQ(choice.copyShipped, c.copy) << c.besideProgram << c.userCopyExists;
    }
}

TEST(DatabaseLocation, ShippedLibraryIsCopiedWritableIntoAFolderMadeForIt)
{
    QTemporaryDir dir;
    const QString shipped = dir.filePath("program/Forms.dat");
    ASSERT_TRUE(QDir().mkpath(dir.filePath("program")));
    ASSERT_TRUE(writeFile(shipped, "shipped library"));
    ASSERT_TRUE(QFile::setPermissions(shipped, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    const QString target = dir.filePath("data/Quillory PRO/Forms.dat");
    EXPECT_TRUE(databaselocation::copyShipped(shipped, target));
    EXPECT_EQ(readFile(target), "shipped library");
    EXPECT_TRUE(QFileInfo(target).permissions() & QFile::WriteOwner);

    // A copy that cannot be made leaves nothing half-made and says so in the log.
    const LogCapture log;
    const QString missing = dir.filePath("data/other/Forms.dat");
    EXPECT_FALSE(databaselocation::copyShipped(dir.filePath("program/none.dat"), missing));
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_FALSE(QFileInfo::exists(missing + ".part"));
    EXPECT_EQ(log.warnings("zendrell.database").size(), 1);
}

TEST(DatabaseLocation, ReadOnlyProgramFolderWorksOnTheUsersCopyMadeOnce)
{
    QTemporaryDir dir;
    const QString program = dir.filePath("program");
    const QString data = dir.filePath("data");
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(writeFile(program + "/Forms.dat", "shipped library"));

    // The build tree: the program folder is writable and keeps its own file.
    EXPECT_EQ(databaselocation::prepare(program, data).path, program + "/Forms.dat");
    EXPECT_FALSE(QFileInfo::exists(data + "/Forms.dat"));

    ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
    if (QFileInfo(program).isWritable()) {
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        GTEST_SKIP() << "root writes to a read-only folder regardless";
    }
    EXPECT_EQ(databaselocation::prepare(program, data).path, data + "/Forms.dat");
    EXPECT_EQ(readFile(data + "/Forms.dat"), "shipped library");
    ASSERT_TRUE(writeFile(data + "/Forms.dat", "the user's forms"));
    EXPECT_EQ(databaselocation::prepare(program, data).path, data + "/Forms.dat");
    EXPECT_EQ(readFile(data + "/Forms.dat"), "the user's forms");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Root may write into an installed program's folders: root's forms then changed the packaged
// library, reached every user made later and vanished with the next upgrade.
TEST(DatabaseLocation, InstalledProgramNeverWritesWhereItIsInstalledEvenWhenItCould)
{
    QTemporaryDir dir;
    const QString program = dir.filePath("usr/lib/zendrell");
    const QString shipped = dir.filePath("usr/share/zendrell");
    const QString data = dir.filePath("home/.local/share/Quillory PRO");
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(QDir().mkpath(shipped));
    ASSERT_TRUE(writeFile(shipped + "/Forms.dat", "shipped library"));
    ASSERT_TRUE(QFileInfo(program).isWritable() && QFileInfo(shipped).isWritable());

    EXPECT_EQ(databaselocation::prepare(program + "/", data).path, data + "/Forms.dat");
    EXPECT_EQ(readFile(data + "/Forms.dat"), "shipped library");
    EXPECT_FALSE(QFileInfo::exists(program + "/Forms.dat"));
    EXPECT_EQ(readFile(shipped + "/Forms.dat"), "shipped library");
}
