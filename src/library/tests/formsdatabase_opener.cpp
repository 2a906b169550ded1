#include "formsdatabase.h"

#include <QCoreApplication>

// Exit code 0: the database opened; 1: it did not; 2: wrong arguments.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3)
        return 2;
    FormsDatabase database;
    return database.open(arguments[1], arguments[2]) ? 0 : 1;
}
