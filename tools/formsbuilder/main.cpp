#include "databasepassword.h"
#include "librarybuilder.h"

#include <QGuiApplication>
#include <cstdio>

// formsbuilder <data folder> <output Forms.dat>
int main(int argc, char **argv)
{
    // Laying out the forms needs fonts, not a display: the build may run without one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: formsbuilder <data folder> <output Forms.dat>\n");
        return 2;
    }
    const BuildResult result = buildLibrary(arguments[1], arguments[2], databasePassword());
    for (const QString &note : result.notes)
        std::fprintf(stderr, "formsbuilder: %s\n", qPrintable(note));
    for (const QString &error : result.errors)
        std::fprintf(stderr, "formsbuilder: error: %s\n", qPrintable(error));
    if (!result.errors.isEmpty())
        return 1;
    std::printf("formsbuilder: %d forms written to %s\n", result.forms, qPrintable(arguments[2]));
    return 0;
}
