#include "lefttoolbar.h"

#include "controlfactory.h"
#include "frmmain.h"
#include "mybutton.h"
#include "twips.h"

#include <QFrame>

void LeftToolbar::build(frmMain &form)
{
    LeftToolBarControls &bar = form.leftToolBar();
    bar.picLeftToolbar = new QFrame(form.client());
    bar.picLeftToolbar->setObjectName(QStringLiteral("picLeftToolbar"));
    bar.picLeftToolbar->setAutoFillBackground(true);
    twips::place(bar.picLeftToolbar, 30, 45, 1200, 7000);

    struct Row {
        MyButton *LeftToolBarControls::*member;
        const char *name;
        double top;
        const char *caption;
        const char *toolTip;
        const char *icon;
        QStyle::StandardPixmap fallback;
    };
    const Row rows[] = {
        { &LeftToolBarControls::btnSave, "btnSave", 60, "Save", "Save Document / Add to My Forms",
            "document-save", QStyle::SP_DialogSaveButton },
        { &LeftToolBarControls::btnPrint, "btnPrint", 1080, "Print", "Print the Current Document",
            "document-print", QStyle::SP_FileIcon },
        { &LeftToolBarControls::btnEditMSWord, "btnEditMSWord", 2100, "LibreOffice Writer",
            "Edit the Form in LibreOffice Writer", "x-office-document", QStyle::SP_FileDialogDetailedView },
        { &LeftToolBarControls::cmdAddJurat, "cmdAddJurat", 3120, "Jurat",
            "Add a Jurat or an Acknowledgment to Affidavits or Contracts", "insert-text",
            QStyle::SP_FileDialogContentsView },
        { &LeftToolBarControls::AddVerification, "AddVerification", 4140, "Verification",
            "Add a Verification or other Pleading Requirements", "insert-object",
            QStyle::SP_FileDialogListView },
        { &LeftToolBarControls::btnSpellCheck, "btnSpellCheck", 5160, "Spelling",
            "Check Document for Spelling & Grammatical Errors", "tools-check-spelling",
            QStyle::SP_DialogApplyButton },
        { &LeftToolBarControls::btnHelp, "btnHelp", 6180, "Help", "Open Quillory Help Center", "help-browser",
            QStyle::SP_DialogHelpButton },
    };
    for (const Row &row : rows) {
        MyButton *button = controls::button(
            bar.picLeftToolbar, row.name, QString::fromUtf8(row.caption), QString::fromUtf8(row.toolTip));
        button->setPicture(controls::picture(row.icon, row.fallback));
        twips::place(button, 60, row.top, 1035, 915);
        bar.*row.member = button;
    }
    bar.btnSave->setDropDown(true);
    bar.btnPrint->setDropDown(true);
}
