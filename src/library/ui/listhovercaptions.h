#pragma once

#include <QList>
#include <QObject>

struct FavoritesHistoryControls;
struct LibraryTabControls;
struct SearchTabControls;
class QListWidget;
class QWidget;

// While the pointer rests over an entry of one of five lists, the window caption shows the entry's
// full text, and the list's default caption over the rest of the list. The tab's own caption
// (ActiveTabCaption) is left alone so that the tab control can restore it.
class ListHoverCaptions : public QObject {
    Q_OBJECT
public:
    // window: the window whose caption the lists show.
    ListHoverCaptions(QWidget &window, const LibraryTabControls &library, const SearchTabControls &search,
        const FavoritesHistoryControls &lists);

    // button: the mouse buttons held (0 none); x, y: the pointer inside the list, in twips.
    void lstFavorites_MouseMove(int button, int shift, double x, double y);
    void lstHistory_MouseMove(int button, int shift, double x, double y);
    void lstSearch_MouseMove(int button, int shift, double x, double y);
    void lstSubCategory_MouseMove(int button, int shift, double x, double y);
    void lstTitle_MouseMove(int button, int shift, double x, double y);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Hover {
        QListWidget *list;
        QString defaultCaption;
    };
    void ListMouseMove(const Hover &hover, int button, double x, double y);
    const Hover &hoverOf(const QListWidget *list) const;

    QWidget &m_window;
    const LibraryTabControls &m_library;
    const SearchTabControls &m_search;
    const FavoritesHistoryControls &m_lists;
    QList<Hover> m_hovers;
};
