#include "savefailure.h"

#include "dialogseam.h"

#include <QFileInfo>

namespace {

QString lines(const char *first, const char *second)
{
    return QString::fromUtf8(first) + u'\n' + QString::fromUtf8(second);
}

} // namespace

SaveFailure saveFailureFor(FileError error)
{
    using Then = SaveFailure::Then;
    switch (error) {
    case FileError::InUse:
        return { lines("File selected is already open by another application   ",
                     "Do you want save the Form with a different file name?   "),
            36, Then::ChooseAgainOnYes };
    case FileError::NotFound:
        return { lines("Disk drive Error!   ", "Please try another disk drive.   "), 16, Then::ChooseAgain };
    case FileError::DiskFull:
        return { lines("Disk full!   ", "Please delete some files first to gain some disk space!   "), 16,
            Then::ChooseAgain };
    case FileError::PermissionDenied:
        return { lines("Permission denied!   ", "Retry?   "), 36, Then::RetryOnYes };
    case FileError::DeviceNotReady:
        return { lines("Disk not ready!   ", "Please try a different disk drive.   "), 16,
            Then::ChooseAgain };
    case FileError::None:
    case FileError::NotText:
    case FileError::Other:
        break;
    }
    return { QStringLiteral("Error in saving file!   \n"), 16, Then::Stop };
}

bool mayReplaceRenamed(const QString &typed, const QString &path, const QString &title)
{
    return path == typed || !QFileInfo::exists(path)
        || dialogs::msgBox(path + QStringLiteral(" already exists.   \nDo you want to replace it?   "),
               dialogs::Question, title)
        == dialogs::Answer::Yes;
}

QString openFailureText(FileError error, const QString &title)
{
    const QString first = QStringLiteral("Unable to open ") + title + QStringLiteral(".   ");
    switch (error) {
    case FileError::NotFound:
        return first + QStringLiteral("\nThe file no longer exists.   ");
    case FileError::InUse:
        return first + QStringLiteral("\nThe file is in use by another application.   ");
    case FileError::PermissionDenied:
        return first + QStringLiteral("\nPermission denied!   ");
    case FileError::DeviceNotReady:
        return first + QStringLiteral("\nDisk not ready!   ");
    case FileError::NotText:
        return first + QStringLiteral("\nThe file is not a document.   ");
    case FileError::DiskFull:
    case FileError::None:
    case FileError::Other:
        break;
    }
    return first + QStringLiteral("\nThe file could not be read.   ");
}

QString withReport(const QString &text, const QString &report)
{
    if (report.isEmpty())
        return text;
    return text + (text.endsWith(u'\n') ? QString() : QStringLiteral("\n"))
        + QStringLiteral("LibreOffice reported: ") + report + QStringLiteral("   ");
}

QString officeMissingLines(const QString &doing)
{
    return QStringLiteral("LibreOffice is not installed: Quillory PRO ") + doing
        + QStringLiteral(" through it.   \nPlease install the Debian package \"libreoffice-writer\" "
                         "(sudo apt install libreoffice-writer), then try again.   ");
}
