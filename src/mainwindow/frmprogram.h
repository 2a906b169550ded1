#pragma once

#include "frmsplash.h"

#include <QWidget>

// The start-up window: never shown. Its load sets the help file, shows the splash and unloads it.
class frmProgram : public QWidget {
    Q_OBJECT
public:
    explicit frmProgram(frmSplash::MainWindowLoader loadMainWindow);

    // The program folder, ending in "/".
    static QString programFolder();

    void Form_Load();
    // The splash this window showed (it unloads itself at the end of its timer chain).
    frmSplash *splash() const { return m_splash; }

private:
    frmSplash::MainWindowLoader m_loadMainWindow;
    QPointer<frmSplash> m_splash;
};
