#include "frmmain_fixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// The menu bar top to bottom, one line per item: nesting by indentation, then name, caption and
// shortcut; the three pop-up menus stand last.
const char *const kInventory = R"(mnuFile|&File|
    mnuNew|&New|Ctrl+N
    mnuOpen|&Open...|Ctrl+O
    mnuSave|&Save...|Ctrl+S
    mnuFileBar1|-|
    mnuPageSetup|Page Setup...|
    mnuFileBar2|-|
    mnuPrint|&Print...|Ctrl+P
    mnuPrintSetup|Print Setup...|
    mnuPrintPreview|Print Preview|
    mnuFileBar3|-|
    mnuExit|&Quit|Ctrl+Q
mnuEdit|&Edit|
    mnuSelectAll|Select All     Ctrl+A|
    Bar1|-|
    mnuCut|Cut              Ctrl+X|
    mnuCopy|Copy           Ctrl+C|
    mnuPaste|Paste           Ctrl+V|
    Bar2|-|
    mnuUndo|Undo|
    mnuRedo|Redo|
mnuPaperSize|Paper Size|
    mnuLongSize|Long (8.5" x 13")|
    mnuShortSize|Short (8.5" x 11")|
    mnuA4Size|A4 (8.27" x 11.69")|
    mnuCustomSize|Custom Size...|
mnuFormat|F&ormat|
    mnuFontDialog|Fonts...|
    mnuTextStyle|Text Style|
        mnuBold|Bold|Ctrl+B
        mnuItalic|Italic|Ctrl+I
        mnuUnderline|Underline|Ctrl+U
    mnuAlignment|Text Alignment|
        mnuLeft|Align Left|Ctrl+L
        mnuRight|Align Right|Ctrl+R
        mnuCenter|Center|Ctrl+E
    mnucolor|Text Color...|
    mnuFormatBar1|-|
    mnuBullet|Bullet|
    mnuIndent|Indent|
        mnuIncreaseIndent|Increase|
        mnuDecreaseIndent|Decrease|
    mnuFormatBar2|-|
    mnuCase|Change Case|
        mnuUpperCase|Upper Case|
        mnuLowerCase|Lower Case|
mnuTheme|&Theme|
    mnuChangeColorTheme|Select Color Theme|
    mnuWindowsDefaultTheme|Windows Default|
mnuAddtoForm|&Add to Form|
    mnuAddJurat|Jurat|
        mnuJuratIndividual|For Individual Affiant|
        mnuJuratJoints|For Joint Affiants|
        mnuJuratMultiple|For Multiple Affiants|
    mnuJuratBar1|-|
    mnuAddAcknowledgment|Acknowledgment|
        mnuAckIndividual1Party|For an Individual - 1-Party Instrument|
        mnuAckIndividuals2Party|For Individuals - 2-Party Instrument|
        mnuAckIndividualsMultiParty|For Individuals - Multi-Party Instrument|
        mnuBar11|-|
        mnuAckCorporation|For and in behalf of a Corporation|
        mnuBar12|-|
        mnuAckMixed|For Mixed Individual and Corporation|
    mnuBar13|-|
    mnuCaption|Caption for Pleadings|
        mnuCaptionSC|Supreme Court|
        mnuCaptionCA|Court of Appeals|
        mnuBar14|-|
        mnuCaptionRTC|Regional Trial Court|
            mnuCaptionRTCCivil|Civil Case|
            mnuCaptionRTCCrim|Criminal Case|
        mnuBar15|-|
        mnuCaptionMTC|Municipal Trial Court|
            mnuCaptionMTCCivil|Civil Case|
            mnuCaptionMTCCrim|Criminal Case|
        mnuBar16|-|
        mnuCaptionMTCC|Municipal Trial Court in Cities|
            mnuCaptionMTCCCivil|Civil Case|
            mnuCaptionMTCCCrim|Criminal Case|
    mnuBar17|-|
    mnuVerification|Verification for Pleadings|
        mnuAddVerificationIndividual|Verification by an Individual|
        mnuVerificationCorporation|Verification for Corporation|
        mnuBar18|-|
        mnuVerificationCertification|Verification with Certification|
        mnuBar19|-|
        mnuCertification|Certification of Non-Forum Shopping|
    mnuBar20|-|
    mnuNoticeHearing|Notice of Hearing for Motions|
    mnuBar21|-|
    mnuExplanation|Explanation for Non-Personal Service|
mnuHelp|&Help|
    mnuHelpContents|Help Contents...|F1
    mnuBar0|-|
    mnuContact|Contact Atty. Corvane...|
    mnuPopBar5|-|
    mnuAbout|About Atty. Corvane...|
