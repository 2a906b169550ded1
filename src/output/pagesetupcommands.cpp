#include "pagesetupcommands.h"

#include "documentpage.h"
#include "frmmain.h"
#include "frmpagesetup.h"
#include "richtextbox.h"

#include <QAction>
#include <utility>

PageSetupCommands::PageSetupCommands(frmMain &main)
    : QObject(&main)
    , m_main(main)
{
    setObjectName(QStringLiteral("PageSetupCommands"));
    connect(&main, &frmMain::LoadPageSetup, this, &PageSetupCommands::LoadPageSetup);
    const MainMenus &menus = main.menus();
    const std::pair<QAction *, PaperSize> sizes[]
        = { { menus.mnuLongSize, PaperSize::Long }, { menus.mnuShortSize, PaperSize::Short },
              { menus.mnuA4Size, PaperSize::A4 }, { menus.mnuCustomSize, PaperSize::Custom } };
    for (const auto &[item, size] : sizes)
        connect(item, &QAction::triggered, this, [this, size = size] { mnuPaperSize_Click(size); });
    connect(menus.mnuPageSetup, &QAction::triggered, this, &PageSetupCommands::mnuPageSetup_Click);
    connect(menus.mnuPageSetupPrint, &QAction::triggered, this, &PageSetupCommands::mnuPageSetup_Click);
}

PageSetupCommands::~PageSetupCommands()
{
    // The window has no owner, so it does not go with the main window by itself.
    delete m_window.data();
}

frmPageSetup &PageSetupCommands::window()
{
    if (!m_window)
        m_window = new frmPageSetup(m_main.menus());
    return *m_window;
}

void PageSetupCommands::mnuPaperSize_Click(PaperSize size)
{
    const PageSettings before = window().settings();
    window().choose(size);
    if (size != PaperSize::Custom || showWindow())
        pageChosen(before);
}

void PageSetupCommands::mnuPageSetup_Click()
{
    const PageSettings before = window().settings();
    if (showWindow())
        pageChosen(before);
}

bool PageSetupCommands::showWindow()
{
    QPointer<frmPageSetup> shown = &window();
    shown->exec();
    return !shown.isNull();
}

// A page the user changed holds for the open documents too, files that came with their own page
// included; an unchanged one leaves them their own.
void PageSetupCommands::pageChosen(const PageSettings &before)
{
    const PageSettings chosen = window().settings();
    if (chosen == before)
        return;
    for (RichTextBox *editor : { m_main.txtContent, m_main.txtMyContent }) {
        if (editor)
            documentpage::setOwnPage(*editor->document(), chosen);
    }
}

PageSettings currentPageSettings(frmMain &main)
{
    auto *commands = main.findChild<PageSetupCommands *>(
        QStringLiteral("PageSetupCommands"), Qt::FindDirectChildrenOnly);
    return commands ? commands->window().settings() : PageSettings {};
}
