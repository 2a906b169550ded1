#pragma once

#include <QObject>

class frmMain;

namespace themes {

// Stores the theme as the one to start with; a failed write (a full disk, a read-only file) is told
// to the user, a table without its row only logged. False when the theme was not stored.
bool storeTheme(frmMain &form, int theme);

} // namespace themes

// The colour-theme handlers of the main window: the theme applied at load, the "Windows Default"
// menu item and the two openers of the theme selector.
class ColorTheme : public QObject {
    Q_OBJECT
public:
    explicit ColorTheme(frmMain &form);

    void SetColorTheme();
    void mnuWindowsDefaultTheme_Click();
    void mnuChangeColorTheme_Click();
    void mnuChangeColor_Click();

private:
    frmMain &m_form;
};
