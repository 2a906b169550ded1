#pragma once

#include <QKeyEvent>
#include <Qt>

// How the editor reports keys and mouse buttons to the program, in the codes the forms were
// written against.
namespace editorinput {

// The character code a key produces: printable characters, Enter 13 (Ctrl+Enter 10), Backspace 8
// (Ctrl+Backspace 127), Tab 9, Ctrl+letter 1 to 26; 0 for a key that produces no character.
int keyAsciiFor(const QKeyEvent &event);

// The key event that types keyAscii, when a KeyPress handler replaced the user's key.
QKeyEvent keyEventFor(int keyAscii, const QKeyEvent &original);

// 1 left, 2 right, 4 middle; 0 for any other button.
int buttonCode(Qt::MouseButton button);

// 1 Shift, 2 Ctrl, 4 Alt, added together.
int shiftCode(Qt::KeyboardModifiers modifiers);

} // namespace editorinput
