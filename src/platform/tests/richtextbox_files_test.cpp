#include "editorinput.h"
#include "fileerror.h"
#include "richtextbox.h"
#include "smalldisk.h"
#include "textdecoding.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

TEST(FileErrorMapping, ErrnoToKind)
{
    struct Case {
        int err;
        FileError kind;
    };
    const Case cases[] = {
        { ENOENT, FileError::NotFound },
        { ENOTDIR, FileError::NotFound },
        { EACCES, FileError::PermissionDenied },
        { EPERM, FileError::PermissionDenied },
        { EROFS, FileError::PermissionDenied },
        { ENOSPC, FileError::DiskFull },
        { EDQUOT, FileError::DiskFull },
        { EBUSY, FileError::InUse },
        { ETXTBSY, FileError::InUse },
        { EIO, FileError::DeviceNotReady },
        { ENOMEDIUM, FileError::DeviceNotReady },
        { ENXIO, FileError::DeviceNotReady },
        { EISDIR, FileError::Other },
        { ENAMETOOLONG, FileError::Other },
        { 0, FileError::Other },
    };
    for (const Case &c : cases)
        EXPECT_EQ(fileErrorFromErrno(c.err), c.kind) << c.err;
}

TEST(FileErrorMapping, QtErrorWhenErrnoSaysNothing)
{
    EXPECT_EQ(fileErrorFromDevice(QFileDevice::ResourceError, 0), FileError::DiskFull);
    EXPECT_EQ(fileErrorFromDevice(QFileDevice::PermissionsError, 0), FileError::PermissionDenied);
    EXPECT_EQ(fileErrorFromDevice(QFileDevice::WriteError, ENOSPC), FileError::DiskFull);
    EXPECT_EQ(fileErrorFromDevice(QFileDevice::OpenError, 0), FileError::Other);
}

TEST(TextDecoding, ReadsWhatUsersHave)
{
    struct Case {
        const char *name;
        QByteArray data;
        QString text;
    };
    const Case cases[] = {
        { "UTF-8",
            QByteArray("Se\xC3\xB1or \xE2\x82\xB1"
                       "5"),
            QStringLiteral(u"Señor ₱5") },
        { "UTF-8 with mark", QByteArray("\xEF\xBB\xBFok"), QStringLiteral("ok") },
        { "Windows-1252", QByteArray("Se\xF1or \x93quoted\x94 \x80"), QStringLiteral(u"Señor “quoted” €") },
        { "UTF-16 with mark", QByteArray("\xFF\xFEh\0i\0", 6), QStringLiteral("hi") },
        { "Windows line ends", QByteArray("a\r\nb\rc\n"), QStringLiteral("a\nb\nc\n") },
        { "tabs and form feed", QByteArray("a\tb\fc"), QStringLiteral("a\tb\fc") },
    };
    for (const Case &c : cases)
        EXPECT_EQ(decodeTextFile(c.data), std::optional<QString>(c.text)) << c.name;
}

TEST(TextDecoding, RefusesBinaryData)
{
    const QByteArray withNul("PK\x03\x04\0\0\x08\0", 8);
    EXPECT_FALSE(decodeTextFile(withNul));
    QByteArray controls;
    for (int i = 0; i < 64; ++i)
        controls += char(i % 2 ? 'a' : 1 + i % 8);
    EXPECT_FALSE(decodeTextFile(controls));
    EXPECT_EQ(decodeTextLenient(withNul), QStringLiteral("PK\x03\x04\x08"));
}

