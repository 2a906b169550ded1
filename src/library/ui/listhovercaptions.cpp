#include "listhovercaptions.h"

#include "favoriteshistorycontrols.h"
#include "librarytabcontrols.h"
#include "searchtabcontrols.h"
#include "sortedlists.h"
#include "twips.h"

#include <QMouseEvent>
#include <cmath>

ListHoverCaptions::ListHoverCaptions(QWidget &window, const LibraryTabControls &library,
    const SearchTabControls &search, const FavoritesHistoryControls &lists)
    : QObject(&window)
    , m_window(window)
    , m_library(library)
    , m_search(search)
    , m_lists(lists)
    , m_hovers {
        { lists.lstFavorites, QStringLiteral("My Favorite Forms") },
        { lists.lstHistory, QStringLiteral("Recently Opened Forms") },
        { search.lstSearch, QStringLiteral("Search Results") },
        { library.lstSubCategory, QStringLiteral("Legal Forms") },
        { library.lstTitle, QStringLiteral("Legal Forms") },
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
    ListMouseMove(hoverOf(m_lists.lstFavorites), button, x, y);
}

void ListHoverCaptions::lstHistory_MouseMove(int button, int, double x, double y)
{
    ListMouseMove(hoverOf(m_lists.lstHistory), button, x, y);
}

void ListHoverCaptions::lstSearch_MouseMove(int button, int, double x, double y)
{
    ListMouseMove(hoverOf(m_search.lstSearch), button, x, y);
}

void ListHoverCaptions::lstSubCategory_MouseMove(int button, int, double x, double y)
{
    ListMouseMove(hoverOf(m_library.lstSubCategory), button, x, y);
}

void ListHoverCaptions::lstTitle_MouseMove(int button, int, double x, double y)
{
    ListMouseMove(hoverOf(m_library.lstTitle), button, x, y);
}

void ListHoverCaptions::ListMouseMove(const Hover &hover, int button, double x, double y)
{
    if (button != 0)
        return;
    const QPoint point(int(std::lround(x / twips::kPerPixel)), int(std::lround(y / twips::kPerPixel)));
    // The list's own hit test: no entry (-1) below the last one or in an empty list.
    const int item = hover.list->indexAt(point).row();
    if (item < 0 || item >= hover.list->count())
        m_window.setWindowTitle(hover.defaultCaption);
    else
        m_window.setWindowTitle(hover.list->item(item)->text());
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
