#pragma once

#include "pagesetuprules.h"

#include "fixeddialog.h"

class HyperLabel;
class MyButton;
class QAction;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QToolButton;
class MainMenus;

// The page-setup window: its six boxes are the page settings of the run, and its paper-size choice
// keeps the main window's Paper Size menu checked to match.
class frmPageSetup : public FixedDialog {
    Q_OBJECT
public:
    explicit frmPageSetup(const MainMenus &menus);

    void Form_Load();
    void optLong_Click() { applyPaperSize(PaperSize::Long); }
    void optShort_Click() { applyPaperSize(PaperSize::Short); }
    void optA4_Click() { applyPaperSize(PaperSize::A4); }
    void optCustom_Click() { applyPaperSize(PaperSize::Custom); }
    void btnOk_Click();

    // Selects the option of a paper size and applies its rule.
    void choose(PaperSize size);
    PaperSize paperSize() const;
    PageSettings settings() const;

    QGroupBox *Frame4 = nullptr;
    QRadioButton *optLong = nullptr;
    QRadioButton *optShort = nullptr;
    QRadioButton *optA4 = nullptr;
    QRadioButton *optCustom = nullptr;
    HyperLabel *HyperLong = nullptr;
    HyperLabel *HyperShort = nullptr;
    HyperLabel *HyperA4 = nullptr;
    HyperLabel *HyperCustom = nullptr;
    QLineEdit *txtWidth = nullptr;
    QLineEdit *txtHeight = nullptr;
    QToolButton *vsWUp = nullptr;
    QToolButton *vsWDown = nullptr;
    QToolButton *vsHUp = nullptr;
    QToolButton *vsHDown = nullptr;

    QGroupBox *Frame5 = nullptr;
    QLineEdit *txtLeft = nullptr;
    QLineEdit *txtRight = nullptr;
    QLineEdit *txtTop = nullptr;
    QLineEdit *txtBottom = nullptr;
    QToolButton *vsLUp = nullptr;
    QToolButton *vsLDown = nullptr;
    QToolButton *vsRUp = nullptr;
    QToolButton *vsRDown = nullptr;
    QToolButton *vsTUp = nullptr;
    QToolButton *vsTDown = nullptr;
    QToolButton *vsBUp = nullptr;
    QToolButton *vsBDown = nullptr;

    MyButton *btnOk = nullptr;

private:
    void buildPaperFrame();
    void buildMarginFrame();
    // A box with its up and down arrows at a place in twips of its frame.
    QLineEdit *numberBox(QWidget *frame, const char *name, const QString &spokenName, double left, double top,
        QToolButton *&up, const char *upName, QToolButton *&down, const char *downName);
    QRadioButton *option(const char *name, double left, double top, HyperLabel *&label, const char *labelName,
        const QString &caption, PaperSize size);
    void applyPaperSize(PaperSize size);
    void checkMenuItem(PaperSize size);
    QAction *menuItem(PaperSize size) const;

    const MainMenus &m_menus;
};
