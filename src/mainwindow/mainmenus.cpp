#include "mainmenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <iterator>

namespace {

enum Flags { None = 0, Checkable = 1, Checked = 2 };

struct MenuRow {
    int level; // 0 a menu of the bar; a row holds the deeper rows that follow it
    const char *name;
    const char *caption; // "-" is a separator
    QAction *MainMenus::*member = nullptr; // none for a separator
    const char *shortcut = "";
    int flags = None;
};

// The Edit menu's key names are part of the captions only: the editors' own keys do that work.
const MenuRow kMenuRows[] = {
    { 0, "mnuFile", "&File", &MainMenus::mnuFile },
    { 1, "mnuNew", "&New", &MainMenus::mnuNew, "Ctrl+N" },
    { 1, "mnuOpen", "&Open...", &MainMenus::mnuOpen, "Ctrl+O" },
    { 1, "mnuSave", "&Save...", &MainMenus::mnuSave, "Ctrl+S" },
    { 1, "mnuFileBar1", "-" },
    { 1, "mnuPageSetup", "Page Setup...", &MainMenus::mnuPageSetup },
    { 1, "mnuFileBar2", "-" },
    { 1, "mnuPrint", "&Print...", &MainMenus::mnuPrint, "Ctrl+P" },
    { 1, "mnuPrintSetup", "Print Setup...", &MainMenus::mnuPrintSetup },
    { 1, "mnuPrintPreview", "Print Preview", &MainMenus::mnuPrintPreview },
    { 1, "mnuFileBar3", "-" },
    { 1, "mnuExit", "&Quit", &MainMenus::mnuExit, "Ctrl+Q" },
    { 0, "mnuEdit", "&Edit", &MainMenus::mnuEdit },
    { 1, "mnuSelectAll", "Select All     Ctrl+A", &MainMenus::mnuSelectAll },
    { 1, "Bar1", "-" },
    { 1, "mnuCut", "Cut              Ctrl+X", &MainMenus::mnuCut },
    { 1, "mnuCopy", "Copy           Ctrl+C", &MainMenus::mnuCopy },
    { 1, "mnuPaste", "Paste           Ctrl+V", &MainMenus::mnuPaste },
    { 1, "Bar2", "-" },
    { 1, "mnuUndo", "Undo", &MainMenus::mnuUndo },
    { 1, "mnuRedo", "Redo", &MainMenus::mnuRedo },
    { 0, "mnuPaperSize", "Paper Size", &MainMenus::mnuPaperSize },
    { 1, "mnuLongSize", "Long (8.5\" x 13\")", &MainMenus::mnuLongSize, "", Checkable | Checked },
    { 1, "mnuShortSize", "Short (8.5\" x 11\")", &MainMenus::mnuShortSize, "", Checkable },
    { 1, "mnuA4Size", "A4 (8.27\" x 11.69\")", &MainMenus::mnuA4Size, "", Checkable },
    { 1, "mnuCustomSize", "Custom Size...", &MainMenus::mnuCustomSize, "", Checkable },
    { 0, "mnuFormat", "F&ormat", &MainMenus::mnuFormat },
    { 1, "mnuFontDialog", "Fonts...", &MainMenus::mnuFontDialog },
    { 1, "mnuTextStyle", "Text Style", &MainMenus::mnuTextStyle },
    { 2, "mnuBold", "Bold", &MainMenus::mnuBold, "Ctrl+B" },
    { 2, "mnuItalic", "Italic", &MainMenus::mnuItalic, "Ctrl+I" },
    { 2, "mnuUnderline", "Underline", &MainMenus::mnuUnderline, "Ctrl+U" },
    { 1, "mnuAlignment", "Text Alignment", &MainMenus::mnuAlignment },
    { 2, "mnuLeft", "Align Left", &MainMenus::mnuLeft, "Ctrl+L" },
    { 2, "mnuRight", "Align Right", &MainMenus::mnuRight, "Ctrl+R" },
    { 2, "mnuCenter", "Center", &MainMenus::mnuCenter, "Ctrl+E" },
    { 1, "mnucolor", "Text Color...", &MainMenus::mnucolor },
    { 1, "mnuFormatBar1", "-" },
    { 1, "mnuBullet", "Bullet", &MainMenus::mnuBullet },
    { 1, "mnuIndent", "Indent", &MainMenus::mnuIndent },
    { 2, "mnuIncreaseIndent", "Increase", &MainMenus::mnuIncreaseIndent },
    { 2, "mnuDecreaseIndent", "Decrease", &MainMenus::mnuDecreaseIndent },
    { 1, "mnuFormatBar2", "-" },
    { 1, "mnuCase", "Change Case", &MainMenus::mnuCase },
    { 2, "mnuUpperCase", "Upper Case", &MainMenus::mnuUpperCase },
    { 2, "mnuLowerCase", "Lower Case", &MainMenus::mnuLowerCase },
    { 0, "mnuTheme", "&Theme", &MainMenus::mnuTheme },
    { 1, "mnuChangeColorTheme", "Select Color Theme", &MainMenus::mnuChangeColorTheme },
    { 1, "mnuWindowsDefaultTheme", "Windows Default", &MainMenus::mnuWindowsDefaultTheme, "",
        Checkable | Checked },
    { 0, "mnuAddtoForm", "&Add to Form", &MainMenus::mnuAddtoForm },
    { 1, "mnuAddJurat", "Jurat", &MainMenus::mnuAddJurat },
    { 2, "mnuJuratIndividual", "For Individual Affiant", &MainMenus::mnuJuratIndividual },
    { 2, "mnuJuratJoints", "For Joint Affiants", &MainMenus::mnuJuratJoints },
    { 2, "mnuJuratMultiple", "For Multiple Affiants", &MainMenus::mnuJuratMultiple },
    { 1, "mnuJuratBar1", "-" },
    { 1, "mnuAddAcknowledgment", "Acknowledgment", &MainMenus::mnuAddAcknowledgment },
    { 2, "mnuAckIndividual1Party", "For an Individual - 1-Party Instrument",
        &MainMenus::mnuAckIndividual1Party },
    { 2, "mnuAckIndividuals2Party", "For Individuals - 2-Party Instrument",
        &MainMenus::mnuAckIndividuals2Party },
    { 2, "mnuAckIndividualsMultiParty", "For Individuals - Multi-Party Instrument",
        &MainMenus::mnuAckIndividualsMultiParty },
    { 2, "mnuBar11", "-" },
    { 2, "mnuAckCorporation", "For and in behalf of a Corporation", &MainMenus::mnuAckCorporation },
    { 2, "mnuBar12", "-" },
    { 2, "mnuAckMixed", "For Mixed Individual and Corporation", &MainMenus::mnuAckMixed },
    { 1, "mnuBar13", "-" },
    { 1, "mnuCaption", "Caption for Pleadings", &MainMenus::mnuCaption },
    { 2, "mnuCaptionSC", "Supreme Court", &MainMenus::mnuCaptionSC },
    { 2, "mnuCaptionCA", "Court of Appeals", &MainMenus::mnuCaptionCA },
    { 2, "mnuBar14", "-" },
    { 2, "mnuCaptionRTC", "Regional Trial Court", &MainMenus::mnuCaptionRTC },
    { 3, "mnuCaptionRTCCivil", "Civil Case", &MainMenus::mnuCaptionRTCCivil },
    { 3, "mnuCaptionRTCCrim", "Criminal Case", &MainMenus::mnuCaptionRTCCrim },
    { 2, "mnuBar15", "-" },
    { 2, "mnuCaptionMTC", "Municipal Trial Court", &MainMenus::mnuCaptionMTC },
    { 3, "mnuCaptionMTCCivil", "Civil Case", &MainMenus::mnuCaptionMTCCivil },
    { 3, "mnuCaptionMTCCrim", "Criminal Case", &MainMenus::mnuCaptionMTCCrim },
    { 2, "mnuBar16", "-" },
    { 2, "mnuCaptionMTCC", "Municipal Trial Court in Cities", &MainMenus::mnuCaptionMTCC },
    { 3, "mnuCaptionMTCCCivil", "Civil Case", &MainMenus::mnuCaptionMTCCCivil },
    { 3, "mnuCaptionMTCCCrim", "Criminal Case", &MainMenus::mnuCaptionMTCCCrim },
    { 1, "mnuBar17", "-" },
    { 1, "mnuVerification", "Verification for Pleadings", &MainMenus::mnuVerification },
    { 2, "mnuAddVerificationIndividual", "Verification by an Individual",
        &MainMenus::mnuAddVerificationIndividual },
    { 2, "mnuVerificationCorporation", "Verification for Corporation",
        &MainMenus::mnuVerificationCorporation },
    { 2, "mnuBar18", "-" },
    { 2, "mnuVerificationCertification", "Verification with Certification",
        &MainMenus::mnuVerificationCertification },
    { 2, "mnuBar19", "-" },
    { 2, "mnuCertification", "Certification of Non-Forum Shopping", &MainMenus::mnuCertification },
    { 1, "mnuBar20", "-" },
    { 1, "mnuNoticeHearing", "Notice of Hearing for Motions", &MainMenus::mnuNoticeHearing },
    { 1, "mnuBar21", "-" },
    { 1, "mnuExplanation", "Explanation for Non-Personal Service", &MainMenus::mnuExplanation },
    { 0, "mnuHelp", "&Help", &MainMenus::mnuHelp },
    { 1, "mnuHelpContents", "Help Contents...", &MainMenus::mnuHelpContents, "F1" },
    { 1, "mnuBar0", "-" },
    { 1, "mnuContact", "Contact Atty. Corvane...", &MainMenus::mnuContact },
    { 1, "mnuPopBar5", "-" },
    { 1, "mnuAbout", "About Atty. Corvane...", &MainMenus::mnuAbout },
    { 0, "mnuPopUp", "PopUp", &MainMenus::mnuPopUp },
    { 1, "mnuPopUndo", "Undo", &MainMenus::mnuPopUndo },
    { 1, "mnuPopRedo", "Redo", &MainMenus::mnuPopRedo },
    { 1, "mnuPopBar1", "-" },
    { 1, "mnuPopCut", "Cut", &MainMenus::mnuPopCut },
    { 1, "mnuPopCopy", "Copy", &MainMenus::mnuPopCopy },
    { 1, "mnuPopPaste", "Paste", &MainMenus::mnuPopPaste },
    { 1, "mnuPopDelete", "Delete", &MainMenus::mnuPopDelete },
    { 1, "mnuPopBar2", "-" },
    { 1, "mnuPopSelectAll", "Select All", &MainMenus::mnuPopSelectAll },
    { 1, "mnuPopBar3", "-" },
    { 1, "mnuPopFonts", "Fonts...", &MainMenus::mnuPopFonts },
    { 1, "mnuPopColor", "Text Color...", &MainMenus::mnuPopColor },
    { 1, "mnuPopBar4", "-" },
    { 1, "mnuChangeColor", "Color Theme...", &MainMenus::mnuChangeColor },
    { 1, "mnuPopBar6", "-" },
    { 1, "mnuPopAbout", "About...", &MainMenus::mnuPopAbout },
    { 0, "mnuDropSave", "DropSave", &MainMenus::mnuDropSave },
    { 1, "mnuSaveAsDocFile", "Save as .Doc File", &MainMenus::mnuSaveAsDocFile },
    { 1, "mnuSaveAsRTFFile", "Save as .RTF File", &MainMenus::mnuSaveAsRTFFile },
    { 1, "mnuDropSaveBar1", "-" },
    { 1, "mnuAddToMyForms", "Add to My Forms", &MainMenus::mnuAddToMyForms },
    { 0, "mnuDropPrint", "DropPrint", &MainMenus::mnuDropPrint },
    { 1, "mnuPageSetupPrint", "Page Setup...", &MainMenus::mnuPageSetupPrint },
    { 1, "mnuDropPrintBar1", "-" },
    { 1, "mnuPrinterSetupDrop", "Printer Setup", &MainMenus::mnuPrinterSetupDrop },
    { 1, "mnuPrintPreviewDrop", "Print Preview", &MainMenus::mnuPrintPreviewDrop },
};

} // namespace

