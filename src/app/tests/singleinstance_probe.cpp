// A stand-in program for the two-process test of the single instance:
//   singleinstance_probe first NAME   listens as the running instance with a minimised window and
//                                     prints "activated minimized=<0|1>" when a later start asks;
//   singleinstance_probe second NAME  a later start: exits 0 when a running instance took over.
#include "singleinstance.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 64;
    const QString name = args.at(2);
    if (args.at(1) == QLatin1String("second"))
        return SingleInstance::activateRunning(name) ? 0 : 1;

    QWidget window;
    window.setWindowTitle(QStringLiteral("first"));
    window.showMinimized();
    SingleInstance *instance = SingleInstance::listen(&window, name);
    if (!instance)
        return 2;
    QObject::connect(instance, &SingleInstance::activationRequested, &app, [&] {
        std::printf("activated minimized=%d\n", window.windowState().testFlag(Qt::WindowMinimized) ? 1 : 0);
        std::fflush(stdout);
        QTimer::singleShot(0, &app, &QApplication::quit);
    });
    std::printf("listening\n");
    std::fflush(stdout);
    QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(3); });
    return app.exec();
}
