#include "inputblocker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

InputBlocker::InputBlocker(QWidget *window)
    : m_window(window)
{
    if (m_window)
        QCoreApplication::instance()->installEventFilter(this);
}

InputBlocker::~InputBlocker()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool InputBlocker::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Close:
    case QEvent::ContextMenu:
        break;
    default:
        return false;
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    return widget && m_window && widget->window() == m_window;
}
