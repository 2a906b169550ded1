#pragma once

#include <QList>

class QAction;
class QMenuBar;
class QWidget;

// The main window's menu bar, built from one table. Every item is a typed member, so that a handler
// connected to a misspelt item fails the build; its action also carries the item's name as its
// objectName. A menu or submenu is kept as its menuAction (its QMenu is menu()); the three menus
// that serve only as pop-up menus stand last in the bar.
struct MainMenus {
    // Fills bar; actions are parented to owner so that their shortcuts work in that window.
    void build(QMenuBar *bar, QWidget *owner);

    // Every action of the bar in the table's order: menus, items and separators.
    const QList<QAction *> &all() const { return m_all; }
    // The items that run a command: neither a menu nor a separator.
    QList<QAction *> items() const;

    // Menus and submenus.
    QAction *mnuFile = nullptr, *mnuEdit = nullptr, *mnuPaperSize = nullptr, *mnuFormat = nullptr,
            *mnuTextStyle = nullptr, *mnuAlignment = nullptr, *mnuIndent = nullptr, *mnuCase = nullptr,
            *mnuTheme = nullptr, *mnuAddtoForm = nullptr, *mnuAddJurat = nullptr,
            *mnuAddAcknowledgment = nullptr, *mnuCaption = nullptr, *mnuCaptionRTC = nullptr,
            *mnuCaptionMTC = nullptr, *mnuCaptionMTCC = nullptr, *mnuVerification = nullptr,
            *mnuHelp = nullptr, *mnuPopUp = nullptr, *mnuDropSave = nullptr, *mnuDropPrint = nullptr;

    // File.
    QAction *mnuNew = nullptr, *mnuOpen = nullptr, *mnuSave = nullptr, *mnuPageSetup = nullptr,
            *mnuPrint = nullptr, *mnuPrintSetup = nullptr, *mnuPrintPreview = nullptr, *mnuExit = nullptr;
    // Edit.
    QAction *mnuSelectAll = nullptr, *mnuCut = nullptr, *mnuCopy = nullptr, *mnuPaste = nullptr,
            *mnuUndo = nullptr, *mnuRedo = nullptr;
    // Paper Size.
    QAction *mnuLongSize = nullptr, *mnuShortSize = nullptr, *mnuA4Size = nullptr, *mnuCustomSize = nullptr;
    // Format.
    QAction *mnuFontDialog = nullptr, *mnuBold = nullptr, *mnuItalic = nullptr, *mnuUnderline = nullptr,
            *mnuLeft = nullptr, *mnuRight = nullptr, *mnuCenter = nullptr, *mnucolor = nullptr,
            *mnuBullet = nullptr, *mnuIncreaseIndent = nullptr, *mnuDecreaseIndent = nullptr,
            *mnuUpperCase = nullptr, *mnuLowerCase = nullptr;
    // Theme.
    QAction *mnuChangeColorTheme = nullptr, *mnuWindowsDefaultTheme = nullptr;
    // Add to Form.
    QAction *mnuJuratIndividual = nullptr, *mnuJuratJoints = nullptr, *mnuJuratMultiple = nullptr,
            *mnuAckIndividual1Party = nullptr, *mnuAckIndividuals2Party = nullptr,
            *mnuAckIndividualsMultiParty = nullptr, *mnuAckCorporation = nullptr, *mnuAckMixed = nullptr,
            *mnuCaptionSC = nullptr, *mnuCaptionCA = nullptr, *mnuCaptionRTCCivil = nullptr,
            *mnuCaptionRTCCrim = nullptr, *mnuCaptionMTCCivil = nullptr, *mnuCaptionMTCCrim = nullptr,
            *mnuCaptionMTCCCivil = nullptr, *mnuCaptionMTCCCrim = nullptr,
            *mnuAddVerificationIndividual = nullptr, *mnuVerificationCorporation = nullptr,
            *mnuVerificationCertification = nullptr, *mnuCertification = nullptr, *mnuNoticeHearing = nullptr,
            *mnuExplanation = nullptr;
    // Help.
    QAction *mnuHelpContents = nullptr, *mnuContact = nullptr, *mnuAbout = nullptr;
    // The editors' pop-up menu.
    QAction *mnuPopUndo = nullptr, *mnuPopRedo = nullptr, *mnuPopCut = nullptr, *mnuPopCopy = nullptr,
            *mnuPopPaste = nullptr, *mnuPopDelete = nullptr, *mnuPopSelectAll = nullptr,
            *mnuPopFonts = nullptr, *mnuPopColor = nullptr, *mnuChangeColor = nullptr, *mnuPopAbout = nullptr;
    // The Save button's drop-down.
    QAction *mnuSaveAsDocFile = nullptr, *mnuSaveAsRTFFile = nullptr, *mnuAddToMyForms = nullptr;
    // The Print button's drop-down.
    QAction *mnuPageSetupPrint = nullptr, *mnuPrinterSetupDrop = nullptr, *mnuPrintPreviewDrop = nullptr;

private:
    QList<QAction *> m_all;
};
