#include "safesave.h"

#include "logcategories.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A new, exclusively created file in folder; its mode is 0666 less the umask, as for any new file.
int createPartFile(const QString &folder, const QString &name, QByteArray &partPath)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        partPath = QFile::encodeName(folder + QStringLiteral("/.") + name + u'.'
            + QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".part"));
        const int fd = ::open(partPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) { // no progress and no errno: treat as the disk being full
            errno = ENOSPC;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

void syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0)
        qCWarning(lcFiles, "the folder of a saved file could not be synced (errno %d)", errno);
    if (fd >= 0)
        ::close(fd);
}

} // namespace

int writeFileSafely(const QString &path, const QByteArray &bytes)
{
    QFileInfo info(path);
    if (info.isSymLink())
        info = QFileInfo(info.symLinkTarget());
    const QString folder = info.absolutePath();
    QByteArray partPath;
    const int fd = createPartFile(folder, info.fileName(), partPath);
    if (fd < 0)
        return errno;

    struct stat old { };
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    bool ok = ::stat(target.constData(), &old) != 0 || ::fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && writeAll(fd, bytes) && ::fsync(fd) == 0;
    int failure = ok ? 0 : errno;
    // close() is where some file systems first report a failed write (NFS, quotas).
    if (::close(fd) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (ok && std::rename(partPath.constData(), target.constData()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        ::unlink(partPath.constData());
        return failure ? failure : EIO;
    }
    syncFolder(QFile::encodeName(folder));
    return 0;
}
