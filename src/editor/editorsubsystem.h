#pragma once

class frmMain;

// Attaches the editing commands (formatting, clipboard, pop-up menu, undo and redo) to the main
// window; they live as its children.
void attachEditor(frmMain &form);
