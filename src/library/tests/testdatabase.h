#pragma once

#include "formrecord.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

inline const QString kTestPassword = QStringLiteral("000011112222");

// A fresh "Forms.dat" at path with these forms, one Theme row and the verifier of kTestPassword
// (with few iterations, to keep tests quick). False when it could not be made.
bool makeTestDatabase(const QString &path, const QList<FormRecord> &forms, int theme = 7);

// A minimal RTF document holding text, as the library's forms hold.
QByteArray rtfOf(const QString &text);

// What the standard sqlite3 program prints for sql on the file (standard output and errors, trimmed);
// the calling test fails when that program is not installed (the set-up installs it with the test
// tools).
QString sqliteTool(const QString &path, const QString &sql);

// A small tmpfs of its own, for the full-disk and read-only cases as they happen on a real file
// system. Mounting needs the right to mount (root in a container that allows it); where that is
// missing, isMounted() is false and why() says so.
class SmallFileSystem {
public:
    // Mounted on a folder of its own, or over the folder at (which then looks empty until it goes).
    explicit SmallFileSystem(int kilobytes, const QString &at = QString());
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool isMounted() const { return m_mounted; }
    std::string why() const { return m_why; }
    QString path() const;
    bool remountReadOnly();
    // Fills the free space with a file of its own; false when it could not.
    bool fill();

private:
    QTemporaryDir m_dir;
    QString m_path;
    bool m_mounted = false;
    std::string m_why;
};
