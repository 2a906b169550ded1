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
// How long a conversion runs before the user is offered to stop it.
constexpr int kCancelOfferMs = 2000;

struct Conversion {
    QString path; // the converted file; empty when the conversion did not succeed
    QString report; // what LibreOffice said about a failure (its last meaningful error line)
    bool cancelled = false; // the user stopped it
};

// Converts source into format (an extension such as "doc" or "rtf") in outDir. The run hands its
// work to the LibreOffice kept in the background for the program (started by the first conversion,
// started again when it has died, ended with the program). The event loop runs meanwhile, so the
// program's windows paint, but the main window takes no input; after kCancelOfferMs the user is
// offered to stop the run. A run that crashes is tried once more. A run that is stopped, crashes
// or passes timeoutMs leaves nothing of itself running, nor the kept office it may have hung.
Conversion convert(const QString &source, const QString &format, const QString &outDir,
    int timeoutMs = kConversionTimeoutMs);
// Ends the kept LibreOffice now (the next conversion starts it again).
void endKeptOffice();

// The profile this process converts in: one no other process uses meanwhile, kept for the run and
// reused by later runs of the program.
QString profileFolder();
// A warmed-up profile that the profile this process claims starts as a fresh copy of, whatever an
// earlier run left in it (tests: a fresh profile's first start is slow and now and then crashes).
void setProfileTemplate(const QString &folder);

struct Launch {
    bool started = false;
    bool cancelled = false; // the user stopped the wait, and the start with it
    QString report; // why Writer did not start, in LibreOffice's words where it said any
};

// Opens path in LibreOffice Writer as a new, untitled document; Writer outlives the program. A
// Writer that fails within its first seconds is reported; the wait for it can be stopped as a
// conversion can.
Launch openInWriter(const QString &path);

// The run's folder for the files handed over to LibreOffice, removed with everything in it when the
// program ends.
QString handOverFolder();
// Removes the hand-over folders that killed runs left behind, passing over those a running program
// still holds.
void removeAbandonedHandOverFolders();

} // namespace office
