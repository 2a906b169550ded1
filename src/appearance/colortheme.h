#pragma once

#include <QObject>

class frmMain;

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
