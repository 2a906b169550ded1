#pragma once

#include <QObject>
#include <memory>

class frmAbout;
class frmContact;
class MainMenus;

// Opens the about and contact windows from the Help menu, the pop-up menu and the status bar.
// Each window is made on first use and kept for the run, so the contact title's glow goes on
// from where the last opening left it.
class InfoWindows : public QObject {
    Q_OBJECT
public:
    // owner: what keeps the two windows for the run.
    InfoWindows(QObject &owner, const MainMenus &menus);
    ~InfoWindows() override;

    void mnuAbout_Click();
    void mnuPopAbout_Click() { mnuAbout_Click(); }
    void mnuContact_Click();

    // Nothing until the first opening.
    frmAbout *about() const { return m_about.get(); }
    frmContact *contact() const { return m_contact.get(); }

private:
    std::unique_ptr<frmAbout> m_about;
    std::unique_ptr<frmContact> m_contact;
};
