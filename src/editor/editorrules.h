#pragma once

#include <QString>

// Which editor a command of the main window acts on, read from the tab shown when it runs.
namespace editing {

enum class EditorChoice { None, Content, MyContent };

// Clipboard, undo, file, print and word-processor commands, clause insertion and Fonts...:
// txtMyContent on the My Forms tab, txtContent on every other tab.
EditorChoice EditorForTab(int tab);
// The other formatting commands: txtContent on the Edit Form tab, txtMyContent on the My Forms tab,
// none elsewhere.
EditorChoice FormattingEditor(int tab);

enum class LetterCase { Upper, Lower };

QString ChangeCase(const QString &text, LetterCase to);

} // namespace editing
