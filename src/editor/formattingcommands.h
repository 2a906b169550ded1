#pragma once

#include "editorrules.h"

#include <QObject>
#include <optional>

class MyButton;
class RichTextBox;
class frmMain;

// The formatting commands of the editing toolbar, the Format menu and the pop-up menu, and the
// toolbar's display of the selection's format.
class FormattingCommands : public QObject {
    Q_OBJECT
public:
    explicit FormattingCommands(frmMain &form);

    void btnBold_Click();
    void btnItalic_Click();
    void btnUnderline_Click();
    void btnLeft_Click();
    void btnCenter_Click();
    void btnRight_Click();
    void mnuLeft_Click();
    void mnuCenter_Click();
    void mnuRight_Click();
    void mnuIncreaseIndent_Click();
    void mnuDecreaseIndent_Click();
    void mnuBullet_Click();
    void mnuUpperCase_Click();
    void mnuLowerCase_Click();
    void mnucolor_Click();
    void mnuFontDialog_Click();
    void cboFonts_Click();
    void cboFontSize_Click();
    void txtContent_SelChange();
    void txtMyContent_SelChange();
    void SyncFormatToolbar();
    // Always on txtContent, whatever the tab.
    void ToggleBullet();

private:
    void attachHandlers();
    using Read = std::optional<bool> (RichTextBox::*)() const;
    using Write = bool (RichTextBox::*)(std::optional<bool>);
    void toggle(Read read, Write write, MyButton *button);
    void alignButton(int alignment, MyButton *other1, MyButton *other2);
    void alignContent(int alignment);
    void indent(int twips);
    void changeCase(editing::LetterCase to);
    void showFormat(const RichTextBox &editor);
    void showAlignment(const RichTextBox &editor);
    void fontEntryFinished();

    frmMain &m_form;
};
