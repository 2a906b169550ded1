#include "infowindows.h"

#include "frmabout.h"
#include "frmcontact.h"
#include "mainmenus.h"

#include <QAction>

InfoWindows::InfoWindows(QObject &owner, const MainMenus &menus)
    : QObject(&owner)
{
    connect(menus.mnuAbout, &QAction::triggered, this, &InfoWindows::mnuAbout_Click);
    connect(menus.mnuPopAbout, &QAction::triggered, this, &InfoWindows::mnuPopAbout_Click);
    connect(menus.mnuContact, &QAction::triggered, this, &InfoWindows::mnuContact_Click);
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
