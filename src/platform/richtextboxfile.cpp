#include "richtextbox.h"

#include "rtfreader.h"
#include "safesave.h"
#include "textdecoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

// The editor's own file commands: reading a file as RTF or text, and saving it safely.
namespace {

// Forms are a few hundred kilobytes; a file past this is not a document and would stall the editor.
constexpr qint64 kMaxLoadBytes = qint64(64) * 1024 * 1024;

// LibreOffice marks a document it has open with a lock file beside it.
bool openInOtherApplication(const QFileInfo &file)
{
    return QFileInfo::exists(file.absoluteDir().filePath(QStringLiteral(".~lock.") + file.fileName() + u'#'));
}

// A file without any write bit is read-only for everyone, root included (as the read-only attribute
// is on Windows); a save that renames over it would replace it all the same.
bool hasNoWritePermission(const QFileInfo &file)
{
    // WriteUser is left out: it reports access(), which is always true for root.
    constexpr QFile::Permissions anyWrite = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    return !file.isWritable() || !(file.permissions() & anyWrite);
}

} // namespace

RichTextBox::FileError RichTextBox::LoadFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return FileError::NotFound;
    if (!info.isFile() || info.size() > kMaxLoadBytes)
        return FileError::Other;
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        return fileErrorFromDevice(file.error(), errno);
    errno = 0;
    const QByteArray data = file.read(kMaxLoadBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return fileErrorFromDevice(file.error(), errno);
    if (data.size() > kMaxLoadBytes)
        return FileError::Other;

    if (rtf::looksLikeRtf(data)) {
        setTextRTF(data);
        return FileError::None;
    }
    const std::optional<QString> text = decodeTextFile(data);
    if (!text)
        return FileError::NotText;
    setText(*text);
    return FileError::None;
}

RichTextBox::FileError RichTextBox::SaveFile(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || info.isDir())
        return FileError::Other;
    if (!info.absoluteDir().exists())
        return FileError::NotFound;
    if (info.exists() && hasNoWritePermission(info))
        return FileError::PermissionDenied;
    if (info.exists() && openInOtherApplication(info))
        return FileError::InUse;

    if (const int failed = writeFileSafely(path, TextRTF()))
        return fileErrorFromErrno(failed);
    return FileError::None;
}
