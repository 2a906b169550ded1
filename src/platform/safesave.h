#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at path with bytes, or leaves it exactly as it was. The bytes go to a new file
// beside it, are flushed and synced to the disk with every return checked, and only then renamed
// over the old one; the folder is synced after the rename. A symbolic link is written through, and
// an existing file keeps its permissions. Returns 0, or the errno of the step that failed.
int writeFileSafely(const QString &path, const QByteArray &bytes);
