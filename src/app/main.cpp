#include "desktopidentity.h"
#include "dialogseam.h"
#include "frmmain.h"
#include "frmprogram.h"
#include "frmsplash.h"
#include "officeconverter.h"
#include "singleinstance.h"
#include "subsystems.h"
#include "terminationsignal.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    desktopidentity::apply();
    // The windows are laid out in twips for an 8-point dialog font; the desktop's larger default
    // would cut captions short on the fixed-size buttons.
    QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
    // Without a desktop that names an icon theme (a window manager alone, a remote X session) Qt
    // looks only in hicolor, which has none of the toolbar pictures, and every button would show an
    // unrelated style icon (a new folder for Copy); Adwaita, which the set-up installs, answers then.
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));

    // A file given by the desktop ("Open with", a double-clicked saved form) or on the command line.
    QCommandLineParser arguments;
    arguments.addPositionalArgument(
        QStringLiteral("file"), QStringLiteral("A .rtf, .doc or .txt file to open."));
    arguments.addHelpOption();
    arguments.process(app);
    const QString file = arguments.positionalArguments().isEmpty()
        ? QString()
        : QFileInfo(arguments.positionalArguments().constFirst()).absoluteFilePath();

    std::unique_ptr<frmMain> mainWindow;
    const auto loadMainWindow = [&mainWindow, &file]() -> QWidget * {
        // A second start hands over to the running instance, with its file, before anything
        // touches the database.
        const SingleInstance::Claim claim
            = SingleInstance::claim(SingleInstance::defaultName(), nullptr, file);
        if (claim.handedOver) {
            QCoreApplication::exit(0);
            return nullptr;
        }
        // What a killed run handed to LibreOffice is still in the temporary folder.
        office::removeAbandonedHandOverFolders();
        mainWindow = std::make_unique<frmMain>();
        dialogs::setParentWindow(mainWindow.get());
        if (claim.instance) {
            claim.instance->setMainWindow(mainWindow.get());
            QObject::connect(claim.instance, &SingleInstance::openRequested, mainWindow.get(),
                &frmMain::openFileWhenShown);
        }
        attachSubsystems(*mainWindow);
        mainWindow->Form_Load(frmProgram::programFolder());
        if (!file.isEmpty())
            mainWindow->openFileWhenShown(file);
        return mainWindow.get();
    };

    // SIGTERM goes through the close-down as the close box does; before the main window is there,
    // and once it has closed, it ends the program.
    QObject::connect(TerminationSignal::install(), &TerminationSignal::received, &app, [&mainWindow] {
        // exit(), not quit(): quit() would ask every window to close, and the splash never does.
        if (!mainWindow || mainWindow->close())
            QCoreApplication::exit(0);
    });

    (new frmProgram(loadMainWindow))->Form_Load();
    const int status = app.exec();
    // A SIGTERM before the splash has gone on to the main window ends the program with the splash
    // still there: it deletes itself only as it hands over.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *splash = qobject_cast<frmSplash *>(window))
            delete splash;
    }
    return status;
}
