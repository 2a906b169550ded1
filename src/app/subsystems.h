#pragma once

class frmMain;

// Attaches every subsystem's handlers to the main window before its load step runs. Defined with
// the executable, which is the one place that sees all the subsystems.
void attachSubsystems(frmMain &window);
