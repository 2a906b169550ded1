#include "fixeddialog.h"

#include "twips.h"
#include "windowplacement.h"

#include <QGuiApplication>

FixedDialog::FixedDialog(const char *name, const QString &caption, double widthTwips, double heightTwips)
    : QDialog(nullptr,
        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips::toPixels(widthTwips), twips::toPixels(heightTwips));
}

void FixedDialog::centreOnScreen()
{
    windowplacement::centreOn(this, QGuiApplication::primaryScreen());
}
