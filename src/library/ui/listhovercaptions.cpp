#include "listhovercaptions.h"

#include "frmmain.h"
#include "sortedlists.h"
#include "twips.h"

#include <QMouseEvent>
#include <cmath>

ListHoverCaptions::ListHoverCaptions(frmMain &form)
    : QObject(&form)
    , m_form(form)
    , m_hovers {
        { form.favoritesAndHistory().lstFavorites, QStringLiteral("My Favorite Forms") },
        { form.favoritesAndHistory().lstHistory, QStringLiteral("Recently Opened Forms") },
        { form.searchTab().lstSearch, QStringLiteral("Search Results") },
        { form.libraryTab().lstSubCategory, QStringLiteral("Legal Forms") },
        { form.libraryTab().lstTitle, QStringLiteral("Legal Forms") },
    }
{
    for (const Hover &hover : m_hovers) {
        // Moves without a button held reach the list only while it tracks the mouse.
        hover.list->setMouseTracking(true);
        hover.list->viewport()->setMouseTracking(true);
        hover.list->viewport()->installEventFilter(this);
    }
}

const ListHoverCaptions::Hover &ListHoverCaptions::hoverOf(const QListWidget *list) const
{
    for (const Hover &hover : m_hovers) {
        if (hover.list == list)
            return hover;
    }
    Q_UNREACHABLE();
}

void ListHoverCaptions::lstFavorites_MouseMove(int button, int, double x, double y)
{
    ListMouseMove(hoverOf(m_form.favoritesAndHistory().lstFavorites), button, x, y);
}

void ListHoverCaptions::lstHistory_MouseMove(int button, int, double x, double y)
{
    ListMouseMove(hoverOf(m_form.favoritesAndHistory().lstHistory), button, x, y);
}

void ListHoverCaptions::lstSearch_MouseMove(int button, int, double x, double y)
{
    ListMouseMove(hoverOf(m_form.searchTab().lstSearch), button, x, y);
}

void ListHoverCaptions::lstSubCategory_MouseMove(int button, int, double x, double y)
{
    ListMouseMove(hoverOf(m_form.libraryTab().lstSubCategory), button, x, y);
}

void ListHoverCaptions::lstTitle_MouseMove(int button, int, double x, double y)
{
    ListMouseMove(hoverOf(m_form.libraryTab().lstTitle), button, x, y);
}

void ListHoverCaptions::ListMouseMove(const Hover &hover, int button, double x, double y)
{
    if (button != 0)
        return;
    const QPoint point(int(std::lround(x / twips::kPerPixel)), int(std::lround(y / twips::kPerPixel)));
    // The list's own hit test: no entry (-1) below the last one or in an empty list.
    const int item = hover.list->indexAt(point).row();
    if (item < 0 || item >= hover.list->count())
        m_form.setWindowTitle(hover.defaultCaption);
    else
        m_form.setWindowTitle(hover.list->item(item)->text());
}

bool ListHoverCaptions::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove) {
        for (const Hover &hover : m_hovers) {
            if (hover.list->viewport() != watched)
                continue;
            const auto *move = static_cast<QMouseEvent *>(event);
            const QPointF at = move->position();
            ListMouseMove(
                hover, int(move->buttons().toInt()), at.x() * twips::kPerPixel, at.y() * twips::kPerPixel);
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
