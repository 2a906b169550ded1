#pragma once

#include "fileerror.h"

#include <QString>

// How a failed rich-text save is answered: the two-line message and what follows the user's answer.
struct SaveFailure {
    enum class Then {
        Stop,
        ChooseAgain, // the save dialog opens again with the name just chosen
        ChooseAgainOnYes, // Yes: the dialog again; No: stop
        RetryOnYes, // Yes: the failed step again; No: the dialog again (or stop without one)
    };

    QString text;
    int style = 16;
    Then then = Then::Stop;
};

SaveFailure saveFailureFor(FileError error);

// The save dialog asked about replacing the name as typed; when the extension rule made another name
// that already exists, the user is asked here. True when the save may go ahead.
bool mayReplaceRenamed(const QString &typed, const QString &path, const QString &title);

// The message of a file that could not be opened; nothing was changed.
QString openFailureText(FileError error, const QString &title);

// text with what LibreOffice reported about the failure as a line of its own; text alone when it
// reported nothing.
QString withReport(const QString &text, const QString &report);

// The lines that tell that LibreOffice is missing and which package brings it; doing says what the
// program does through it ("opens .doc files").
QString officeMissingLines(const QString &doing);
