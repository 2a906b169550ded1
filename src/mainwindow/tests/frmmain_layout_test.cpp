#include "frmmain_fixture.h"

#include "mainlayout.h"
#include "mainstatusbar.h"
#include "mybutton.h"
#include "richtextbox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

namespace {

double twipsOf(int pixels)
{
    return twips::fromPixels(pixels);
}

// A pixel either side: twips positions are rounded to whole pixels.
constexpr double kPixel = 15;

struct TabCase {
    int tab;
    const char *caption;
    double viewerTop; // 0: the viewer is hidden and keeps its place
    bool editToolBar;
    double editToolBarTop;
};

const TabCase kTabs[] = {
    { 1, "Advanced Search", 2550, false, 0 },
    { 2, "Edit Form", 1540, true, 440 },
    { 3, "My Favorites", 2100, false, 0 },
    { 4, "Recently Opened Forms", 2100, false, 0 },
    { 5, "My Forms", 0, true, 2220 },
    { 0, "Quillory by Atty. Corvane", 4290, false, 0 },
};

} // namespace

TEST_F(MainWindowTest, EachTabSetsCaptionViewerToolbarAndUndoPair)
{
    // The full load sets this caption; a tab switch must set it as well.
    form->ActiveTabCaption = QStringLiteral("Quillory by Atty. Corvane");
    form->SearchViewerTop = 2550;
    for (const TabCase &tab : kTabs) {
        SCOPED_TRACE(tab.caption);
        form->SSTab->setCurrentIndex(tab.tab);
        EXPECT_EQ(form->windowTitle(), QString::fromLatin1(tab.caption));
        EXPECT_EQ(form->ActiveTabCaption, QString::fromLatin1(tab.caption));
        EXPECT_EQ(form->txtContent->isVisible(), tab.tab != 5);
        EXPECT_EQ(form->txtMyContent->isVisible(), tab.tab == 5);
        if (tab.viewerTop > 0) {
            EXPECT_NEAR(twipsOf(form->txtContent->y()), tab.viewerTop, kPixel);
            const double expectedHeight
                = form->ScaleHeight() - tab.viewerTop - twipsOf(form->StatusBar1->height()) - 175;
            EXPECT_NEAR(twipsOf(form->txtContent->height()), expectedHeight, 2 * kPixel);
        }
        EXPECT_EQ(form->editToolBar().fmeEditToolBar->isVisible(), tab.editToolBar);
        // On My Forms the bar may stand a few pixels lower, below the frames over it.
        if (tab.editToolBar) {
            EXPECT_NEAR(twipsOf(form->editToolBar().fmeEditToolBar->y()), tab.editToolBarTop,
                tab.tab == 5 ? 6 * kPixel : kPixel);
        }
        EXPECT_EQ(!form->editToolBar().btnMyUndo->isHidden(), tab.tab == 5);
        EXPECT_EQ(!form->editToolBar().btnMyRedo->isHidden(), tab.tab == 5);
        EXPECT_EQ(!form->editToolBar().btnUndo->isHidden(), tab.tab != 5);
        EXPECT_EQ(!form->editToolBar().btnRedo->isHidden(), tab.tab != 5);
    }
}

TEST_F(MainWindowTest, TabCaptionsKeepTheirSpaces)
{
    const QStringList captions { "  Forms Explorer ", " Search ", " Edit Form ", " Favorites ", " History ",
        " My Forms " };
    ASSERT_EQ(form->SSTab->count(), 6);
    for (int tab = 0; tab < 6; ++tab)
        EXPECT_EQ(form->SSTab->tabText(tab), captions.at(tab));
}

TEST_F(MainWindowTest, SearchTabFollowsTheSearchViewerTopAndPutsCaretAfterQuery)
{
    form->SearchViewerTop = 3900;
    form->searchTab().cboQuery->setEditText(QStringLiteral("deed of sale"));
    form->searchTab().cboQuery->lineEdit()->setCursorPosition(0);
    form->SSTab->setCurrentIndex(1);
    EXPECT_NEAR(twipsOf(form->txtContent->y()), 3900, kPixel);
    EXPECT_EQ(form->searchTab().cboQuery->lineEdit()->cursorPosition(), 12);
}

TEST_F(MainWindowTest, ClickIntoViewerOpensEditTab)
{
    emit form->txtContent->Click();
    EXPECT_EQ(form->SSTab->currentIndex(), 2);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Edit Form"));
    EXPECT_NEAR(twipsOf(form->txtContent->y()), 1540, kPixel);
}

TEST_F(MainWindowTest, MouseOverTabStripRestoresTheTabCaption)
{
    form->ActiveTabCaption = QStringLiteral("My Favorites");
    form->setWindowTitle(QStringLiteral("a list's hover caption"));
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), form->SSTab->tabBar()->mapToGlobal(QPointF(5, 5)),
        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form->SSTab->tabBar(), &move);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("My Favorites"));
}

