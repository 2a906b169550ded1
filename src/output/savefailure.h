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

// The message of a file that could not be opened; nothing was changed.
QString openFailureText(FileError error, const QString &title);
