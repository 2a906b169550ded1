#pragma once

#include <QPoint>
#include <QSize>

class frmMain;
class MyButton;
class QWidget;

// Sizes and places the main window's controls, in twips of its client area.
class MainLayout {
public:
    // The resize step: sizes only; tops stay where the current tab put them.
    static void formResize(frmMain &form);
    // The viewer at a tab's top, reaching down to 175 twips above the status bar.
    static void fitViewer(frmMain &form, double top);
    // Where the drop-down menu of a left-toolbar button opens, in client coordinates.
    static QPoint dropDownPoint(const MyButton *button);
    static QSize minimumWindowSize(const frmMain &form);
    // The design's least width of the tab control, or more where its pages' controls need it: a
    // page lies inside the tab control's frame, and clipped the right edge of controls placed
    // within the design width.
    static double minimumTabWidth(const frmMain &form);
    static double tabWidthFloor(const frmMain &form);
    static double topBelowPageControls(const frmMain &form, const QWidget *page, double designTop);

    static double left(const QWidget *widget);
    static double top(const QWidget *widget);
    static double width(const QWidget *widget);
    static double height(const QWidget *widget);
    // A negative size is refused and the control keeps the one it had, as the window can be made
    // smaller than its fixed margins.
    static void setWidth(QWidget *widget, double value);
    static void setHeight(QWidget *widget, double value);
    static void setTop(QWidget *widget, double value);
    static void setLeft(QWidget *widget, double value);
};
