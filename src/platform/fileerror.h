#pragma once

#include <QFileDevice>

// How a file operation failed, in the kinds the program answers with different messages.
enum class FileError {
    None,
    NotFound, // no such file or folder
    InUse, // busy, or open in another application
    PermissionDenied, // no write access, read-only file or read-only file system
    DiskFull,
    DeviceNotReady, // the device is gone or answers with I/O errors
    Other,
    NotText, // a load found binary data, not a document
};

// The kind of a failure from the errno the system call left; Other for an unknown or zero errno.
FileError fileErrorFromErrno(int errnoValue);

// As above, falling back on Qt's own classification when errno says nothing.
FileError fileErrorFromDevice(QFileDevice::FileError deviceError, int errnoValue);
