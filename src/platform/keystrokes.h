#pragma once

#include <Qt>

class QWidget;

// Keystrokes sent to a control as if typed, handled after the caller has returned to the event
// loop.
namespace keystrokes {

// Queues the press and release of key for the control of window that has the keyboard focus (the
// window itself when none has). Ctrl+letter carries its control character as text, as typed.
void send(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace keystrokes
