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
    const char *shortcut = "";
    int flags = None;
};

// The Edit menu's key names are part of the captions only: the editors' own keys do that work.
const MenuRow kMenuRows[] = {
    { 0, "mnuFile", "&File" },
    { 1, "mnuNew", "&New", "Ctrl+N" },
    { 1, "mnuOpen", "&Open...", "Ctrl+O" },
    { 1, "mnuSave", "&Save...", "Ctrl+S" },
    { 1, "mnuFileBar1", "-" },
    { 1, "mnuPageSetup", "Page Setup..." },
    { 1, "mnuFileBar2", "-" },
    { 1, "mnuPrint", "&Print...", "Ctrl+P" },
    { 1, "mnuPrintSetup", "Print Setup..." },
    { 1, "mnuPrintPreview", "Print Preview" },
    { 1, "mnuFileBar3", "-" },
    { 1, "mnuExit", "&Quit", "Ctrl+Q" },
    { 0, "mnuEdit", "&Edit" },
    { 1, "mnuSelectAll", "Select All     Ctrl+A" },
    { 1, "Bar1", "-" },
    { 1, "mnuCut", "Cut              Ctrl+X" },
    { 1, "mnuCopy", "Copy           Ctrl+C" },
    { 1, "mnuPaste", "Paste           Ctrl+V" },
    { 1, "Bar2", "-" },
    { 1, "mnuUndo", "Undo" },
    { 1, "mnuRedo", "Redo" },
    { 0, "mnuPaperSize", "Paper Size" },
    { 1, "mnuLongSize", "Long (8.5\" x 13\")", "", Checkable | Checked },
    { 1, "mnuShortSize", "Short (8.5\" x 11\")", "", Checkable },
    { 1, "mnuA4Size", "A4 (8.27\" x 11.69\")", "", Checkable },
    { 1, "mnuCustomSize", "Custom Size...", "", Checkable },
    { 0, "mnuFormat", "F&ormat" },
    { 1, "mnuFontDialog", "Fonts..." },
    { 1, "mnuTextStyle", "Text Style" },
    { 2, "mnuBold", "Bold", "Ctrl+B" },
    { 2, "mnuItalic", "Italic", "Ctrl+I" },
    { 2, "mnuUnderline", "Underline", "Ctrl+U" },
    { 1, "mnuAlignment", "Text Alignment" },
    { 2, "mnuLeft", "Align Left", "Ctrl+L" },
    { 2, "mnuRight", "Align Right", "Ctrl+R" },
    { 2, "mnuCenter", "Center", "Ctrl+E" },
    { 1, "mnucolor", "Text Color..." },
    { 1, "mnuFormatBar1", "-" },
    { 1, "mnuBullet", "Bullet" },
    { 1, "mnuIndent", "Indent" },
    { 2, "mnuIncreaseIndent", "Increase" },
    { 2, "mnuDecreaseIndent", "Decrease" },
    { 1, "mnuFormatBar2", "-" },
    { 1, "mnuCase", "Change Case" },
    { 2, "mnuUpperCase", "Upper Case" },
    { 2, "mnuLowerCase", "Lower Case" },
    { 0, "mnuTheme", "&Theme" },
    { 1, "mnuChangeColorTheme", "Select Color Theme" },
    { 1, "mnuWindowsDefaultTheme", "Windows Default", "", Checkable | Checked },
    { 0, "mnuAddtoForm", "&Add to Form" },
    { 1, "mnuAddJurat", "Jurat" },
    { 2, "mnuJuratIndividual", "For Individual Affiant" },
    { 2, "mnuJuratJoints", "For Joint Affiants" },
    { 2, "mnuJuratMultiple", "For Multiple Affiants" },
    { 1, "mnuJuratBar1", "-" },
    { 1, "mnuAddAcknowledgment", "Acknowledgment" },
    { 2, "mnuAckIndividual1Party", "For an Individual - 1-Party Instrument" },
    { 2, "mnuAckIndividuals2Party", "For Individuals - 2-Party Instrument" },
    { 2, "mnuAckIndividualsMultiParty", "For Individuals - Multi-Party Instrument" },
    { 2, "mnuBar11", "-" },
    { 2, "mnuAckCorporation", "For and in behalf of a Corporation" },
    { 2, "mnuBar12", "-" },
    { 2, "mnuAckMixed", "For Mixed Individual and Corporation" },
    { 1, "mnuBar13", "-" },
    { 1, "mnuCaption", "Caption for Pleadings" },
    { 2, "mnuCaptionSC", "Supreme Court" },
    { 2, "mnuCaptionCA", "Court of Appeals" },
    { 2, "mnuBar14", "-" },
    { 2, "mnuCaptionRTC", "Regional Trial Court" },
    { 3, "mnuCaptionRTCCivil", "Civil Case" },
    { 3, "mnuCaptionRTCCrim", "Criminal Case" },
    { 2, "mnuBar15", "-" },
    { 2, "mnuCaptionMTC", "Municipal Trial Court" },
    { 3, "mnuCaptionMTCCivil", "Civil Case" },
    { 3, "mnuCaptionMTCCrim", "Criminal Case" },
    { 2, "mnuBar16", "-" },
    { 2, "mnuCaptionMTCC", "Municipal Trial Court in Cities" },
    { 3, "mnuCaptionMTCCCivil", "Civil Case" },
    { 3, "mnuCaptionMTCCCrim", "Criminal Case" },
    { 1, "mnuBar17", "-" },
    { 1, "mnuVerification", "Verification for Pleadings" },
    { 2, "mnuAddVerificationIndividual", "Verification by an Individual" },
    { 2, "mnuVerificationCorporation", "Verification for Corporation" },
    { 2, "mnuBar18", "-" },
    { 2, "mnuVerificationCertification", "Verification with Certification" },
    { 2, "mnuBar19", "-" },
    { 2, "mnuCertification", "Certification of Non-Forum Shopping" },
    { 1, "mnuBar20", "-" },
    { 1, "mnuNoticeHearing", "Notice of Hearing for Motions" },
    { 1, "mnuBar21", "-" },
    { 1, "mnuExplanation", "Explanation for Non-Personal Service" },
    { 0, "mnuHelp", "&Help" },
    { 1, "mnuHelpContents", "Help Contents...", "F1" },
    { 1, "mnuBar0", "-" },
    { 1, "mnuContact", "Contact Atty. Corvane..." },
    { 1, "mnuPopBar5", "-" },
    { 1, "mnuAbout", "About Atty. Corvane..." },
    { 0, "mnuPopUp", "PopUp" },
    { 1, "mnuPopUndo", "Undo" },
    { 1, "mnuPopRedo", "Redo" },
    { 1, "mnuPopBar1", "-" },
    { 1, "mnuPopCut", "Cut" },
    { 1, "mnuPopCopy", "Copy" },
    { 1, "mnuPopPaste", "Paste" },
    { 1, "mnuPopDelete", "Delete" },
    { 1, "mnuPopBar2", "-" },
    { 1, "mnuPopSelectAll", "Select All" },
    { 1, "mnuPopBar3", "-" },
    { 1, "mnuPopFonts", "Fonts..." },
    { 1, "mnuPopColor", "Text Color..." },
    { 1, "mnuPopBar4", "-" },
    { 1, "mnuChangeColor", "Color Theme..." },
    { 1, "mnuPopBar6", "-" },
    { 1, "mnuPopAbout", "About..." },
    { 0, "mnuDropSave", "DropSave" },
    { 1, "mnuSaveAsDocFile", "Save as .Doc File" },
    { 1, "mnuSaveAsRTFFile", "Save as .RTF File" },
    { 1, "mnuDropSaveBar1", "-" },
    { 1, "mnuAddToMyForms", "Add to My Forms" },
    { 0, "mnuDropPrint", "DropPrint" },
    { 1, "mnuPageSetupPrint", "Page Setup..." },
    { 1, "mnuDropPrintBar1", "-" },
    { 1, "mnuPrinterSetupDrop", "Printer Setup" },
    { 1, "mnuPrintPreviewDrop", "Print Preview" },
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

        if (row.level == 0 || holdsRows) {
            QMenu *menu = row.level == 0 ? bar->addMenu(caption) : open[row.level - 1]->addMenu(caption);
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            open[row.level] = menu;
            m_menus.insert(name, menu);
            m_actions.insert(name, menu->menuAction());
            continue;
        }

        QMenu *parent = open[row.level - 1];
        QAction *action = nullptr;
        if (caption == QLatin1String("-")) {
            action = parent->addSeparator();
        } else {
            action = new QAction(caption, owner);
            parent->addAction(action);
            if (*row.shortcut)
                action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
            action->setCheckable(row.flags & Checkable);
            action->setChecked(row.flags & Checked);
        }
        action->setObjectName(name);
        m_actions.insert(name, action);
    }
}
