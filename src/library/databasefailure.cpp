#include "databasefailure.h"

#include "databasebackup.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>

DatabaseFailure failureOfCode(int code)
{
    if (code == SQLITE_CONSTRAINT_UNIQUE)
        return DatabaseFailure::TitleUsed;
    switch (code & 0xff) {
    case SQLITE_OK:
    case SQLITE_DONE:
    case SQLITE_ROW:
        return DatabaseFailure::None;
    case SQLITE_FULL:
        return DatabaseFailure::DiskFull;
    case SQLITE_READONLY:
        return DatabaseFailure::ReadOnlyFile;
    case SQLITE_CANTOPEN:
        // A file already open that cannot be written alongside: its journal could not be made.
        return DatabaseFailure::ReadOnlyFolder;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DatabaseFailure::InUse;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return DatabaseFailure::Damaged;
    default:
        return DatabaseFailure::Other;
    }
}

namespace {

QString restoreAdvice(const QString &path)
{
    const QString newest = databasebackup::backupPath(path, 1);
    if (!QFileInfo::exists(newest))
        return QStringLiteral("Please restore Forms.dat from a backup or reinstall Quillory PRO.   ");
    return QStringLiteral("Please close Quillory PRO and replace Forms.dat with its newest backup, ")
        + QDir::toNativeSeparators(newest) + QStringLiteral(" (older ones end in .2 and .")
        + QString::number(databasebackup::kGenerations) + QStringLiteral("), or reinstall Quillory PRO.   ");
}

} // namespace

QString openFailureMessage(DatabaseFailure failure, const QString &path)
{
    const QString file = QDir::toNativeSeparators(path);
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    const QString crlf = QStringLiteral("\r\n");
    QString what;
    QString todo;
    switch (failure) {
    case DatabaseFailure::None:
        return {};
    case DatabaseFailure::Missing:
        what = QStringLiteral("was not found.   ");
        todo = QStringLiteral(
            "Please put Forms.dat back into the program folder or reinstall Quillory PRO.   ");
        break;
    case DatabaseFailure::Empty:
        what = QStringLiteral("is empty (0 bytes): it holds no forms.   ");
        todo = restoreAdvice(path);
        break;
    case DatabaseFailure::Damaged:
        what = QStringLiteral("is damaged or is not a forms library of Quillory PRO.   ");
        todo = restoreAdvice(path);
        break;
    case DatabaseFailure::PagesDamaged:
        what = QStringLiteral("is damaged: part of it cannot be read, so forms and the search could be "
                              "lost. It has not been changed.   ");
        todo = restoreAdvice(path);
        break;
    case DatabaseFailure::WrongPassword:
        what = QStringLiteral("belongs to another copy of Quillory PRO (its password does not match).   ");
        todo = QStringLiteral("Please use the Forms.dat that came with this program.   ");
        break;
    case DatabaseFailure::InUse:
        what = QStringLiteral("is in use by another program.   ");
        todo = QStringLiteral("Please close the other program (or Quillory PRO, if it is already running) "
                              "and start Quillory PRO again.   ");
        break;
    case DatabaseFailure::ReadOnlyFile:
        what = QStringLiteral("is read-only: your forms and favorites could not be saved.   ");
        todo = QStringLiteral("Please allow writing to Forms.dat and start Quillory PRO again.   ");
        break;
    case DatabaseFailure::ReadOnlyFolder:
        what = QStringLiteral("cannot be changed: the folder ") + folder
            + QStringLiteral(" does not allow writing, so your forms and favorites could not be saved.   ");
        todo = QStringLiteral("Please allow writing to that folder and start Quillory PRO again.   ");
        break;
    case DatabaseFailure::NotCopied:
        what = QStringLiteral("could not be made: Quillory PRO keeps your copy of its library there, but "
                              "the folder ")
            + folder + QStringLiteral(" (or the one it is to be made in) does not allow writing.   ");
        todo = QStringLiteral("Please allow writing to that folder and start Quillory PRO again.   ");
        break;
    case DatabaseFailure::DiskFull:
        what = QStringLiteral("cannot be opened: the disk is full.   ");
        todo = QStringLiteral("Please free some space on the disk and start Quillory PRO again.   ");
        break;
    case DatabaseFailure::NotOpen:
    case DatabaseFailure::TitleUsed:
    case DatabaseFailure::NoRow:
    case DatabaseFailure::Other:
        what = QStringLiteral("could not be opened.   ");
        todo = QStringLiteral("Please restart the computer and start Quillory PRO again.   ");
        break;
    }
    return QStringLiteral("The forms library ") + file + QStringLiteral(" ") + what + crlf + crlf + todo
        + crlf + QStringLiteral("The library will be empty until then.   ");
}

QString writeFailureLine(DatabaseFailure why, const QString &retry)
{
    switch (why) {
    case DatabaseFailure::DiskFull:
        return QStringLiteral("The disk is full: please free some space, then ") + retry;
    case DatabaseFailure::ReadOnlyFile:
    case DatabaseFailure::ReadOnlyFolder:
        return QStringLiteral("Forms.dat or its folder is read-only: please allow writing, then ") + retry;
    case DatabaseFailure::InUse:
        return QStringLiteral("Forms.dat is in use by another program: please close it, then ") + retry;
    case DatabaseFailure::NotOpen:
        return QStringLiteral("The forms library is not open: please restart Quillory PRO.   ");
    case DatabaseFailure::NoRow:
        return QStringLiteral("The Form is no longer in the Collection.   ");
    default:
        return QStringLiteral("Please ") + retry;
    }
}
