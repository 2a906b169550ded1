#include "desktopidentity.h"

#include <QApplication>
#include <QIcon>

// A static library's resources are registered only when asked for by name, outside any namespace.
static void initResources()
{
    Q_INIT_RESOURCE(desktopidentity);
}

namespace desktopidentity {

void apply()
{
    initResources();
    // X11 takes the window class from the application name, Wayland its app id from the desktop
    // file name; both name the desktop entry. The user's files keep the product's name (see
    // installlayout::userDataFolder).
    QApplication::setApplicationName(QString::fromLatin1(kApplicationId));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    // The installed theme's icon where there is one, else the copy built into the program.
    QApplication::setWindowIcon(QIcon::fromTheme(
        QString::fromLatin1(kApplicationId), QIcon(QStringLiteral(":/icons/org.example.Zendrell.svg"))));
}

} // namespace desktopidentity
