#pragma once

#include <QString>

// Where the program's shipped files are. The build tree keeps the program, the shipped Forms.dat
// and the manual in one folder; an install puts the program under <prefix>/lib/zendrell and the
// architecture-independent files under <prefix>/share/zendrell, which also tells an installed
// program from the build tree's: an installed program never writes where it is installed.
namespace installlayout {

// The program's own folder, ending in '/'.
QString programFolder();

// True when programFolder is an installed program's (its shipped-files folder exists).
bool isInstalled(const QString &programFolder);

// The folder of the shipped Forms.dat and manual, ending in '/': the installed one, or the program
// folder itself.
QString shippedFolder(const QString &programFolder);

// The user's own data folder, ~/.local/share/Quillory PRO (named after the product, not after the
// desktop's application id, so that an update keeps finding it).
QString userDataFolder();

} // namespace installlayout
