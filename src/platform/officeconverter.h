#pragma once

#include <QString>

// LibreOffice run as a converter (soffice --headless --convert-to) and as the desktop word processor.
namespace office {

// The soffice program on the PATH, or empty when LibreOffice is not installed.
QString sofficePath();

// True when LibreOffice can show Writer's window: a build without a window plug-in (the "nogui"
// packages) converts files but opens nothing on the desktop.
bool canShowWriter();

// A first conversion in a fresh profile takes several seconds; large documents take longer still.
constexpr int kConversionTimeoutMs = 180000;

// Converts source into format (an extension such as "doc" or "rtf") in outDir; the path of the
// result, or empty when the conversion failed or ran past timeoutMs (then nothing it started is
// left running).
QString convert(const QString &source, const QString &format, const QString &outDir,
    int timeoutMs = kConversionTimeoutMs);

// Opens path in LibreOffice Writer as a new, untitled document; Writer outlives the program.
bool openInWriter(const QString &path);

} // namespace office