// Bytes taken for UTF-16 spread over the whole plane; real text in any script stays within
// assigned, printable characters.
TEST(TextDecoding, TellsBinaryTakenForUtf16FromTextOfAnyScript)
{
    QByteArray binary;
    quint32 seed = 12345;
    for (int i = 0; i < 4000; ++i) {
        seed = seed * 1103515245u + 12345u;
        binary += char(seed >> 16);
    }
    const QString garbage = QString::fromUtf16(reinterpret_cast<const char16_t *>(binary.constData()), 2000);
    EXPECT_TRUE(looksLikeDecodedBinary(garbage));
    const struct {
        const char *name;
        QString text;
    } real[] = {
        { "English", QStringLiteral("KNOW ALL MEN BY THESE PRESENTS: This Contract of Lease is made.") },
        { "Chinese",
            QString::fromUtf8("本合同由双方于马卡蒂市签订，租期为一年，租金每月支付。").repeated(20) },
        { "Korean",
            QString::fromUtf8("이 계약서는 양 당사자 사이에 체결되었습니다. 韓國 法律").repeated(20) },
        { "emoji and symbols",
            QString::fromUtf8("Signed ✍️ 😀 § ¶ — “quoted” ©").repeated(20) },
        { "a few symbol-font glyphs", QStringLiteral("Check \uF0FC box \uF0A8 here. ").repeated(3) },
        { "empty", QString() },
    };
    for (const auto &c : real)
        EXPECT_FALSE(looksLikeDecodedBinary(c.text)) << c.name;
}

TEST(EditorInput, KeyCodes)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        QString text;
        int code;
    };
    const Case cases[] = {
        { Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), 'a' },
        { Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"), 'A' },
        { Qt::Key_unknown, Qt::NoModifier, QStringLiteral(u"ñ"), 0xF1 },
        { Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), 13 },
        { Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"), 13 },
        { Qt::Key_Return, Qt::ControlModifier, QString(), 10 },
        { Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), 8 },
        { Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"), 9 },
        { Qt::Key_A, Qt::ControlModifier, QString(), 1 },
        { Qt::Key_C, Qt::ControlModifier, QString(), 3 },
        { Qt::Key_V, Qt::ControlModifier, QString(), 22 },
        { Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier, QString(), 24 },
        { Qt::Key_Z, Qt::ControlModifier, QString(), 26 },
        { Qt::Key_1, Qt::ControlModifier, QString(), 0 },
        { Qt::Key_Left, Qt::NoModifier, QString(), 0 },
        { Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"), 0 },
        { Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), 0 },
        { Qt::Key_F, Qt::AltModifier, QString(), 0 },
    };
    for (const Case &c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.mods, c.text);
        EXPECT_EQ(editorinput::keyAsciiFor(event), c.code) << c.key << " " << int(c.mods);
    }
}

