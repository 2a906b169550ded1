#pragma once

#include <QString>

// The folder that the file dialogs start in when no file names one: the last folder a file was
// opened from or saved to, in this run or an earlier one, else the user's documents folder (never
// the program's folder, read-only once installed).
namespace dialogs {

QString startFolder();
// Remembers the folder of a chosen file for the next dialog, also across runs.
void rememberFolder(const QString &chosenFile);

} // namespace dialogs
