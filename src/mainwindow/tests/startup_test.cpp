#include "frmprogram.h"
#include "frmsplash.h"
#include "helpwindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class BeepCounter {
public:
    BeepCounter()
        : m_previous(frmSplash::setBeep([this] { ++count; }))
    {
    }
    ~BeepCounter() { frmSplash::setBeep(m_previous); }
    int count = 0;

private:
    std::function<void()> m_previous;
};

// What the start-up looked like from the outside, step by step.
struct StartUpRecord {
    QPointer<frmProgram> program;
    QPointer<frmSplash> splash;
    QStringList captions;
    int loads = 0;
    bool splashShownDuringLoad = false;
    bool mainShownBeforeLastStep = false;
};

void flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The splash deletes itself once its steps have run.
bool splashHasGone(const QPointer<frmSplash> &splash)
{
    return QTest::qWaitFor(
        [&] {
            flushDeferredDeletes();
            return splash.isNull();
        },
        5000);
}

} // namespace

TEST(Splash, CaptionOfEachTimerStep)
{
    struct Case {
        int timer;
        const char *caption;
    };
    const Case cases[] = {
        { 3, "" },
        { 4, " Loading . . . ." },
        { 5, " Loading . . . . ." },
        { 6, " Loading . . . . . . ." },
        { 7, " Loading . . . . . . . . . . ." },
        { 8, " Loading . . . . . . . . . . . . . . ." },
        { 9, " Loading . . . . . . . . . . . . . . . . . ." },
        { 10, " Loading . . . . . . . . . . . . . . . . . . . . ." },
        { 11, " Loading . . . . . . . . . . . . . . . . . . . . . . . ." },
        { 12, " Loading . . . . . . . . . . . . . . . . . . . . . . . . . . . . ." },
        { 13, "" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(frmSplash::captionOf(c.timer), QString::fromLatin1(c.caption)) << c.timer;
}

TEST(StartUp, SplashBeepsLoadsTheMainWindowGrowsItsCaptionThenShowsTheMainWindowAndGoes)
{
    BeepCounter beeps;
    QWidget mainWindow;
    StartUpRecord run;
    run.program = new frmProgram([&]() -> QWidget * {
        ++run.loads;
        run.splashShownDuringLoad = run.splash && run.splash->isVisible();
        return &mainWindow;
    });
    run.program->Form_Load();
    run.splash = run.program->splash();
    ASSERT_TRUE(run.splash);
    EXPECT_FALSE(run.program->isVisible());
    EXPECT_EQ(help::helpFile(), QCoreApplication::applicationDirPath() + "/help/index.html");

    EXPECT_TRUE(run.splash->isVisible());
    EXPECT_EQ(run.splash->windowTitle(), " Loading . . .");
    EXPECT_EQ(beeps.count, 1);
    const QPoint screenCentre = run.splash->screen()->geometry().center();
    EXPECT_LE((run.splash->frameGeometry().center() - screenCentre).manhattanLength(), 2);

    QObject::connect(run.splash, &QWidget::windowTitleChanged, [&](const QString &title) {
        run.captions << title;
        run.mainShownBeforeLastStep |= mainWindow.isVisible();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return mainWindow.isVisible(); }, 5000));
    flushDeferredDeletes();

    QStringList expected;
    for (int n = 4; n <= 12; ++n)
        expected << frmSplash::captionOf(n);
    EXPECT_EQ(run.captions, expected);
    EXPECT_EQ(run.loads, 1);
    EXPECT_TRUE(run.splashShownDuringLoad);
    EXPECT_FALSE(run.mainShownBeforeLastStep);
    EXPECT_TRUE(run.splash.isNull());
    EXPECT_TRUE(run.program.isNull());
    EXPECT_EQ(beeps.count, 1);
}

TEST(StartUp, ALoadThatEndsTheProgramLeavesNothingToShow)
{
    BeepCounter beeps;
    QPointer<frmSplash> splash = new frmSplash([]() -> QWidget * { return nullptr; });
    splash->show();
    splash->Form_Load();
    ASSERT_TRUE(splashHasGone(splash));
}

// A load that waits on the user (a message box about the database) lets the splash's steps run to
// their end; the splash went without ever showing the main window the load then returned.
TEST(StartUp, ALoadThatOutlastsTheStepsStillShowsTheMainWindow)
{
    BeepCounter beeps;
    QWidget mainWindow;
    QPointer<frmSplash> splash = new frmSplash([&]() -> QWidget * {
        QTest::qWait(1500); // events run, as under a modal message box
        return &mainWindow;
    });
    splash->show();
    splash->Form_Load();
    ASSERT_TRUE(splashHasGone(splash));
    EXPECT_TRUE(mainWindow.isVisible());
}

TEST(StartUp, TimersStartAsDesigned)
{
    BeepCounter beeps;
    frmSplash splash([]() -> QWidget * { return nullptr; });
    splash.Form_Load();
    EXPECT_EQ(splash.timer(1)->interval(), 1);
    EXPECT_TRUE(splash.timer(1)->isActive());
    EXPECT_TRUE(splash.timer(4)->isActive());
    for (int n = 5; n <= 13; ++n) {
        EXPECT_FALSE(splash.timer(n)->isActive()) << n;
        EXPECT_EQ(splash.timer(n)->interval(), 50) << n;
    }
    EXPECT_EQ(splash.timer(2), nullptr);
    EXPECT_EQ(splash.Image1->geometry(), QRect(0, 0, 400, 234));
}

namespace {

// Escape or the close box on the splash hid the program's only window, and the program ended
// with status 0 before the main window appeared.
TEST(StartUp, EscapeAndTheCloseBoxOnTheSplashDoNotEndTheStartUp)
{
    BeepCounter beeps;
    QWidget mainWindow;
    bool quitRequested = false;
    const QMetaObject::Connection quit
        = QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [&] { quitRequested = true; });
    QPointer<frmSplash> splash = new frmSplash([&]() -> QWidget * { return &mainWindow; });
    splash->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(splash));
    splash->Form_Load();
    QTest::keyClick(splash, Qt::Key_Escape);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_FALSE(splash->close());
    EXPECT_TRUE(splash->isVisible());

    ASSERT_TRUE(splashHasGone(splash));
    EXPECT_TRUE(mainWindow.isVisible()) << "the splash went on to the main window";
    EXPECT_FALSE(quitRequested);
    QObject::disconnect(quit);
}

} // namespace