TEST(EditorInput, ReplacementKeyTypesTheNewCode)
{
    const QKeyEvent original(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    for (int code : { int('b'), 8, 9, 13, 3, 22, 0xF1 })
        EXPECT_EQ(editorinput::keyAsciiFor(editorinput::keyEventFor(code, original)), code) << code;
}

struct Files : ::testing::Test {
    QTemporaryDir dir;
    RichTextBox box;
    QString path(const QString &name) const { return dir.filePath(name); }
    void SetUp() override { box.setText(QStringLiteral("what the user had")); }
};

TEST_F(Files, LoadReadsRichTextAndPlainText)
{
    writeAll(path("form.rtf"), "{\\rtf1\\ansi\\deff0 {\\b Deed} of Sale\\par}");
    ASSERT_EQ(box.LoadFile(path("form.rtf")), FileError::None);
    EXPECT_TRUE(box.Text().startsWith(QStringLiteral("Deed of Sale"))) << box.Text().toStdString();
    box.setSelStart(0);
    box.setSelLength(4);
    EXPECT_EQ(box.SelBold(), true);

    writeAll(path("notes.txt"), "Se\xF1or\r\nline two");
    ASSERT_EQ(box.LoadFile(path("notes.txt")), FileError::None);
    EXPECT_EQ(box.Text(), QStringLiteral(u"Señor\nline two"));
}

TEST_F(Files, LoadFailureKeepsTheContent)
{
    writeAll(path("picture.rtf"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    QDir(dir.path()).mkdir("folder.rtf");
    struct Case {
        QString name;
        FileError kind;
    };
    const Case cases[] = {
        { "picture.rtf", FileError::NotText },
        { "missing.rtf", FileError::NotFound },
        { "folder.rtf", FileError::Other },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(box.LoadFile(path(c.name)), c.kind) << c.name.toStdString();
        EXPECT_EQ(box.Text(), QStringLiteral("what the user had")) << c.name.toStdString();
    }
}

TEST_F(Files, SaveWritesRichText)
{
    ASSERT_EQ(box.SaveFile(path("out.rtf")), FileError::None);
    const QByteArray written = readAll(path("out.rtf"));
    EXPECT_TRUE(written.startsWith("{\\rtf"));
    RichTextBox back;
    ASSERT_EQ(back.LoadFile(path("out.rtf")), FileError::None);
    EXPECT_EQ(back.Text(), box.Text());
}

TEST_F(Files, FailedSaveReportsItsKindAndLeavesTheOldFile)
{
    writeAll(path("readonly.rtf"), "old");
    QFile::setPermissions(path("readonly.rtf"), QFile::ReadOwner | QFile::ReadUser);
    writeAll(path("open.rtf"), "old");
    writeAll(path(".~lock.open.rtf#"), "someone,host");
    QDir(dir.path()).mkdir("folder.rtf");
    struct Case {
        QString name;
        FileError kind;
    };
    const Case cases[] = {
        { "readonly.rtf", FileError::PermissionDenied },
        { "open.rtf", FileError::InUse },
        { "no/such/folder/x.rtf", FileError::NotFound },
        { "folder.rtf", FileError::Other },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(box.SaveFile(path(c.name)), c.kind) << c.name.toStdString();
        if (QFileInfo(path(c.name)).isFile()) {
            EXPECT_EQ(readAll(path(c.name)), "old") << c.name.toStdString();
        }
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 3)
        << "no temporary file left behind";
}

TEST_F(Files, SaveIntoReadOnlyFolderIsPermissionDenied)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    writeAll(path("kept.rtf"), "old");
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_EQ(box.SaveFile(path("kept.rtf")), FileError::PermissionDenied);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(readAll(path("kept.rtf")), "old");
}

// A nearly full disk must not cost the file being replaced: the save says so and the old file
// stays whole, whether nothing or a little less than the new text is free.
TEST_F(Files, SaveOntoAFullDiskLeavesTheOldFileWhole)
{
    SmallDisk disk(64);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    const QString existing = disk.filePath(QStringLiteral("existing.rtf"));
    const QByteArray old = "{\\rtf1 " + QByteArray(20000, 'o') + "\\par}";
    writeAll(existing, old);
    // Smaller than Qt's write buffer, so that the shortage only shows when the buffer is flushed.
    box.setText(QString(10000, u'n'));
    for (const qint64 bytesFree : { 0, 4096 }) {
        ASSERT_TRUE(disk.fill(bytesFree));
        EXPECT_EQ(box.SaveFile(existing), FileError::DiskFull) << bytesFree << " bytes free";
        EXPECT_TRUE(readAll(existing) == old) << bytesFree << " bytes free: the old file was cut";
        EXPECT_EQ(QDir(QFileInfo(existing).path()).entryList(QDir::Files | QDir::Hidden).size(), 2)
            << "only the old file and the filler";
        QFile::remove(disk.filePath(QStringLiteral(".filler")));
    }
    ASSERT_EQ(box.SaveFile(existing), FileError::None);
    RichTextBox back;
    ASSERT_EQ(back.LoadFile(existing), FileError::None);
    EXPECT_EQ(back.Text(), box.Text());
}

// Root may write into a folder without write bits, but not onto a read-only file system.
TEST_F(Files, SaveOntoAReadOnlyDiskIsPermissionDenied)
{
    SmallDisk disk(64);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    const QString kept = disk.filePath(QStringLiteral("kept.rtf"));
    writeAll(kept, "old");
    ASSERT_TRUE(disk.setReadOnly(true));
    EXPECT_EQ(box.SaveFile(kept), FileError::PermissionDenied);
    EXPECT_EQ(box.SaveFile(disk.filePath(QStringLiteral("new.rtf"))), FileError::PermissionDenied);
    EXPECT_EQ(readAll(kept), "old");
}

} // namespace
