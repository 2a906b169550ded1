#pragma once

class frmMain;

// Empties the hidden buffer rtfContent the search prepares its results in, leaving black, regular,
// 10-point insertion formatting; opening a form from the library or from the results starts here.
void resetSearchBuffer(frmMain &form);
