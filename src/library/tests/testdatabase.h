#pragma once

#include "formrecord.h"

#include <QList>
#include <QString>

inline const QString kTestPassword = QStringLiteral("000011112222");

// A fresh "Forms.dat" at path with these forms, one Theme row and the verifier of kTestPassword
// (with few iterations, to keep tests quick). False when it could not be made.
bool makeTestDatabase(const QString &path, const QList<FormRecord> &forms, int theme = 7);

// A minimal RTF document holding text, as the library's forms hold.
QByteArray rtfOf(const QString &text);
