#pragma once

class MyButton;
class QGroupBox;
class QLineEdit;
class SortedComboBox;
class SortedListBox;

// The controls of the My Forms tab, handed to the My Forms code so that it sees only what it works
// on; the main window owns and creates them.
struct MyFormsTabControls {
    QGroupBox *frmSubCategory = nullptr;
    SortedListBox *lstMySubCategory = nullptr;
    QGroupBox *fmeMyTitle = nullptr;
    SortedListBox *lstMyTitle = nullptr;
    QGroupBox *Frame6 = nullptr;
    QLineEdit *txtMyTitle = nullptr;
    QGroupBox *Frame5 = nullptr;
    SortedComboBox *cboMySubCategory = nullptr;
    QGroupBox *fmeImport = nullptr;
    MyButton *btnImport = nullptr;
    MyButton *btnNew = nullptr;
    MyButton *btnEdit = nullptr;
    MyButton *btnAddNew = nullptr;
    MyButton *btnUpdate = nullptr;
    MyButton *btnDelete = nullptr;
    MyButton *btnCancelNew = nullptr;
};
