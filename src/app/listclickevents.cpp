#include "listclickevents.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QMouseEvent>

ListClickEvents *ListClickEvents::of(QListWidget *list)
{
    if (auto *events = list->findChild<ListClickEvents *>(QString(), Qt::FindDirectChildrenOnly))
        return events;
    return new ListClickEvents(list);
}

ListClickEvents::ListClickEvents(QListWidget *list)
    : QObject(list)
    , m_list(list)
{
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
}

bool ListClickEvents::eventFilter(QObject *watched, QEvent *event)
{
    const bool key = watched == m_list && event->type() == QEvent::KeyPress;
    const bool press = watched == m_list->viewport() && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    if (m_delivering || (!key && !press))
        return false;

    // The list handles the event here, so that the click follows its change of entry.
    const int before = m_list->currentRow();
    m_delivering = true;
    QCoreApplication::sendEvent(watched, event);
    m_delivering = false;
    const int after = m_list->currentRow();
    bool clicked = after >= 0 && after != before;
    if (press && after >= 0) {
        const QPoint point = static_cast<QMouseEvent *>(event)->position().toPoint();
        clicked = m_list->indexAt(point).row() == after;
    }
    if (clicked)
        emit Click();
    return true;
}
