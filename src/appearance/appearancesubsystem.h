#pragma once

class frmMain;

// Attaches the colour themes, the flat look and the about and contact windows to the main window
// before its load step; they live as its children.
void attachAppearance(frmMain &form);
