#pragma once

#include "themetable.h"

#include <QDialog>
#include <QString>

class frmMain;
class MyButton;
class QLabel;

// The theme selector: steps through the colour themes with a live preview, painting the main
// window and storing the number at every step.
class frmTheme : public QDialog {
    Q_OBJECT
public:
    explicit frmTheme(frmMain &form, QWidget *parent = nullptr);

    void Form_Load();
    void btnPrevious_Click();
    void btnNext_Click();
    void btnOk_Click();
    void btnCancel_Click();
    void btnItalic_Click();

    QLabel *lblTheme = nullptr;
    MyButton *btnPrevious = nullptr;
    MyButton *btnNext = nullptr;
    MyButton *btnCancel = nullptr;
    MyButton *btnItalic = nullptr;
    MyButton *btnOk = nullptr;

    int PreviewThemeNumber = 0;
    int SavedThemeNumber = 0;
    themes::OleColor PreviewWindowColor = themes::kSystemButtonFace;
    themes::OleColor PreviewListColor = themes::kSystemWindow;
    QString PreviewThemeName;

private:
    void ShowTheme();
    void ApplyTheme();

    frmMain &m_form;
    bool m_themeNotStored = false;
};
