#include "documentoutput.h"

#include "documentfiles.h"
#include "frmmain.h"
#include "pagesetupcommands.h"
#include "printrtf.h"

void attachDocumentOutput(frmMain &main)
{
    new PageSetupCommands(main);
    new DocumentFiles(main);
    main.handlers().on(QStringLiteral("PrintDocument"), [&main] { PrintDocument(main); });
}
