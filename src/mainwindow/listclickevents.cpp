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
    , m_viewport(list->viewport())
{
    list->installEventFilter(this);
    m_viewport->installEventFilter(this);
}

bool ListClickEvents::eventFilter(QObject *watched, QEvent *event)
{
    // Only the list's own keys and presses; the events of its close-down (a list half destroyed,
    // whose members must not be called any more) pass by before anything touches it.
    const bool key = event->type() == QEvent::KeyPress && watched == m_list;
    const bool press = event->type() == QEvent::MouseButtonPress && watched == m_viewport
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
