#pragma once

class frmMain;

// Attaches the My Forms tab (its lists, panel and commands) to the main window before its load
// step; they live as its children.
void attachMyForms(frmMain &form);
