#include "frmsplash.h"

#include "twips.h"
#include "windowplacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>

static void initSplashResources()
{
    Q_INIT_RESOURCE(zendrell_mainwindow);
}

namespace {
constexpr int kFirstStep = 4;
constexpr int kLastStep = 13;
// Dots after " Loading" for Timer4 to Timer12.
constexpr std::array<int, 9> kDots = { 4, 5, 7, 11, 15, 18, 21, 24, 29 };

std::function<void()> &beepHook()
{
    static std::function<void()> beep = [] { QApplication::beep(); };
    return beep;
}

QPixmap splashPicture(const QSize &size, qreal ratio)
{
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::white);
    QSvgRenderer svg(QStringLiteral(":/zendrell/splash.svg"));
    QPainter painter(&pixmap);
    svg.render(&painter, QRectF(QPointF(0, 0), size));
    return pixmap;
}
} // namespace

frmSplash::frmSplash(MainWindowLoader loadMainWindow)
    : QDialog(nullptr,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_loadMainWindow(std::move(loadMainWindow))
{
    initSplashResources();
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral(" Loading . . ."));
    setFixedSize(twips::toPixels(5955), twips::toPixels(3495));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, twips::toPixels(6000), twips::toPixels(3510));
    Image1->setPixmap(splashPicture(Image1->size(), devicePixelRatio()));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    for (int n = kFirstStep; n <= kLastStep; ++n) {
        auto *t = new QTimer(this);
        t->setObjectName(QStringLiteral("Timer%1").arg(n));
        t->setInterval(50);
        if (n == kLastStep)
            connect(t, &QTimer::timeout, this, &frmSplash::Timer13_Timer);
        else
            connect(t, &QTimer::timeout, this, [this, n] { TimerN_Timer(n); });
        m_stepTimers[n - kFirstStep] = t;
    }
}

QString frmSplash::captionOf(int timer)
{
    if (timer < kFirstStep || timer >= kLastStep)
        return {};
    return QStringLiteral(" Loading") + QStringLiteral(" .").repeated(kDots[timer - kFirstStep]);
}

std::function<void()> frmSplash::setBeep(std::function<void()> beep)
{
    return std::exchange(beepHook(), std::move(beep));
}

QTimer *frmSplash::timer(int number) const
{
    if (number == 1)
        return Timer1;
    if (number >= kFirstStep && number <= kLastStep)
        return m_stepTimers[number - kFirstStep];
    return nullptr;
}

void frmSplash::Form_Load()
{
    windowplacement::centreOn(this, windowplacement::screenOf(this));
    Timer1->setInterval(1);
    for (int n = kFirstStep + 1; n <= kLastStep; ++n)
        timer(n)->stop();
    // Timer4 runs from the splash's load on, as designed: its first step comes at most 50 ms after
    // the main window's load returns.
    timer(kFirstStep)->start();
    Timer1->start();
    if (beepHook())
        beepHook()();
}

void frmSplash::Timer1_Timer()
{
    // Stopped before the load, so that a load that lets events run cannot start it a second time.
    Timer1->stop();
    // The load may let events run (a message box, a SIGTERM that ends the program), and the splash
    // may be gone when it returns; the loader runs from a copy, so that its own state outlives it.
    const QPointer<frmSplash> alive(this);
    const MainWindowLoader load = m_loadMainWindow;
    QWidget *mainWindow = load ? load() : nullptr;
    if (!alive)
        return;
    m_mainWindow = mainWindow;
    // Timer4 has been counting since the splash was made; a tick that fell due during the load
    // fires as soon as this step returns.
    if (!timer(kFirstStep)->isActive())
        timer(kFirstStep)->start();
}

void frmSplash::TimerN_Timer(int n)
{
    QTimer *own = timer(n);
    if (!own || n == kLastStep)
        return;
    setWindowTitle(captionOf(n));
    timer(n + 1)->start();
    own->stop();
}

void frmSplash::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

void frmSplash::Timer13_Timer()
{
    timer(kLastStep)->stop();
    hide();
    if (m_mainWindow)
        m_mainWindow->show();
    deleteLater();
}
