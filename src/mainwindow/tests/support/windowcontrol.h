#pragma once

#include "mainmenus.h"
#include "mybutton.h"

#include <QAction>
#include <QComboBox>
#include <QString>
#include <functional>

class frmMain;

// The window itself or one of the groups of controls it hands out, by the group's type.
template <typename Group> Group &controlGroup(frmMain &window);

// A menu item, a button or a combo box of the main window, named by its member (of the window or of
// one of its control groups) so that a misspelt control fails the build; a table of cases can hold
// either.
class WindowControl {
public:
    WindowControl(QAction *MainMenus::*item)
        : m_find([item](frmMain &window) -> QObject * { return menusOf(window).*item; })
    {
    }
    template <typename Group>
    WindowControl(MyButton *Group::*button)
        : m_find([button](frmMain &window) -> QObject * { return controlGroup<Group>(window).*button; })
    {
    }
    template <typename Group>
    WindowControl(QComboBox *Group::*box)
        : m_find([box](frmMain &window) -> QObject * { return controlGroup<Group>(window).*box; })
    {
    }

    // A click as the user makes it: the item's trigger or the button's click, neither of which does
    // anything while the control is disabled; a box's click is the choice of its current entry.
    void click(frmMain &window) const;
    QString name(frmMain &window) const;

private:
    static const MainMenus &menusOf(frmMain &window);

    std::function<QObject *(frmMain &)> m_find;
};