struct ResizeCase {
    const char *what;
    int width;
    int height;
};

TEST_F(MainWindowTest, ResizeKeepsTabWidthAndHelpTopMinimums)
{
    const ResizeCase cases[]
        = { { "narrow and short", 500, 380 }, { "wide and tall", 1400, 1000 }, { "default", 756, 551 } };
    for (const ResizeCase &size : cases) {
        SCOPED_TRACE(size.what);
        form->resize(size.width, size.height);
        QCoreApplication::processEvents();
        const double scaleWidth = form->ScaleWidth();
        // Never narrower than the widest control of its pages needs.
        const double minimum = MainLayout::tabWidthFloor(*form);
        const double tabWidth = std::max(minimum, scaleWidth - 1260 - 30);
        EXPECT_NEAR(twipsOf(form->SSTab->width()), tabWidth, kPixel);
        EXPECT_GE(twipsOf(form->SSTab->width()), minimum - kPixel);
        // The editors follow the window, not the tab control.
        EXPECT_NEAR(twipsOf(form->txtContent->width()), scaleWidth - 1380 - 180, kPixel);
        EXPECT_EQ(form->txtMyContent->width(), form->txtContent->width());
        const double toolbarHeight = twipsOf(form->leftToolBar().picLeftToolbar->height());
        const double helpTop
            = std::max(6180.0, toolbarHeight - twipsOf(form->leftToolBar().btnHelp->height()) - 150);
        EXPECT_NEAR(twipsOf(form->leftToolBar().btnHelp->y()), helpTop, kPixel);
        EXPECT_GE(twipsOf(form->leftToolBar().btnHelp->y()), 6180 - kPixel);
        EXPECT_NEAR(twipsOf(form->searchTab().lblSearchGuide->width()),
            twipsOf(form->SSTab->width()) - 6540 - 250, kPixel);
    }
}

TEST_F(MainWindowTest, TinyWindowKeepsLastSizesInsteadOfNegativeOnes)
{
    form->resize(700, 500);
    QCoreApplication::processEvents();
    const int viewerHeight = form->txtContent->height();
    form->resize(120, 80);
    QCoreApplication::processEvents();
    EXPECT_EQ(form->txtContent->height(), viewerHeight);
    EXPECT_NEAR(twipsOf(form->SSTab->width()), MainLayout::tabWidthFloor(*form), kPixel);
}

// At its starting size and at its smallest the window shows every control: nothing of the tab
// control, its pages or the left toolbar lies past the client area's edges.
TEST_F(MainWindowTest, StartingAndSmallestSizesShowEveryControl)
{
    const QSize start = form->size();
    for (const QSize &size : { start, QSize(600, 400) }) {
        form->resize(size);
        QCoreApplication::processEvents();
        EXPECT_GE(form->width(), form->minimumWidth());
        const QRect client = form->client()->rect();
        const QRect tabs = form->SSTab->geometry();
        EXPECT_LE(tabs.right(), client.right()) << "tab control cut off at " << form->width();
        for (int tab = 0; tab < form->SSTab->count(); ++tab) {
            form->SSTab->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            QWidget *page = form->SSTab->widget(tab);
            for (QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                const QRect shown = QRect(child->mapTo(form->client(), QPoint(0, 0)), child->size());
                EXPECT_TRUE(client.contains(shown))
                    << "tab " << tab << ": " << child->objectName().toStdString();
            }
        }
        for (MyButton *button : form->leftToolBar().picLeftToolbar->findChildren<MyButton *>()) {
            const QRect shown = QRect(button->mapTo(form->client(), QPoint(0, 0)), button->size());
            EXPECT_TRUE(client.contains(shown)) << button->objectName().toStdString();
        }
    }
}

// On My Forms the editing toolbar sits below the frames above it, covering none of their edges.
TEST_F(MainWindowTest, MyFormsToolbarLeavesTheFramesAboveWhole)
{
    form->SSTab->setCurrentIndex(5);
    QCoreApplication::processEvents();
    const int toolbarTop = form->editToolBar().fmeEditToolBar->mapTo(form->client(), QPoint(0, 0)).y();
    for (QWidget *frame : std::initializer_list<QWidget *> { form->myFormsTab().frmSubCategory,
             form->myFormsTab().Frame6, form->myFormsTab().Frame5, form->myFormsTab().fmeImport }) {
        const int bottom = frame->mapTo(form->client(), QPoint(0, frame->height())).y();
        EXPECT_LE(bottom, toolbarTop) << frame->objectName().toStdString();
    }
}
