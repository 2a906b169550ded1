#include "fileerror.h"

#include <cerrno>

FileError fileErrorFromErrno(int errnoValue)
{
    switch (errnoValue) {
    case 0:
        return FileError::Other;
    case ENOENT:
    case ENOTDIR:
        return FileError::NotFound;
    case EBUSY:
    case ETXTBSY:
    case EAGAIN:
        return FileError::InUse;
    case EACCES:
    case EPERM:
    case EROFS:
        return FileError::PermissionDenied;
    case ENOSPC:
    case EDQUOT:
        return FileError::DiskFull;
    case EIO:
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
    case ESTALE:
    case EHOSTDOWN:
        return FileError::DeviceNotReady;
    default:
        return FileError::Other;
    }
}

FileError fileErrorFromDevice(QFileDevice::FileError deviceError, int errnoValue)
{
    const FileError fromErrno = fileErrorFromErrno(errnoValue);
    if (fromErrno != FileError::Other)
        return fromErrno;
    switch (deviceError) {
    case QFileDevice::NoError:
        return errnoValue ? FileError::Other : FileError::None;
    case QFileDevice::ResourceError: // Qt's report of ENOSPC on write
        return FileError::DiskFull;
    case QFileDevice::PermissionsError:
        return FileError::PermissionDenied;
    default:
        return FileError::Other;
    }
}
