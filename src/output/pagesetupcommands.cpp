#include "pagesetupcommands.h"

#include "frmmain.h"
#include "frmpagesetup.h"

PageSetupCommands::PageSetupCommands(frmMain &main)
    : QObject(&main)
    , m_main(main)
{
    setObjectName(QStringLiteral("PageSetupCommands"));
    HandlerRegistry &handlers = main.handlers();
    handlers.on(QStringLiteral("LoadPageSetup"), [this] { LoadPageSetup(); });
    handlers.on(QStringLiteral("mnuLongSize_Click"), [this] { mnuPaperSize_Click(PaperSize::Long); });
    handlers.on(QStringLiteral("mnuShortSize_Click"), [this] { mnuPaperSize_Click(PaperSize::Short); });
    handlers.on(QStringLiteral("mnuA4Size_Click"), [this] { mnuPaperSize_Click(PaperSize::A4); });
    handlers.on(QStringLiteral("mnuCustomSize_Click"), [this] { mnuPaperSize_Click(PaperSize::Custom); });
    handlers.on(QStringLiteral("mnuPageSetup_Click"), [this] { mnuPageSetup_Click(); });
    handlers.on(QStringLiteral("mnuPageSetupPrint_Click"), [this] { mnuPageSetup_Click(); });
}

PageSetupCommands::~PageSetupCommands()
{
    // The window has no owner, so it does not go with the main window by itself.
    delete m_window.data();
}

frmPageSetup &PageSetupCommands::window()
{
    if (!m_window)
        m_window = new frmPageSetup(m_main);
    return *m_window;
}

void PageSetupCommands::mnuPaperSize_Click(PaperSize size)
{
    window().choose(size);
    if (size == PaperSize::Custom)
        mnuPageSetup_Click();
}

void PageSetupCommands::mnuPageSetup_Click()
{
    QPointer<frmPageSetup> shown = &window();
    shown->exec();
}

PageSettings currentPageSettings(frmMain &main)
{
    auto *commands = main.findChild<PageSetupCommands *>(
        QStringLiteral("PageSetupCommands"), Qt::FindDirectChildrenOnly);
    return commands ? commands->window().settings() : PageSettings {};
}
