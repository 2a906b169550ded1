#include "subsystems.h"

#include "frmmain.h"

void attachSubsystems(frmMain &window)
{
    Q_UNUSED(window);
}
