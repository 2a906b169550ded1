#include "chooserwindow.h"

#include "controlfactory.h"
#include "hyperlabel.h"
#include "mybutton.h"
#include "twips.h"
#include "windowplacement.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QRadioButton>

namespace {

const QColor kFrameCaptionColor(0, 0, 192);

QFont arial(bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    font.setBold(bold);
    return font;
}

// An exclusive option cannot be cleared while it is its group's checked one; the group's rule is
// lifted for the moment.
void clearOption(QRadioButton *option)
{
    if (!option->isChecked())
        return;
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
}

} // namespace

ChooserWindow::ChooserWindow(const Layout &layout, std::span<const clauses::Clause> clauses,
    clauses::ClauseChoice &choice, QString &clauseHeading, QWidget *parent)
    : QDialog(parent,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_clauses(clauses)
    , m_choice(choice)
    , m_clauseHeading(clauseHeading)
{
    setObjectName(QString::fromLatin1(layout.name));
    setWindowTitle(QString::fromLatin1(layout.caption));
    setModal(true);
    setFixedSize(twips::toPixels(layout.clientWidth), twips::toPixels(layout.clientHeight));
    buildFrames(layout);
    buildButtons(layout);
    // On the main window's screen.
    windowplacement::centreOn(this, windowplacement::screenOf(parentWidget()));
}

void ChooserWindow::buildFrames(const Layout &layout)
{
    for (const FrameLayout &frameLayout : layout.frames) {
        QGroupBox *frame = controls::frame(this, frameLayout.name, QString::fromLatin1(frameLayout.caption));
        frame->setFont(arial(true));
        frame->setStyleSheet(
            QStringLiteral("QGroupBox::title { color: %1; }").arg(kFrameCaptionColor.name()));
        twips::place(frame, frameLayout.left, frameLayout.top, frameLayout.width, frameLayout.height);
        m_frames.append(frame);
    }
    int number = 0;
    for (const OptionLayout &optionLayout : layout.options) {
        ++number;
        QGroupBox *frame = m_frames.at(optionLayout.frame);
        auto *option = new QRadioButton(frame);
        option->setObjectName(QStringLiteral("Option%1").arg(number));
        option->setAccessibleName(QString::fromLatin1(optionLayout.caption));
        twips::place(option, 240, optionLayout.top, 255, 315);

        auto *label = new HyperLabel(frame);
        label->setObjectName(QStringLiteral("HyperLabel%1").arg(number));
        label->setCaption(QString::fromLatin1(optionLayout.caption));
        label->setFont(arial(false));
        label->setUnderlineOnHover(false);
        twips::place(label, 540, optionLayout.top, layout.frames[optionLayout.frame].width - 600, 315);

        const int index = number - 1;
        connect(option, &QRadioButton::toggled, this, [this, index](bool on) {
            if (on)
                Option_Click(index);
        });
        connect(label, &HyperLabel::Click, option, [option] { option->setChecked(true); });
        m_options.append(option);
        m_labels.append(label);
    }
}

void ChooserWindow::buildButtons(const Layout &layout)
{
    CancelButton = controls::button(this, "CancelButton", QStringLiteral("Cancel"), QString());
    twips::place(CancelButton, layout.cancelLeft, layout.buttonsTop, 975, 375);
    OKButton = controls::button(this, "OKButton", QStringLiteral("Add to Form"), QString());
    twips::place(OKButton, layout.okLeft, layout.buttonsTop, layout.okWidth, 375);
    connect(CancelButton, &MyButton::Click, this, &ChooserWindow::CancelButton_Click);
    connect(OKButton, &MyButton::Click, this, &ChooserWindow::OKButton_Click);

    const CornerButton &corner = layout.corner;
    MyButton *picture = controls::button(this, corner.name, QString(), QString());
    picture->setPicture(controls::picture(corner.icon, corner.fallback));
    picture->setToolTipTexts(
        QString::fromLatin1(corner.toolTipTitle), QString::fromLatin1(corner.toolTipText));
    picture->setEnabled(false);
    twips::place(picture, -120, -120, 1035, 915);
    picture->lower();
}

void ChooserWindow::Option_Click(int index)
{
    QGroupBox *frame = qobject_cast<QGroupBox *>(m_options.at(index)->parentWidget());
    for (QRadioButton *other : std::as_const(m_options)) {
        if (other->parentWidget() != frame)
            clearOption(other);
    }
}

void ChooserWindow::OKButton_Click()
{
    for (int index = 0; index < m_options.size(); ++index) {
        if (m_options.at(index)->isChecked()) {
            clauses::choose(m_clauses[index], m_choice, m_clauseHeading);
            break;
        }
    }
    hide();
}

void ChooserWindow::CancelButton_Click()
{
    hide();
}

void ChooserWindow::showModal()
{
    m_modal = true;
    exec();
    m_modal = false;
}

void ChooserWindow::closeEvent(QCloseEvent *event)
{
    m_unloaded = true;
    QDialog::closeEvent(event);
    // Within exec() the caller deletes the window once the modal showing has returned.
    if (!m_modal)
        deleteLater();
}
