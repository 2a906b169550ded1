#include "frmpagesetup.h"

#include "controlfactory.h"
#include "hyperlabel.h"
#include "mainmenus.h"
#include "mybutton.h"
#include "twips.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

// One arrow click: the box's number moved by a tenth, written back as plain numeric text.
void step(QLineEdit *box, double by)
{
    box->setText(pagesettings::numberToText(pagesettings::textToNumber(box->text()) + by));
}

} // namespace

frmPageSetup::frmPageSetup(const MainMenus &menus)
    : FixedDialog("frmPageSetup", QStringLiteral("Page Setup"), 4740, 3285)
    , m_menus(menus)
{
    buildPaperFrame();
    buildMarginFrame();
    btnOk = controls::button(this, "btnOk", QStringLiteral("Ok"), QString());
    twips::place(btnOk, 3420, 2820, 1200, 360);
    connect(btnOk, &MyButton::Click, this, &frmPageSetup::btnOk_Click);
    Form_Load();
}

void frmPageSetup::buildPaperFrame()
{
    Frame4 = controls::frame(this, "Frame4", QStringLiteral("Paper Size (in inches)"));
    twips::place(Frame4, 120, 60, 4500, 1560);
    optLong = option(
        "optLong", 180, 330, HyperLong, "HyperLong", QStringLiteral("Long (8.5 x 13)"), PaperSize::Long);
    optShort = option(
        "optShort", 180, 690, HyperShort, "HyperShort", QStringLiteral("Short (8.5 x 11)"), PaperSize::Short);
    optA4
        = option("optA4", 180, 1050, HyperA4, "HyperA4", QStringLiteral("A4 (8.27 x 11.69)"), PaperSize::A4);
    optCustom = option("optCustom", 2460, 330, HyperCustom, "HyperCustom", QStringLiteral("Custom Size:"),
        PaperSize::Custom);
    optLong->setChecked(true);

    twips::place(controls::label(Frame4, "lblWidth", QStringLiteral("Width:")), 2520, 720, 600, 255);
    txtWidth = numberBox(
        Frame4, "txtWidth", QStringLiteral("Paper width"), 3180, 690, vsWUp, "vsWUp", vsWDown, "vsWDown");
    twips::place(controls::label(Frame4, "lblHeight", QStringLiteral("Height:")), 2520, 1080, 600, 255);
    txtHeight = numberBox(
        Frame4, "txtHeight", QStringLiteral("Paper height"), 3180, 1050, vsHUp, "vsHUp", vsHDown, "vsHDown");
}

void frmPageSetup::buildMarginFrame()
{
    Frame5 = controls::frame(this, "Frame5", QStringLiteral("Margins (in inches)"));
    twips::place(Frame5, 120, 1680, 4500, 1020);
    twips::place(controls::label(Frame5, "lblLeft", QStringLiteral("Left:")), 240, 330, 600, 255);
    txtLeft = numberBox(
        Frame5, "txtLeft", QStringLiteral("Left margin"), 900, 300, vsLUp, "vsLUp", vsLDown, "vsLDown");
    twips::place(controls::label(Frame5, "lblRight", QStringLiteral("Right:")), 2520, 330, 600, 255);
    txtRight = numberBox(
        Frame5, "txtRight", QStringLiteral("Right margin"), 3180, 300, vsRUp, "vsRUp", vsRDown, "vsRDown");
    twips::place(controls::label(Frame5, "lblTop", QStringLiteral("Top:")), 240, 690, 600, 255);
    txtTop = numberBox(
        Frame5, "txtTop", QStringLiteral("Top margin"), 900, 660, vsTUp, "vsTUp", vsTDown, "vsTDown");
    twips::place(controls::label(Frame5, "lblBottom", QStringLiteral("Bottom:")), 2520, 690, 600, 255);
    txtBottom = numberBox(
        Frame5, "txtBottom", QStringLiteral("Bottom margin"), 3180, 660, vsBUp, "vsBUp", vsBDown, "vsBDown");
}

