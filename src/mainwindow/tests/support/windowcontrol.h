#pragma once

#include "mainmenus.h"

#include <QString>

class frmMain;
class MyButton;
class QComboBox;

// A menu item, a button or a combo box of the main window, named by its member so that a misspelt control
// fails the build; a table of cases can hold either.
class WindowControl {
public:
    WindowControl(QAction *MainMenus::*item)
        : m_item(item)
    {
    }
    WindowControl(MyButton *frmMain::*button)
        : m_button(button)
    {
    }
    WindowControl(QComboBox *frmMain::*box)
        : m_box(box)
    {
    }

    // A click as the user makes it: the item's trigger or the button's click, neither of which does
    // anything while the control is disabled; a box's click is the choice of its current entry.
    void click(frmMain &window) const;
    QString name(const frmMain &window) const;

private:
    QAction *MainMenus::*m_item = nullptr;
    MyButton *frmMain::*m_button = nullptr;
    QComboBox *frmMain::*m_box = nullptr;
};
