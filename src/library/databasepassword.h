#pragma once

#include <QString>

inline constexpr char kDatabasePasswordVariable[] = "ZENDRELL_DB_PASSWORD";

// The password of "Forms.dat": the environment variable ZENDRELL_DB_PASSWORD when it is set and
// not empty, otherwise the twelve digits chosen when the program was built.
QString databasePassword();
