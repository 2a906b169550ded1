#pragma once

#include "themetable.h"

#include <QColor>
#include <QList>

class frmMain;
class QWidget;

// Paints the main window with a theme's two colours: the window colour on the window and its tab
// control, the list colour on the twelve controls in which the user picks or types.
namespace themepainter {

// A stored colour as the screen shows it; a system colour is taken from the desktop's palette at
// the time of the call.
QColor toQColor(themes::OleColor color);

// The controls that take the list colour, in the order they are painted.
QList<QWidget *> listControls(const frmMain &form);

// Frames, labels and option buttons on the window's surfaces, the menu bar, the status bar and the
// tab captions keep the colours they were built with rather than take on the window colour through
// Qt's palette inheritance; the two web links show as links from the start.
void keepOwnColors(frmMain &form);

// The two web links of the first tab in the desktop's face colour with the desktop's link colour.
void showLinksAsLinks(frmMain &form);

// Every text of root and its children at least 4.5:1 against what it stands on: a text colour that
// falls short on the theme's colours turns black or white.
void keepTextReadable(QWidget &root);

void paintMainWindow(frmMain &form, themes::OleColor windowColor, themes::OleColor listColor);

} // namespace themepainter
