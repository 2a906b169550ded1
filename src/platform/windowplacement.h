#pragma once

class QScreen;
class QWidget;

namespace windowplacement {

// The screen the widget is on; the primary screen for no widget.
const QScreen *screenOf(const QWidget *widget);
// Moves the window so that its outer frame stands in the middle of the screen; without a screen (none
// attached) the window stays where it is.
void centreOn(QWidget *window, const QScreen *screen);

} // namespace windowplacement
