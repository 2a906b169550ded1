#include "flatcontrols.h"

#include "infowindowrules.h"

#include <QFrame>
#include <QRegion>

void Flat_Controls::FlatTxt(QWidget *textBox)
{
    FlatObjects(textBox);
}

void Flat_Controls::FlatObjects(QWidget *control)
{
    auto *frame = qobject_cast<QFrame *>(control);
    if (!frame)
        return;
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    frame->setMidLineWidth(0);
    FlatBorder(control);
}

void Flat_Controls::FlatBorder(QWidget *control)
{
    // A plain frame is drawn in the foreground colour; the desktop's dark shade gives the thin grey
    // edge rather than a black one.
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Dark));
    control->setPalette(palette);
    control->update();
}

void Flat_Controls::FlatCmd(int mode, QWidget *button)
{
    if (!button)
        return;
    button->setMask(QRegion(infowindows::flatButtonRegion(mode, button->width(), button->height())));
}
