#pragma once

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

// Applies the rule to the disk: the path to open, the user's copy made when it is due. A copy that
// fails is logged and its path returned all the same, so that the open reports the missing file.
QString prepare(const QString &programFolder, const QString &userDataFolder);

} // namespace databaselocation
