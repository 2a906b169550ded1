#include "infowindows.h"

#include "frmabout.h"
#include "frmcontact.h"
#include "frmmain.h"

InfoWindows::InfoWindows(frmMain &form)
    : QObject(&form)
{
    HandlerRegistry &handlers = form.handlers();
    handlers.on(QStringLiteral("mnuAbout_Click"), [this] { mnuAbout_Click(); });
    handlers.on(QStringLiteral("mnuPopAbout_Click"), [this] { mnuPopAbout_Click(); });
    handlers.on(QStringLiteral("ShowAboutWindow"), [this] { mnuAbout_Click(); });
    handlers.on(QStringLiteral("mnuContact_Click"), [this] { mnuContact_Click(); });
    handlers.on(QStringLiteral("ShowContactWindow"), [this] { mnuContact_Click(); });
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
