#pragma once

#include <QObject>
#include <functional>

class QListWidget;
class QWidget;

// Raises a list box's click event the way the user sees a click: a mouse press on an entry (the
// chosen one included, so that opening the same title twice counts twice) and a key that moves the
// chosen entry. Adding, removing and clearing entries raise nothing, and neither does choosing an
// entry by code: code that selects an entry "as a user click would" runs the handler itself.
class ListClickEvents : public QObject {
    Q_OBJECT
public:
    ListClickEvents(QListWidget *list, std::function<void()> click);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QListWidget *m_list;
    QWidget *m_viewport;
    std::function<void()> m_click;
    bool m_delivering = false;
};
