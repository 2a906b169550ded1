/*
 * Checks that hovering a list in the main window sets the window caption. Over an entry the
 * caption is that entry's text, and over empty space it is the list's own default caption.
 * Hovering the tab bar gives back the active tab's caption. Each list is shown on its own tab,
 * emptied, then refilled with three entries.
 */
#include "browserfixture.h"

#include <QMouseEvent>
#include <QTabBar>

namespace {

// Sends one synthetic mouse move and returns only after it has been handled, so the caption can be
// checked at once; buttons sets the held-button state for the drag check.
void moveOver(QWidget *widget, QPoint at, Qt::MouseButtons buttons = Qt::NoButton)
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

TEST_F(BrowserTest, HoverShowsTheEntryUnderThePointerOrTheListsDefault)
{
    start({ { "Sales", "Deeds", "Deed of Absolute Sale of a Registered Parcel of Land", rtfOf("x"), 0 } });
    struct Case {
        QListWidget *list;
        int tab;
        const char *defaultCaption;
    };
    const Case cases[] = {
        { form->favoritesAndHistory().lstFavorites, 3, "My Favorite Forms" },
        { form->favoritesAndHistory().lstHistory, 4, "Recently Opened Forms" },
        { form->searchTab().lstSearch, 1, "Search Results" },
        { form->libraryTab().lstSubCategory, 0, "Legal Forms" },
        { form->libraryTab().lstTitle, 0, "Legal Forms" },
    };
    for (const Case &test : cases) {
        QListWidget *list = test.list;
        SCOPED_TRACE(list->objectName().toStdString());
        form->SSTab->setCurrentIndex(test.tab);
        list->show();
        list->clear();
        // A title the code never uses, so the default caption has to be written and cannot be left
        // over from a previous case.
        form->setWindowTitle("before");
        moveOver(list->viewport(), QPoint(5, 5));
        EXPECT_EQ(form->windowTitle(), test.defaultCaption) << "empty list";

        for (const char *text : { "First", "Second", "Third of a Long Title" })
            list->addItem(text);
        moveOver(list->viewport(), list->visualItemRect(list->item(2)).center());
        EXPECT_EQ(form->windowTitle(), "Third of a Long Title");
        moveOver(list->viewport(), list->visualItemRect(list->item(0)).center(), Qt::LeftButton);
        EXPECT_EQ(form->windowTitle(), "Third of a Long Title") << "button held";
        // Six pixels below the bottom edge of the last entry lies empty viewport, where no item is
        // under the pointer.
        moveOver(list->viewport(), list->visualItemRect(list->item(2)).bottomLeft() + QPoint(2, 6));
        EXPECT_EQ(form->windowTitle(), test.defaultCaption) << "below the last entry";

        const QString tabCaption = form->ActiveTabCaption;
        moveOver(form->SSTab->tabBar(), QPoint(3, 3));
        EXPECT_EQ(form->windowTitle(), tabCaption);
    }
}

} // namespace
