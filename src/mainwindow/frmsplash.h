#pragma once

#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>

class QLabel;
class QTimer;

// The splash: shows the program's picture while the main window loads behind it, grows its caption
// in nine 50 ms steps, then shows the main window and unloads itself.
class frmSplash : public QDialog {
    Q_OBJECT
public:
    // Loads the main window without showing it (its load step runs to its end inside the call).
    // Returns nullptr when the load ended the program (an earlier instance took over).
    using MainWindowLoader = std::function<QWidget *()>;

    explicit frmSplash(MainWindowLoader loadMainWindow);

    // The caption of the step of TimerN (N from 4 to 12): " Loading" and a dot for each step.
    static QString captionOf(int timer);
    // The system beep; replaceable so tests can count it. Returns the one it replaces.
    static std::function<void()> setBeep(std::function<void()> beep);

    void Form_Load();
    void Timer1_Timer();
    // The step of Timer4 to Timer12: its caption, then the next timer.
    void TimerN_Timer(int timer);
    void Timer13_Timer();

    // The splash's timers by number (1 and 4 to 13); nullptr for any other number.
    QTimer *timer(int number) const;
    QWidget *mainWindow() const { return m_mainWindow; }

    QLabel *Image1 = nullptr;

protected:
    // Escape and the close box would hide the only window before the main window shows, and the
    // program would end: the splash always runs on to the main window.
    void reject() override { }
    void closeEvent(QCloseEvent *event) override;

private:
    MainWindowLoader m_loadMainWindow;
    QPointer<QWidget> m_mainWindow;
    bool m_loading = false; // the main window's load has not returned yet
    bool m_lastStepDue = false; // the steps ended during the load; the load's return ends the splash
    QTimer *Timer1 = nullptr;
    std::array<QTimer *, 10> m_stepTimers {}; // Timer4 to Timer13
};
