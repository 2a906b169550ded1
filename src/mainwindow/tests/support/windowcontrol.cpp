#include "windowcontrol.h"

#include "frmmain.h"
#include "mybutton.h"

#include <QAction>
#include <QComboBox>

template <> frmMain &controlGroup<frmMain>(frmMain &window)
{
    return window;
}

template <> SearchTabControls &controlGroup<SearchTabControls>(frmMain &window)
{
    return window.searchTab();
}

template <> MyFormsTabControls &controlGroup<MyFormsTabControls>(frmMain &window)
{
    return window.myFormsTab();
}

template <> LibraryTabControls &controlGroup<LibraryTabControls>(frmMain &window)
{
    return window.libraryTab();
}

template <> FavoritesHistoryControls &controlGroup<FavoritesHistoryControls>(frmMain &window)
{
    return window.favoritesAndHistory();
}

template <> EditToolBarControls &controlGroup<EditToolBarControls>(frmMain &window)
{
    return window.editToolBar();
}

template <> LeftToolBarControls &controlGroup<LeftToolBarControls>(frmMain &window)
{
    return window.leftToolBar();
}

const MainMenus &WindowControl::menusOf(frmMain &window)
{
    return window.menus();
}

void WindowControl::click(frmMain &window) const
{
    QObject *control = m_find(window);
    if (auto *item = qobject_cast<QAction *>(control)) {
        item->trigger();
    } else if (auto *button = qobject_cast<MyButton *>(control)) {
        button->click();
    } else {
        auto *box = qobject_cast<QComboBox *>(control);
        emit box->currentIndexChanged(box->currentIndex());
    }
}

QString WindowControl::name(frmMain &window) const
{
    return m_find(window)->objectName();
}
