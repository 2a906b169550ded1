#pragma once

#include <QDialog>

// A dialog window with a fixed border (title bar and close box only), no owner, a client area
// given in twips, and deleted when closed.
class FixedDialog : public QDialog {
    Q_OBJECT
public:
    FixedDialog(const char *name, const QString &caption, double widthTwips, double heightTwips);

protected:
    // On the primary screen, whichever screen the main window is on.
    void centreOnScreen();
};
