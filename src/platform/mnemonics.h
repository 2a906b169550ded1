#pragma once

#include <QStringList>

class QWidget;

// Alt+letter for every item of a menu: a caption without a mnemonic gets the first letter not yet
// taken in its menu, preferring the first letter of a word; its words stay as they are.
namespace mnemonics {

// The captions with their mnemonics, in the same order; "-" (a separator) and a caption that
// already marks one keep theirs, and a caption with no free letter left stays without.
QStringList assign(const QStringList &captions);

// The letter a caption marks ("&&" is a plain ampersand), or a null character.
QChar marked(const QString &caption);

// Applies assign to a menu bar's menus and to every menu's items, submenus included.
void assignInMenus(QWidget *menuBarOrMenu);

} // namespace mnemonics
