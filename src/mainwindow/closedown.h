#pragma once

class QWidget;

// Unloading the program's other windows when the main window closes.
class CloseDown {
public:
    // The windows that stay loaded while hidden, by name and in this order, then every other
    // window but keep.
    static void unloadWindows(const QWidget *keep);
    static void UnloadAllForms(const QWidget *keep);
};
