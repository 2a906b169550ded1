#include "windowplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace windowplacement {

const QScreen *screenOf(const QWidget *widget)
{
    return widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
}

void centreOn(QWidget *window, const QScreen *screen)
{
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Before the window is first shown its frame is its client area; after, the frame counts.
    const QSize outer = window->frameGeometry().size();
    window->move(
        area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2);
}

} // namespace windowplacement
