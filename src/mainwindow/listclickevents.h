#pragma once

#include <QObject>

class QListWidget;
class QWidget;

// Raises a list box's click event the way the user sees a click: a mouse press on an entry (the
// chosen one included, so that opening the same title twice counts twice) and a key that moves the
// chosen entry. Adding, removing and clearing entries raise nothing, and neither does choosing an
// entry by code: code that selects an entry "as a user click would" runs the handler itself.
class ListClickEvents : public QObject {
    Q_OBJECT
public:
    // The list's one source of click events, made on first use.
    static ListClickEvents *of(QListWidget *list);

signals:
    void Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ListClickEvents(QListWidget *list);

    QListWidget *m_list;
    QWidget *m_viewport;
    bool m_delivering = false;
};
