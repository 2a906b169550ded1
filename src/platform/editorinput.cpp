#include "editorinput.h"

namespace editorinput {

int keyAsciiFor(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers mods = event.modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    const int key = event.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return ctrl ? 10 : 13;
    if (key == Qt::Key_Backspace)
        return ctrl ? 127 : 8;
    if (key == Qt::Key_Tab && !ctrl && !alt)
        return 9;
    if (ctrl && !alt)
        return key >= Qt::Key_A && key <= Qt::Key_Z ? key - Qt::Key_A + 1 : 0;
    const QString text = event.text();
    if (text.isEmpty() || text.at(0).unicode() < 0x20 || text.at(0).unicode() == 0x7F)
        return 0;
    return int(text.toUcs4().value(0));
}

QKeyEvent keyEventFor(int keyAscii, const QKeyEvent &original)
{
    const auto make = [&](int key, Qt::KeyboardModifiers mods, const QString &text) {
        return QKeyEvent(QEvent::KeyPress, key, mods, text, original.isAutoRepeat());
    };
    switch (keyAscii) {
    case 8:
        return make(Qt::Key_Backspace, Qt::NoModifier, QString());
    case 9:
        return make(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    case 10:
    case 13:
        return make(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    case 127:
        return make(Qt::Key_Backspace, Qt::ControlModifier, QString());
    default:
        break;
    }
    if (keyAscii >= 1 && keyAscii <= 26)
        return make(Qt::Key_A + keyAscii - 1, Qt::ControlModifier, QString(QChar(keyAscii)));
    const char32_t ch = char32_t(keyAscii);
    return make(Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&ch, 1));
}

int buttonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

int shiftCode(Qt::KeyboardModifiers mods)
{
    return (mods & Qt::ShiftModifier ? 1 : 0) | (mods & Qt::ControlModifier ? 2 : 0)
        | (mods & Qt::AltModifier ? 4 : 0);
}

} // namespace editorinput
