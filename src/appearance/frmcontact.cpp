#include "frmcontact.h"

#include "authorsettings.h"
#include "hyperlabel.h"
#include "infowindow.h"
#include "infowindowrules.h"
#include "mybutton.h"
#include "themepainter.h"
#include "twips.h"
#include "windowplacement.h"

#include <QLabel>
#include <QTimer>

namespace {

constexpr double kLeft = 900;
const QColor kNavy(0, 0, 128);

QFont arial(bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(bold);
    return font;
}

QLabel *line(QWidget *parent, const char *name, const QString &text, const QColor &color, bool bold = false)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(arial(bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

HyperLabel *link(QWidget *parent, const char *name, const QString &caption, const QString &target,
    HyperLabel::TargetKind kind)
{
    auto *label = new HyperLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setCaption(caption);
    label->setTarget(target, kind);
    label->setFont(arial(false));
    label->setColors(Qt::white, kNavy, QColor());
    return label;
}

} // namespace

frmContact::frmContact(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmContact"));
    setWindowTitle(QStringLiteral("Contact Atty. Corvane"));
    infowindow::makeFixedDialog(this, 4410, 4275);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setPixmap(
        infowindow::picture(QStringLiteral(":/zendrell/appearance/contact.svg"), QSize(48, 48)));
    twips::place(Image1, 120, 180, 660, 645);

    Label1 = line(this, "Label1", QStringLiteral("Contact Info:"), kNavy, true);
    twips::place(Label1, kLeft, 180, 3885, 360);

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont(QStringLiteral("Times New Roman"));
    titleFont.setPointSizeF(14.25);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    twips::place(lblTitle, kLeft, 480, 3885, 360);

    const QStringList details = authorsettings::contactLines();
    QLabel **const detailLabels[] = { &Label2, &Label6, &Label7, &Label9, &Label10, &Label5 };
    const char *const detailNames[] = { "Label2", "Label6", "Label7", "Label9", "Label10", "Label5" };
    for (int row = 0; row < 6; ++row) {
        *detailLabels[row] = line(this, detailNames[row], details.value(row), Qt::black);
        twips::place(*detailLabels[row], kLeft, 900 + 300 * row, 3885, 255);
    }

    Label4 = line(this, "Label4", QStringLiteral("E-mail:"), Qt::black);
    twips::place(Label4, kLeft, 2700, 765, 255);
    HyperLabel1 = link(
        this, "HyperLabel1", authorsettings::email(), authorsettings::email(), HyperLabel::TargetKind::Mail);
    twips::place(HyperLabel1, 1620, 2700, 2070, 255);
    Label8 = line(this, "Label8", QStringLiteral("Website:"), Qt::black);
    twips::place(Label8, kLeft, 3000, 945, 255);
    HyperLabel2 = link(this, "HyperLabel2", authorsettings::webSiteAddressCaption(),
        authorsettings::webSiteUrl(), HyperLabel::TargetKind::Web);
    twips::place(HyperLabel2, 1800, 3000, 1875, 255);
    Label11 = line(this, "Label11", authorsettings::socialNetworkName() + QLatin1Char(':'), Qt::black);
    twips::place(Label11, kLeft, 3300, 945, 255);
    HyperLabel3 = link(this, "HyperLabel3", authorsettings::socialPageCaption(), authorsettings::socialUrl(),
        HyperLabel::TargetKind::Web);
    twips::place(HyperLabel3, 1920, 3300, 2235, 255);

    cmdOK = new MyButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setCaption(QStringLiteral("OK"));
    twips::place(cmdOK, 1800, 3780, 915, 315);
    connect(cmdOK, &MyButton::Click, this, &frmContact::cmdOK_Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, &frmContact::Timer1_Timer);
}

void frmContact::Form_Load()
{
    windowplacement::centreOn(this, windowplacement::screenOf(this));
    lblTitle->setText(QStringLiteral("Atty. ") + authorsettings::authorName());
    Timer1->start();
}

void frmContact::Timer1_Timer()
{
    TitleShade = infowindows::nextTitleShade(TitleShade);
    QPalette palette = lblTitle->palette();
    palette.setColor(QPalette::WindowText, themepainter::toQColor(infowindows::titleShadeColor(TitleShade)));
    lblTitle->setPalette(palette);
}

void frmContact::cmdOK_Click()
{
    accept();
}

void frmContact::hideEvent(QHideEvent *event)
{
    Timer1->stop();
    QDialog::hideEvent(event);
}
