#include "editorsubsystem.h"

#include "clipboardcommands.h"
#include "formattingcommands.h"
#include "frmmain.h"
#include "undocommands.h"

void attachEditor(frmMain &form)
{
    new FormattingCommands(form);
    // The undo commands watch key presses before the clipboard commands clear DocumentSaved on them.
    new UndoCommands(form, form.document());
    new ClipboardCommands(form, form.document());
}