void MainMenus::build(QMenuBar *bar, QWidget *owner)
{
    QMenu *open[4] = {};
    const int count = int(std::size(kMenuRows));
    for (int i = 0; i < count; ++i) {
        const MenuRow &row = kMenuRows[i];
        const QString name = QString::fromLatin1(row.name);
        const QString caption = QString::fromUtf8(row.caption);
        const bool holdsRows = i + 1 < count && kMenuRows[i + 1].level > row.level;

        QAction *action = nullptr;
        if (row.level == 0 || holdsRows) {
            QMenu *menu = row.level == 0 ? bar->addMenu(caption) : open[row.level - 1]->addMenu(caption);
            menu->setObjectName(name);
            open[row.level] = menu;
            action = menu->menuAction();
        } else if (caption == QLatin1String("-")) {
            action = open[row.level - 1]->addSeparator();
        } else {
            action = new QAction(caption, owner);
            open[row.level - 1]->addAction(action);
            if (*row.shortcut)
                action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
            action->setCheckable(row.flags & Checkable);
            action->setChecked(row.flags & Checked);
        }
        action->setObjectName(name);
        if (row.member)
            this->*row.member = action;
        m_all.append(action);
    }
}

QList<QAction *> MainMenus::items() const
{
    QList<QAction *> result;
    for (QAction *action : m_all) {
        if (!action->isSeparator() && !action->menu())
            result.append(action);
    }
    return result;
}