mnuPopUp|PopUp|
    mnuPopUndo|Undo|
    mnuPopRedo|Redo|
    mnuPopBar1|-|
    mnuPopCut|Cut|
    mnuPopCopy|Copy|
    mnuPopPaste|Paste|
    mnuPopDelete|Delete|
    mnuPopBar2|-|
    mnuPopSelectAll|Select All|
    mnuPopBar3|-|
    mnuPopFonts|Fonts...|
    mnuPopColor|Text Color...|
    mnuPopBar4|-|
    mnuChangeColor|Color Theme...|
    mnuPopBar6|-|
    mnuPopAbout|About...|
mnuDropSave|DropSave|
    mnuSaveAsDocFile|Save as .Doc File|
    mnuSaveAsRTFFile|Save as .RTF File|
    mnuDropSaveBar1|-|
    mnuAddToMyForms|Add to My Forms|
mnuDropPrint|DropPrint|
    mnuPageSetupPrint|Page Setup...|
    mnuDropPrintBar1|-|
    mnuPrinterSetupDrop|Printer Setup|
    mnuPrintPreviewDrop|Print Preview|
)";

void walk(const QList<QAction *> &actions, int depth, QStringList &lines)
{
    for (QAction *action : actions) {
        const QString caption = action->isSeparator() ? QStringLiteral("-") : action->text();
        lines.append(QString(qsizetype(depth) * 4, QLatin1Char(' ')) + action->objectName() + QLatin1Char('|')
            + caption + QLatin1Char('|') + action->shortcut().toString());
        if (action->menu())
            walk(action->menu()->actions(), depth + 1, lines);
    }
}

} // namespace

TEST_F(MainWindowTest, MenuBarHoldsEveryItemInOrderWithCaptionAndShortcut)
{
    QStringList lines;
    walk(form->menuBar()->actions(), 0, lines);
    // The words and order; which letter of each caption is its Alt+letter is checked on its own.
    const auto words = [](QString text) { return text.remove(QLatin1Char('&')); };
    EXPECT_EQ(words(lines.join(QLatin1Char('\n')) + QLatin1Char('\n')), words(QString::fromUtf8(kInventory)));
}

TEST_F(MainWindowTest, PopUpMenusAreHiddenFromTheBarAndTheRestShow)
{
    for (QAction *action : form->menuBar()->actions()) {
        const bool popUpOnly
            = QStringList { "mnuPopUp", "mnuDropSave", "mnuDropPrint" }.contains(action->objectName());
        EXPECT_EQ(action->isVisible(), !popUpOnly) << action->objectName().toStdString();
    }
}

TEST_F(MainWindowTest, OnlyLongPaperSizeIsTickedAndUndoItemsStartDisabled)
{
    const MainMenus &menus = form->menus();
    for (QAction *item : { menus.mnuLongSize, menus.mnuShortSize, menus.mnuA4Size, menus.mnuCustomSize })
        EXPECT_EQ(item->isChecked(), item == menus.mnuLongSize) << item->objectName().toStdString();
    for (QAction *item : { menus.mnuUndo, menus.mnuRedo, menus.mnuPopUndo, menus.mnuPopRedo })
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    EXPECT_TRUE(menus.mnuNew->isEnabled());
}

TEST_F(MainWindowTest, OnlySaveAndPrintAreSplitButtons)
{
    for (MyButton *button : form->findChildren<MyButton *>())
        EXPECT_EQ(button->hasDropDown(),
            button == form->leftToolBar().btnSave || button == form->leftToolBar().btnPrint)
            << button->objectName().toStdString();
}

TEST_F(MainWindowTest, SaveDropDownOpensItsMenuJustBelowTheButton)
{
    emit form->leftToolBar().btnSave->DropDown();
    ASSERT_TRUE(form->mnuDropSave->isVisible());
    const QPoint expected
        = form->client()->mapToGlobal(QPoint(twips::toPixels(60 + 60), twips::toPixels(60 + 915 + 60)));
    EXPECT_LE((form->mnuDropSave->pos() - expected).manhattanLength(), 2);
    QStringList captions;
    for (QAction *action : form->mnuDropSave->actions())
        captions.append(
            action->isSeparator() ? QStringLiteral("-") : action->text().remove(QLatin1Char('&')));
    EXPECT_EQ(captions, QStringList({ "Save as .Doc File", "Save as .RTF File", "-", "Add to My Forms" }));
    form->mnuDropSave->close();

    emit form->leftToolBar().btnPrint->DropDown();
    EXPECT_TRUE(form->mnuDropPrint->isVisible());
    form->mnuDropPrint->close();
}
