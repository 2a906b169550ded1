#pragma once

#include <QString>

// Why opening "Forms.dat" or writing to it failed, as the user is told.
enum class DatabaseFailure {
    None,
    NotOpen, // the database did not open at load
    Missing, // no file
    Empty, // a file of zero bytes
    Damaged, // not a database, or not this program's
    PagesDamaged, // this program's database, with pages that fail the check at open
    WrongPassword, // made for another password
    InUse, // held by another program
    ReadOnlyFile,
    ReadOnlyFolder, // the folder takes no journal, so no write could land
    DiskFull,
    NotCopied, // the user's copy of the shipped library could not be made: its folder takes no file
    TitleUsed, // another row holds the title
    NoRow, // the row was gone
    Other,
};

// The failure an SQLite result code (extended or primary) stands for.
DatabaseFailure failureOfCode(int code);

// The message shown when the file at path did not open: which file, what is wrong, what to do
// (a damaged file points to the newest backup kept beside it, when there is one).
QString openFailureMessage(DatabaseFailure failure, const QString &path);

// Why a write failed and what the user can do, one line; retry names the step to take again.
QString writeFailureLine(DatabaseFailure why, const QString &retry);
