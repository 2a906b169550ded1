#include "infowindows.h"

#include "frmabout.h"
#include "frmcontact.h"
#include "frmmain.h"

#include <QAction>

InfoWindows::InfoWindows(frmMain &form)
    : QObject(&form)
{
    const MainMenus &menus = form.menus();
    connect(menus.mnuAbout, &QAction::triggered, this, &InfoWindows::mnuAbout_Click);
    connect(menus.mnuPopAbout, &QAction::triggered, this, &InfoWindows::mnuPopAbout_Click);
    connect(menus.mnuContact, &QAction::triggered, this, &InfoWindows::mnuContact_Click);
    connect(&form, &frmMain::ShowAboutWindow, this, &InfoWindows::mnuAbout_Click);
    connect(&form, &frmMain::ShowContactWindow, this, &InfoWindows::mnuContact_Click);
}

InfoWindows::~InfoWindows() = default;

void InfoWindows::mnuAbout_Click()
{
    if (!m_about)
        m_about = std::make_unique<frmAbout>();
    m_about->Form_Load();
    m_about->exec();
}

void InfoWindows::mnuContact_Click()
{
    if (!m_contact)
        m_contact = std::make_unique<frmContact>();
    m_contact->Form_Load();
    m_contact->exec();
}
