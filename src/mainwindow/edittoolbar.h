#pragma once

class frmMain;

// The editing toolbar frame: font, formatting, alignment, indent, clipboard and undo controls. It lies
// over the tab control and is shown only on the Edit Form and My Forms tabs.
class EditToolBar {
public:
    static void build(frmMain &form);
};
