#pragma once

#include "fixeddialog.h"

class MyButton;
class QGroupBox;
class QLabel;
class frmMain;

// The save-options window: each of its three buttons hands the active document to one way of
// keeping it, after the window has hidden itself.
class frmSave : public FixedDialog {
    Q_OBJECT
public:
    explicit frmSave(frmMain &main);

    void Form_Load();
    void bntSaveWord_Click();
    void btnSaveRTF_Click();
    void btnAddtoMyForms_Click();
    void btnCancel_Click() { close(); }

    MyButton *MyButton1 = nullptr;
    QGroupBox *Frame3 = nullptr;
    MyButton *bntSaveWord = nullptr;
    QLabel *Label3 = nullptr;
    QGroupBox *Frame1 = nullptr;
    MyButton *btnSaveRTF = nullptr;
    QLabel *Label1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    MyButton *btnAddtoMyForms = nullptr;
    QLabel *Label2 = nullptr;
    MyButton *btnCancel = nullptr;

private:
    QGroupBox *choice(const char *frameName, double top, MyButton *&button, const char *buttonName,
        const QString &caption, QLabel *&label, const char *labelName, const QString &text);
    void handOver(void (frmMain::*procedure)());

    frmMain &m_main;
};

// mnuSave_Click and btnSave_Click: a fresh save-options window, shown modally.
void ShowSaveOptions(frmMain &main);
