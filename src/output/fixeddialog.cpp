#include "fixeddialog.h"

#include "twips.h"

#include <QGuiApplication>
#include <QScreen>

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
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.center().x() - width() / 2, area.center().y() - height() / 2);
    }
}
