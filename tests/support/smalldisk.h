#pragma once

#include <QString>
#include <QTemporaryDir>

// A real, small file system for the faults of a full or read-only disk: a tmpfs mounted on a
// temporary folder for the object's lifetime. Mounting needs root; where the machine refuses,
// mounted() is false and why() says so, for the test to skip with.
class SmallDisk {
public:
    explicit SmallDisk(int kilobytes = 64);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString filePath(const QString &name) const;

    // Fills the disk with a filler file until at most bytesFree remain (a page at least: tmpfs
    // counts whole pages).
    bool fill(qint64 bytesFree = 0);
    // Makes the file system read-only (true) or writable again.
    bool setReadOnly(bool readOnly);

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
    QString m_why;
};
