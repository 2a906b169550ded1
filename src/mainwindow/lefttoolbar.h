#pragma once

class frmMain;

// The seven buttons down the left edge of the main window.
class LeftToolbar {
public:
    static void build(frmMain &form);
};
