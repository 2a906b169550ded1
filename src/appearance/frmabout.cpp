#include "frmabout.h"

#include "authorsettings.h"
#include "hyperlabel.h"
#include "infowindow.h"
#include "infowindowrules.h"
#include "twips.h"
#include "windowplacement.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>

namespace {

constexpr double kWindowWidth = 7410;
constexpr double kWindowHeight = 5295;
constexpr double kCreditsLeft = 60;
constexpr double kCreditsTop = 60;

QLabel *creditLine(QWidget *parent, const char *name, const QString &text, const char *family, double points,
    bool bold, const QColor &color)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

// A one-line item keeps its centre but widens to its text, so that a font with wider letters than
// the design's does not cut the line short.
void fitLine(QWidget *item)
{
    const int needed = item->sizeHint().width();
    if (needed <= item->width() || !item->parentWidget())
        return;
    const int room = item->parentWidget()->width();
    const int width = std::min(needed, room);
    const int left = std::clamp(item->x() + item->width() / 2 - width / 2, 0, room - width);
    item->setGeometry(left, item->y(), width, item->height());
}

void paintBlack(QWidget *widget)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::black);
    widget->setPalette(palette);
}

// The credits were designed on a timer of 1 ms that the desktop could only fire every 15.6 ms or so,
// about 64 ticks a second; Qt fires a 1 ms timer a thousand times a second, so the tick keeps the
// designed pace instead.
constexpr int kTickMilliseconds = 16;

} // namespace

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral(" Click to pause the display!"));
    // The caption is an instruction; a screen reader names the window by what it is.
    setAccessibleName(QStringLiteral("About Atty. Corvane"));
    setAccessibleDescription(windowTitle().trimmed());
    infowindow::makeFixedDialog(this, kWindowWidth, kWindowHeight);

    picCredits1 = new QWidget(this);
    picCredits1->setObjectName(QStringLiteral("picCredits1"));
    picCredits2 = new QWidget(picCredits1);
    picCredits2->setObjectName(QStringLiteral("picCredits2"));
    twips::place(picCredits2, kCreditsLeft, kCreditsTop, 7275, 11300);

    Image1 = new QLabel(picCredits2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(
        infowindow::picture(QStringLiteral(":/zendrell/appearance/about.svg"), QSize(400, 234)));
    twips::place(Image1, 600, 0, 6000, 3510);

    const QColor white(Qt::white);
    const QColor yellow(255, 255, 0);
    Label1 = creditLine(
        picCredits2, "Label1", QStringLiteral("For Technical Assistance:"), "Arial", 11.25, true, white);
    Label1->setWordWrap(false);
    twips::place(Label1, 2340, 3960, 2745, 270);
    fitLine(Label1);

    lblWebsite = new HyperLabel(picCredits2);
    lblWebsite->setObjectName(QStringLiteral("lblWebsite"));
    lblWebsite->setCaption(authorsettings::webSiteAddressCaption());
    lblWebsite->setTarget(authorsettings::webSiteUrl(), HyperLabel::TargetKind::Web);
    lblWebsite->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont linkFont(QStringLiteral("Arial"));
    linkFont.setPointSizeF(20.25);
    linkFont.setBold(true);
    lblWebsite->setFont(linkFont);
    lblWebsite->setColors(QColor(), white, yellow);
    twips::place(lblWebsite, 1800, 4380, 3795, 480);
    fitLine(lblWebsite);

    Label8
        = creditLine(picCredits2, "Label8", authorsettings::biography(), "Times New Roman", 12, false, white);
    twips::place(Label8, 420, 5100, 6375, 4815);
    lblSelfTaught = creditLine(picCredits2, "lblSelfTaught", authorsettings::selfTaughtLine(),
        "Times New Roman", 11.25, true, white);
    lblSelfTaught->setWordWrap(false);
    twips::place(lblSelfTaught, 285, 10200, 6645, 255);
    fitLine(lblSelfTaught);
    lblNotice = creditLine(
        picCredits2, "lblNotice", authorsettings::ownershipNotice(), "Arial", 11.25, true, yellow);
    twips::place(lblNotice, 1155, 10740, 5085, 540);
    fitNotice();

    // The line about the author takes its clicks without pausing; the others pause or resume.
    for (QWidget *item : { picCredits1, picCredits2, static_cast<QWidget *>(Image1),
             static_cast<QWidget *>(Label1), static_cast<QWidget *>(Label8),
             static_cast<QWidget *>(lblNotice), static_cast<QWidget *>(lblSelfTaught) })
        item->installEventFilter(this);

    tmrCredits = new QTimer(this);
    tmrCredits->setObjectName(QStringLiteral("tmrCredits"));
    tmrCredits->setInterval(kTickMilliseconds);
    connect(tmrCredits, &QTimer::timeout, this, &frmAbout::tmrCredits_Timer);
}

// The notice wraps to as many lines as its text needs (the designed height held two, and "All rights
// reserved." needs a third); the credits picture grows with it.
void frmAbout::fitNotice()
{
    const int needed = lblNotice->heightForWidth(lblNotice->width());
    if (needed <= lblNotice->height())
        return;
    const int growth = needed - lblNotice->height();
    lblNotice->resize(lblNotice->width(), needed);
    picCredits2->resize(picCredits2->width(), picCredits2->height() + growth);
}

void frmAbout::Form_Load()
{
    windowplacement::centreOn(this, windowplacement::screenOf(this));
    picCredits1->setGeometry(0, 0, width(), height());
    // Each opening starts the credits at the top again.
    picCredits2->move(twips::toPixels(kCreditsLeft), twips::toPixels(kCreditsTop));
    SetupCredits();
    tmrCredits->start();
}

void frmAbout::SetupCredits()
{
    paintBlack(picCredits1);
    paintBlack(picCredits2);
    const int left = infowindows::centredCreditsLeft(
        twips::fromPixels(picCredits1->width()), twips::kPerPixel, picCredits2->width());
    picCredits2->move(left, picCredits2->y());
}

void frmAbout::tmrCredits_Timer()
{
    picCredits2->move(picCredits2->x(),
        infowindows::nextCreditsTop(picCredits2->y(), picCredits2->height(), picCredits1->height()));
}

void frmAbout::toggleScroll()
{
    if (tmrCredits->isActive())
        tmrCredits->stop();
    else
        tmrCredits->start();
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonRelease
        || static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
        return QDialog::eventFilter(watched, event);
    if (watched != lblSelfTaught)
        toggleScroll();
    // Taken here, so that the picture beneath does not count the same click again.
    return true;
}

void frmAbout::hideEvent(QHideEvent *event)
{
    tmrCredits->stop();
    QDialog::hideEvent(event);
}
