#include "documentoutput.h"

#include "documentfiles.h"
#include "frmmain.h"
#include "frmsave.h"
#include "pagesetupcommands.h"
#include "printrtf.h"

void attachDocumentOutput(frmMain &main)
{
    new PageSetupCommands(main);
    new DocumentFiles(main);
    HandlerRegistry &handlers = main.handlers();
    handlers.on(QStringLiteral("PrintDocument"), [&main] { PrintDocument(main); });
    handlers.on(QStringLiteral("mnuSave_Click"), [&main] { ShowSaveOptions(main); });
    handlers.on(QStringLiteral("btnSave_Click"), [&main] { ShowSaveOptions(main); });
}