// Each box and arrow has a name of its own for screen readers: the frames' captions alone would
// announce six boxes alike.
QLineEdit *frmPageSetup::numberBox(QWidget *frame, const char *name, const QString &spokenName, double left,
    double top, QToolButton *&up, const char *upName, QToolButton *&down, const char *downName)
{
    auto *box = new QLineEdit(frame);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(spokenName);
    twips::place(box, left, top, 780, 300);
    const auto arrow = [&](const char *arrowName, Qt::ArrowType type, double arrowTop, double by) {
        auto *button = new QToolButton(frame);
        button->setObjectName(QString::fromLatin1(arrowName));
        button->setAccessibleName((by > 0 ? tr("Increase %1") : tr("Decrease %1")).arg(spokenName.toLower()));
        button->setArrowType(type);
        twips::place(button, left + 795, arrowTop, 240, 150);
        connect(button, &QToolButton::clicked, this, [box, by] { step(box, by); });
        return button;
    };
    up = arrow(upName, Qt::UpArrow, top, 0.1);
    down = arrow(downName, Qt::DownArrow, top + 150, -0.1);
    return box;
}

QRadioButton *frmPageSetup::option(const char *name, double left, double top, HyperLabel *&label,
    const char *labelName, const QString &caption, PaperSize size)
{
    // A bare selection mark: its caption is the hyperlink label beside it.
    auto *button = new QRadioButton(Frame4);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(caption);
    twips::place(button, left, top, 255, 255);
    connect(button, &QRadioButton::clicked, this, [this, size] { applyPaperSize(size); });
    label = new HyperLabel(Frame4);
    label->setObjectName(QString::fromLatin1(labelName));
    label->setCaption(caption);
    twips::place(label, left + 285, top + 15, 1900, 255);
    connect(label, &HyperLabel::Click, this, [this, size] { choose(size); });
    return button;
}

void frmPageSetup::Form_Load()
{
    centreOnScreen();
    txtWidth->setText(QStringLiteral("8.5"));
    txtHeight->setText(QStringLiteral("13.0"));
    for (QLineEdit *margin : { txtLeft, txtRight, txtTop, txtBottom })
        margin->setText(QStringLiteral("1.0"));
    for (QWidget *widget :
        std::initializer_list<QWidget *> { txtWidth, txtHeight, vsWUp, vsWDown, vsHUp, vsHDown })
        widget->setEnabled(false);
}

void frmPageSetup::choose(PaperSize size)
{
    QRadioButton *const options[] = { optLong, optShort, optA4, optCustom };
    options[int(size)]->setChecked(true);
    applyPaperSize(size);
}

void frmPageSetup::applyPaperSize(PaperSize size)
{
    const bool custom = size == PaperSize::Custom;
    if (!custom) {
        txtWidth->setText(pagesettings::widthText(size));
        txtHeight->setText(pagesettings::heightText(size));
    }
    for (QWidget *widget :
        std::initializer_list<QWidget *> { txtWidth, txtHeight, vsWUp, vsWDown, vsHUp, vsHDown })
        widget->setEnabled(custom);
    checkMenuItem(size);
}

QAction *frmPageSetup::menuItem(PaperSize size) const
{
    QAction *const items[]
        = { m_menus.mnuLongSize, m_menus.mnuShortSize, m_menus.mnuA4Size, m_menus.mnuCustomSize };
    return items[int(size)];
}

void frmPageSetup::checkMenuItem(PaperSize size)
{
    for (const PaperSize each : { PaperSize::Long, PaperSize::Short, PaperSize::A4, PaperSize::Custom }) {
        if (QAction *item = menuItem(each))
            item->setChecked(each == size);
    }
}

void frmPageSetup::btnOk_Click()
{
    const double width = pagesettings::textToNumber(txtWidth->text());
    const double height = pagesettings::textToNumber(txtHeight->text());
    if (const std::optional<PaperSize> preset = pagesettings::presetFor(width, height)) {
        choose(*preset);
    } else {
        checkMenuItem(PaperSize::Custom);
        if (QAction *item = menuItem(PaperSize::Custom)) {
            item->setText(QStringLiteral("Custom (") + txtWidth->text().trimmed() + QStringLiteral(" x ")
                + txtHeight->text().trimmed() + QStringLiteral(")..."));
        }
    }
    // Hiding, not closing: the window stays loaded and keeps the settings for the run.
    hide();
}

PaperSize frmPageSetup::paperSize() const
{
    if (optShort->isChecked())
        return PaperSize::Short;
    if (optA4->isChecked())
        return PaperSize::A4;
    if (optCustom->isChecked())
        return PaperSize::Custom;
    return PaperSize::Long;
}

PageSettings frmPageSetup::settings() const
{
    using pagesettings::textToNumber;
    return { textToNumber(txtWidth->text()), textToNumber(txtHeight->text()), textToNumber(txtLeft->text()),
        textToNumber(txtRight->text()), textToNumber(txtTop->text()), textToNumber(txtBottom->text()) };
}
