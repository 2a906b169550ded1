// A stand-in program for the two-process test of the single instance:
//   singleinstance_probe first NAME   listens as the running instance with a minimised window and
//                                     prints "activated minimized=<0|1>" when a later start asks;
//                                     and "open <file>" when it was given a file;
//   singleinstance_probe second NAME [FILE]  a later start (given FILE): exits 0 when a running
//                                     instance took over;
//   singleinstance_probe race NAME    a whole start: exits 0 when it handed over, or, as the first
//                                     instance, answers later starts for a few seconds and exits 10.
#include "singleinstance.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 && !(args.size() == 4 && args.at(1) == QLatin1String("second")))
        return 64;
    const QString &name = args.at(2);
    if (args.at(1) == QLatin1String("second"))
        return SingleInstance::activateRunning(name, args.value(3)) ? 0 : 1;
    if (args.at(1) == QLatin1String("race")) {
        const SingleInstance::Claim claim = SingleInstance::claim(name);
        if (claim.handedOver)
            return 0;
        if (!claim.instance)
            return 2;
        QTimer::singleShot(4000, &app, [] { QCoreApplication::exit(10); });
        return app.exec();
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("first"));
    window.showMinimized();
    const SingleInstance::Claim claim = SingleInstance::claim(name, &window);
    SingleInstance *instance = claim.instance;
    if (!instance)
        return 2;
    instance->setMainWindow(&window);
    QObject::connect(instance, &SingleInstance::activationRequested, &app, [&] {
        std::printf("activated minimized=%d\n", window.windowState().testFlag(Qt::WindowMinimized) ? 1 : 0);
        std::fflush(stdout);
        QTimer::singleShot(0, &app, &QApplication::quit);
    });
    QObject::connect(instance, &SingleInstance::openRequested, &app, [](const QString &file) {
        std::printf("open %s\n", file.toUtf8().constData());
        std::fflush(stdout);
    });
    std::printf("listening\n");
    std::fflush(stdout);
    QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(3); });
    return app.exec();
}
