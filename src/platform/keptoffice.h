#pragma once

#include <QString>

#include <sys/types.h>

namespace office {

// The LibreOffice kept running in the background for the program's conversions, in the program's
// own profile, from the first conversion until the program ends. A conversion run of soffice in
// the same profile hands its work to this office and ends, which spares it LibreOffice's start.
// The office lives in a process group of its own under a small shell that ends the whole group
// when the office ends, when end() is called, or when this program ends in any way (the shell
// reads a pipe only this process holds open).
class KeptOffice {
public:
    static KeptOffice &instance();
    ~KeptOffice();
    KeptOffice(const KeptOffice &) = delete;
    KeptOffice &operator=(const KeptOffice &) = delete;

    // Starts the office in the profile unless it already runs there; false when it cannot be
    // started.
    bool ensureRunning(const QString &program, const QString &profileUrl);
    bool running();
    // The office has opened its placeholder document, so it takes the conversions handed to it. A
    // conversion run started before would race the office for the profile and end it.
    bool ready() const;
    // Ends the office with everything it started (a hung office is started afresh next time).
    void end();
    // Where the office writes what it says: a conversion handed to it reports its failures there.
    QString errorLog() const { return m_errorLog; }

private:
    KeptOffice();

    pid_t m_shell = 0;
    int m_lifeline = -1;
    QString m_program;
    QString m_profileUrl;
    QString m_errorLog;
    QString m_openedMark;
};

} // namespace office
