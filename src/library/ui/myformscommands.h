#pragma once

#include "myformsrules.h"
#include "myformstabcontrols.h"

#include <QObject>

class MyFormsPanel;
class ShownDocument;
class frmMain;

// The buttons of the My Forms tab that change the collection (New, Add, Update, Delete, Cancel) and
// "Add to My Forms", which stores the active document as a user form.
class MyFormsCommands : public QObject {
    Q_OBJECT
public:
    // Attaches the buttons' events, "AddtoMyForms" and "mnuAddToMyForms_Click" to the window.
    MyFormsCommands(frmMain &form, MyFormsPanel &panel, ShownDocument &document);

    void btnNew_Click();
    void StartNewMyForm();
    void btnAddNew_Click();
    // True when the form was stored.
    bool InsertNewMyForm();
    void btnUpdate_Click();
    void btnCancelNew_Click();
    void btnDelete_Click();
    void AddtoMyForms();
    void mnuAddToMyForms_Click();

private:
    // Shows the message of a failed check and puts the focus where the user mends it.
    bool passes(const myforms::CheckResult &result);

    frmMain &m_form;
    MyFormsTabControls m_tab;
    MyFormsPanel &m_panel;
    ShownDocument &m_document;
};
