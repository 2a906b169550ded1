#pragma once

#include <QDialog>

class HyperLabel;
class QLabel;
class QTimer;

// The about window: the author's picture, biography and notice on a tall black credits picture
// that scrolls up through the window without end; a click on most of it pauses or resumes.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);

    void Form_Load();
    void tmrCredits_Timer();
    void picCredits1_Click() { toggleScroll(); }
    void picCredits2_Click() { toggleScroll(); }
    void Label1_Click() { toggleScroll(); }
    void Label8_Click() { toggleScroll(); }
    void lblNotice_Click() { toggleScroll(); }
    void Image1_Click() { toggleScroll(); }

    QWidget *picCredits1 = nullptr;
    QWidget *picCredits2 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    HyperLabel *lblWebsite = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *lblSelfTaught = nullptr;
    QLabel *lblNotice = nullptr;
    QTimer *tmrCredits = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void SetupCredits();
    void toggleScroll();
    void fitNotice();
};
