#include "closedown.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

QWidget *loadedWindow(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name)
            return window;
    }
    return nullptr;
}

} // namespace

void CloseDown::unloadWindows(const QWidget *keep)
{
    const char *const order[] = { "frmPageSetup", "frmAbout", "frmContact", "frmJurat", "frmSave", "frmTheme",
        "frmVerification", "frmProgram", "frmSplash" };
    for (const char *name : order) {
        if (QWidget *window = loadedWindow(QString::fromLatin1(name)); window && window != keep)
            window->close();
    }
    UnloadAllForms(keep);
}

void CloseDown::UnloadAllForms(const QWidget *keep)
{
    // Closing one window may delete others; QPointer drops those from the walk.
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : QApplication::topLevelWidgets())
        windows.append(window);
    for (const QPointer<QWidget> &window : windows) {
        if (window && window != keep)
            window->close();
    }
}
