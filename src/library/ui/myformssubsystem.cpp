#include "myformssubsystem.h"

#include "frmmain.h"
#include "myformscommands.h"
#include "myformspanel.h"

void attachMyForms(frmMain &form)
{
    auto *panel = new MyFormsPanel(form);
    new MyFormsCommands(form, *panel, form.document());
}
