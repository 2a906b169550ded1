#include "mainlayout.h"

#include "frmmain.h"
#include "mainstatusbar.h"
#include "mybutton.h"
#include "richtextbox.h"
#include "twips.h"

#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

namespace {

constexpr double kMinimumTabWidth = 10600;
constexpr double kTabLeft = 1260;
constexpr double kTabRightMargin = 30;
constexpr double kTabTop = 50;
constexpr double kTabBottomMargin = 30;
// The Help button never rises above the six buttons over it.
constexpr double kLowestHelpTop = 6180;

} // namespace

double MainLayout::left(const QWidget *widget)
{
    return twips::fromPixels(widget->x());
}
double MainLayout::top(const QWidget *widget)
{
    return twips::fromPixels(widget->y());
}
double MainLayout::width(const QWidget *widget)
{
    return twips::fromPixels(widget->width());
}
double MainLayout::height(const QWidget *widget)
{
    return twips::fromPixels(widget->height());
}

void MainLayout::setWidth(QWidget *widget, double value)
{
    if (value >= 0)
        widget->resize(twips::toPixels(value), widget->height());
}

void MainLayout::setHeight(QWidget *widget, double value)
{
    if (value >= 0)
        widget->resize(widget->width(), twips::toPixels(value));
}

void MainLayout::setTop(QWidget *widget, double value)
{
    widget->move(widget->x(), twips::toPixels(value));
}
void MainLayout::setLeft(QWidget *widget, double value)
{
    widget->move(twips::toPixels(value), widget->y());
}

void MainLayout::formResize(frmMain &form)
{
    const double scaleWidth = form.ScaleWidth();
    const double scaleHeight = form.ScaleHeight();
    const double statusHeight = height(form.StatusBar1);

    double tabWidth = scaleWidth - left(form.SSTab) - kTabRightMargin;
    tabWidth = std::max(tabWidth, tabWidthFloor(form));
    setWidth(form.SSTab, tabWidth);
    setHeight(form.SSTab, scaleHeight - top(form.SSTab) - statusHeight - kTabBottomMargin);

    setWidth(form.txtContent, scaleWidth - left(form.txtContent) - 180);
    setHeight(form.txtContent, scaleHeight - top(form.txtContent) - statusHeight - 150);
    setWidth(form.txtMyContent, width(form.txtContent));
    setHeight(form.txtMyContent, scaleHeight - top(form.txtMyContent) - statusHeight - 150);

    setTop(form.leftToolBar().picLeftToolbar, 45);
    setHeight(form.leftToolBar().picLeftToolbar, height(form.SSTab) - 15);
    double helpTop = height(form.leftToolBar().picLeftToolbar) - height(form.leftToolBar().btnHelp) - 150;
    if (helpTop < kLowestHelpTop)
        helpTop = kLowestHelpTop;
    setTop(form.leftToolBar().btnHelp, helpTop);

    setWidth(form.libraryTab().lblQuillory, width(form.SSTab) - left(form.libraryTab().lblQuillory) - 250);
    setWidth(form.searchTab().lblSearchGuide, width(form.SSTab) - 6540 - 250);
    setWidth(form.searchTab().lblSearchGuide1, width(form.searchTab().lblSearchGuide));

    // The line reaches past the right edge so that it never ends short of it.
    setWidth(form.Line1, scaleWidth + 1000);
}

void MainLayout::fitViewer(frmMain &form, double viewerTop)
{
    setTop(form.txtContent, viewerTop);
    setHeight(form.txtContent, form.ScaleHeight() - top(form.txtContent) - height(form.StatusBar1) - 175);
}

// The smallest window that still shows every control: the tab control at its minimum width beside
// the left toolbar, tall enough for the Help button at the foot of the toolbar and for the lowest
// control of every tab page.
double MainLayout::minimumTabWidth(const frmMain &form)
{
    const QTabWidget *tabs = form.SSTab;
    int pagesNeed = 0;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        for (const QWidget *child : tabs->widget(tab)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            pagesNeed = std::max(pagesNeed, child->geometry().right() + 1);
    }
    // What the tab control's frame takes from its width, as the style draws it (the pages' own
    // geometry lags behind a resize, and a width read from it would feed on itself).
    const int frame = 2 * tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
    constexpr int kGap = 4;
    return std::max(kMinimumTabWidth, double(twips::fromPixels(pagesNeed + frame + kGap)));
}

// The tab control's width at the window's minimum, as set when the window loaded: read from the
// pages' controls again after a resize, it would take in the controls that widened with the tab
// control, and the tab control would no longer shrink back inside the window.
double MainLayout::tabWidthFloor(const frmMain &form)
{
    const double fromWindow = twips::fromPixels(form.minimumWidth()) - kTabLeft - kTabRightMargin;
    return std::max(kMinimumTabWidth, fromWindow);
}

QSize MainLayout::minimumWindowSize(const frmMain &form)
{
    const double clientWidth = kTabLeft + minimumTabWidth(form) + kTabRightMargin;

    const double toolbarNeeds = kLowestHelpTop + height(form.leftToolBar().btnHelp) + 150 + 15;
    const int pageTop = form.SSTab->findChild<QTabBar *>()->sizeHint().height()
        + 2 * form.SSTab->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, form.SSTab);
    int pagesNeed = 0;
    for (int tab = 0; tab < form.SSTab->count(); ++tab) {
        for (const QWidget *child :
            form.SSTab->widget(tab)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            pagesNeed = std::max(pagesNeed, child->geometry().bottom() + 1);
    }
    const double tabHeight = std::max(toolbarNeeds, double(twips::fromPixels(pageTop + pagesNeed + 4)));
    const double scaleHeight = kTabTop + tabHeight + height(form.StatusBar1) + kTabBottomMargin;
    const int menuHeight = form.menuBar()->isVisibleTo(&form) ? form.menuBar()->sizeHint().height() : 0;
    return { twips::toPixels(clientWidth), twips::toPixels(scaleHeight) + menuHeight };
}

// The tab strip is drawn taller here than the design measured, so a page's controls stand a few
// pixels lower than their design tops: a bar placed over a page at a design top goes below the
// page's controls that begin above it instead of covering their edges.
double MainLayout::topBelowPageControls(const frmMain &form, const QWidget *page, double designTop)
{
    const int designY = twips::toPixels(designTop);
    int lowest = designY;
    for (const QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QPoint topLeft = child->mapTo(form.client(), QPoint(0, 0));
        if (child->isVisibleTo(page) && topLeft.y() < designY)
            lowest = std::max(lowest, topLeft.y() + child->height());
    }
    return lowest == designY ? designTop : twips::fromPixels(lowest);
}

QPoint MainLayout::dropDownPoint(const MyButton *button)
{
    // The button's Left and Top are read inside the toolbar, as the design measured them.
    return QPoint(twips::toPixels(left(button) + 60), twips::toPixels(top(button) + height(button) + 60));
}
