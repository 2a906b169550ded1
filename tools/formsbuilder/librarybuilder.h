#pragma once

#include "passwordverifier.h"

#include <QString>
#include <QStringList>

// Builds "Forms.dat" from the library's source folder. The file at outputPath is replaced only
// by a complete, checked library; on any error it is left as it was.
struct BuildResult {
    QStringList errors;
    QStringList notes;
    int forms = 0;
};

BuildResult buildLibrary(const QString &dataDir, const QString &outputPath, const QString &password,
    int iterations = PasswordVerifier::kDefaultIterations);
