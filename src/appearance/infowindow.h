#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

class QDialog;
class QWidget;

// What the small windows of this folder share: a fixed-size dialog frame and centring on the screen.
namespace infowindow {

// A single border with a close box and no minimise or maximise button, the client area given in
// twips.
void makeFixedDialog(QDialog *dialog, double widthTwips, double heightTwips);
// Centres the window's outer frame on the screen it is on.
void centreOnScreen(QWidget *window);
// A picture drawn for the program, rendered at its design size in pixels.
QPixmap picture(const QString &resource, QSize size);

} // namespace infowindow
