#include "editorsubsystem.h"

#include "clipboardcommands.h"
#include "formattingcommands.h"
#include "frmmain.h"
#include "undocommands.h"

void attachEditor(frmMain &form)
{
    new FormattingCommands(form);
    new ClipboardCommands(form);
    new UndoCommands(form);
}
