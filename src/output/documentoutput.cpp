#include "documentoutput.h"

#include "documentfiles.h"
#include "frmmain.h"
#include "mybutton.h"

#include "frmsave.h"
#include "pagesetupcommands.h"
#include "printrtf.h"
#include <QAction>

void attachDocumentOutput(frmMain &main)
{
    new PageSetupCommands(main);
    new DocumentFiles(main, main.document());
    QObject::connect(&main, &frmMain::PrintDocument, &main, [&main] { PrintDocument(main); });
    const auto showSaveOptions = [&main] { ShowSaveOptions(main); };
    QObject::connect(main.menus().mnuSave, &QAction::triggered, &main, showSaveOptions);
    QObject::connect(main.leftToolBar().btnSave, &MyButton::Click, &main, showSaveOptions);
}
