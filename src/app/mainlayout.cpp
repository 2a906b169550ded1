#include "mainlayout.h"

#include "frmmain.h"
#include "mainstatusbar.h"
#include "mybutton.h"
#include "richtextbox.h"
#include "twips.h"

#include <QFrame>
#include <QLabel>
#include <QTabWidget>

namespace {

constexpr double kMinimumTabWidth = 10600;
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

    double tabWidth = scaleWidth - left(form.SSTab) - 30;
    if (tabWidth < kMinimumTabWidth)
        tabWidth = kMinimumTabWidth;
    setWidth(form.SSTab, tabWidth);
    setHeight(form.SSTab, scaleHeight - top(form.SSTab) - statusHeight - 30);

    setWidth(form.txtContent, scaleWidth - left(form.txtContent) - 180);
    setHeight(form.txtContent, scaleHeight - top(form.txtContent) - statusHeight - 150);
    setWidth(form.txtMyContent, width(form.txtContent));
    setHeight(form.txtMyContent, scaleHeight - top(form.txtMyContent) - statusHeight - 150);

    setTop(form.picLeftToolbar, 45);
    setHeight(form.picLeftToolbar, height(form.SSTab) - 15);
    double helpTop = height(form.picLeftToolbar) - height(form.btnHelp) - 150;
    if (helpTop < kLowestHelpTop)
        helpTop = kLowestHelpTop;
    setTop(form.btnHelp, helpTop);

    setWidth(form.lblQuillory, width(form.SSTab) - left(form.lblQuillory) - 250);
    setWidth(form.lblSearchGuide, width(form.SSTab) - 6540 - 250);
    setWidth(form.lblSearchGuide1, width(form.lblSearchGuide));

    // The line reaches past the right edge so that it never ends short of it.
    setWidth(form.Line1, scaleWidth + 1000);
}

void MainLayout::fitViewer(frmMain &form, double viewerTop)
{
    setTop(form.txtContent, viewerTop);
    setHeight(form.txtContent, form.ScaleHeight() - top(form.txtContent) - height(form.StatusBar1) - 175);
}

QPoint MainLayout::dropDownPoint(const MyButton *button)
{
    // The button's Left and Top are read inside the toolbar, as the design measured them.
    return QPoint(twips::toPixels(left(button) + 60), twips::toPixels(top(button) + height(button) + 60));
}
