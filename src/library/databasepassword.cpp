#include "databasepassword.h"

// ZENDRELL_DB_PASSWORD_BUILD comes from the build setting of the same name, never from this source.
#ifndef ZENDRELL_DB_PASSWORD_BUILD
#error "ZENDRELL_DB_PASSWORD_BUILD must be defined by the build"
#endif

QString databasePassword()
{
    QString fromEnvironment = qEnvironmentVariable(kDatabasePasswordVariable);
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QString::fromLatin1(ZENDRELL_DB_PASSWORD_BUILD);
}
