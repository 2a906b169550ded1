#pragma once

#include <QDialog>

class HyperLabel;
class MyButton;
class QLabel;
class QTimer;

// The contact window: the author's name in a title whose red glows and fades, the contact lines
// and the mail, web and social links.
class frmContact : public QDialog {
    Q_OBJECT
public:
    explicit frmContact(QWidget *parent = nullptr);

    void Form_Load();
    void Timer1_Timer();
    void cmdOK_Click();

    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lblTitle = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label10 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label4 = nullptr;
    HyperLabel *HyperLabel1 = nullptr;
    QLabel *Label8 = nullptr;
    HyperLabel *HyperLabel2 = nullptr;
    QLabel *Label11 = nullptr;
    HyperLabel *HyperLabel3 = nullptr;
    MyButton *cmdOK = nullptr;
    QTimer *Timer1 = nullptr;

    // The phase of the title's glow; it belongs to the window and goes on across openings.
    int TitleShade = 0;

protected:
    void hideEvent(QHideEvent *event) override;
};
