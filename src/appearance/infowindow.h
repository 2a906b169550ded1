#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

class QDialog;
class QWidget;

// What the small windows of this folder share: a fixed-size dialog frame and their pictures.
namespace infowindow {

// A single border with a close box and no minimise or maximise button, the client area given in
// twips.
void makeFixedDialog(QDialog *dialog, double widthTwips, double heightTwips);
// A picture drawn for the program, rendered at its design size in pixels.
QPixmap picture(const QString &resource, QSize size);

} // namespace infowindow
