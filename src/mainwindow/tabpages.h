#pragma once

class frmMain;

// The six pages of the tab control and the controls that stand on them.
class TabPages {
public:
    static void build(frmMain &form);

private:
    static void buildExplorer(frmMain &form);
    static void buildSearch(frmMain &form);
    static void buildFavoritesAndHistory(frmMain &form);
    static void buildMyForms(frmMain &form);
};
