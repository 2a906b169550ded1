#include "smalldisk.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

SmallDisk::SmallDisk(int kilobytes)
{
    if (!m_folder.isValid()) {
        m_why = QStringLiteral("no temporary folder");
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + 'k';
    if (::mount("tmpfs", QFile::encodeName(m_folder.path()).constData(), "tmpfs", 0, options.constData())
        != 0) {
        m_why = QStringLiteral("cannot mount a small tmpfs here: ")
            + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    m_mounted = true;
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
}

QString SmallDisk::filePath(const QString &name) const
{
    return QDir(m_folder.path()).filePath(name);
}

bool SmallDisk::fill(qint64 bytesFree)
{
    const QByteArray filler = QFile::encodeName(filePath(QStringLiteral(".filler")));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0)
        return false;
    const QByteArray page(4096, 'x');
    qint64 written = 0;
    for (;;) {
        const ssize_t n = ::write(fd, page.constData(), size_t(page.size()));
        if (n <= 0)
            break;
        written += n;
    }
    const bool full = errno == ENOSPC;
    const qint64 keep = written - bytesFree;
    const bool ok = full && ::ftruncate(fd, keep > 0 ? keep : 0) == 0;
    ::close(fd);
    return ok;
}

bool SmallDisk::setReadOnly(bool readOnly)
{
    const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    return ::mount("tmpfs", QFile::encodeName(m_folder.path()).constData(), "tmpfs", flags, nullptr) == 0;
}
