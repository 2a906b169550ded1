#pragma once

#include "databasefailure.h"

#include <QString>

// Where the user's "Forms.dat" lives. A program that is not installed (the build tree, a copy
// unpacked in the home folder) keeps it beside itself while its folder is writable. An installed
// program never writes where it is installed, whoever runs it (root may write there, and root's
// forms would then change the packaged file and vanish with the next upgrade): each user works on a
// copy of the shipped library in the user's data folder, made on the first start and never
// replaced by a later one, so that a new install keeps every user form and favourite mark.
namespace databaselocation {

struct Choice {
    QString path; // the file to open
    bool copyShipped = false; // the shipped library is to be copied to path first
};

// The rule alone: keepBesideProgram chooses the shipped file itself; otherwise the user data
// folder, with a copy of the shipped file only when the user has none yet.
Choice choose(
    const QString &shippedFolder, bool keepBesideProgram, const QString &userDataFolder, bool userCopyExists);

// Copies the shipped library to target, which the user may then change; false (and a warning in
// the log) when it could not, leaving no partial file at target.
bool copyShipped(const QString &shipped, const QString &target);

struct Prepared {
    QString path; // the file to open, or the file that is wrong when failure is set
    // Why the user's copy could not be made: Missing (path: the shipped file), NotCopied (path: the
    // copy; its folder takes no file), DiskFull or Other.
    DatabaseFailure failure = DatabaseFailure::None;
};

// Applies the rule to the disk: the path to open, the user's copy made when it is due. A copy that
// fails is logged and its cause returned, so that the user is told the real one.
Prepared prepare(const QString &programFolder, const QString &userDataFolder);

} // namespace databaselocation
