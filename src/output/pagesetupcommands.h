#pragma once

#include "pagesetuprules.h"

#include <QObject>
#include <QPointer>

class frmMain;
class frmPageSetup;

// The page-setup window's life on the main window: loaded hidden by the load step, shown by the
// Page Setup commands, and set without showing by the Paper Size menu.
class PageSetupCommands : public QObject {
    Q_OBJECT
public:
    // Attaches "LoadPageSetup" and the menu commands to the window.
    explicit PageSetupCommands(frmMain &main);
    ~PageSetupCommands() override;

    // The loaded window; a window discarded by its close box is created again as at start-up.
    frmPageSetup &window();
    void LoadPageSetup() { window(); }
    void mnuPaperSize_Click(PaperSize size);
    void mnuPageSetup_Click();

private:
    // Shows the window modally; false when its close box discarded it.
    bool showWindow();
    void pageChosen(const PageSettings &before);

    frmMain &m_main;
    QPointer<frmPageSetup> m_window;
};

// The page settings the word-processor features apply, read from the page-setup window.
PageSettings currentPageSettings(frmMain &main);
