#pragma once

#include <QHash>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// The main window's menu bar, built from one table. Every item's action carries the item's name as
// its objectName; the three menus that serve only as pop-up menus stand last in the bar.
class MainMenus {
public:
    // Fills bar; actions are parented to owner so that their shortcuts work in that window.
    void build(QMenuBar *bar, QWidget *owner);

    // The item's action (a submenu's menuAction for a menu or submenu), or null.
    QAction *action(const QString &name) const { return m_actions.value(name); }
    QMenu *menu(const QString &name) const { return m_menus.value(name); }
    const QHash<QString, QAction *> &actions() const { return m_actions; }

private:
    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
};
