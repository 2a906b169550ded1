#pragma once

#include <QObject>
#include <Qt>

class ShownDocument;
class frmMain;

// Cut, Copy, Paste, Select All and Delete, done by the editor of the tab itself on the keystroke
// it is sent; and the editors' key and mouse events: a typed character or any edit marks the
// document changed, the right or middle button opens the pop-up menu.
class ClipboardCommands : public QObject {
    Q_OBJECT
public:
    ClipboardCommands(frmMain &form, ShownDocument &document);

    void btnCopy_Click();
    void mnuCopy_Click();
    void mnuCut_Click();
    void mnuPaste_Click();
    void mnuSelectAll_Click();
    void mnuPopDelete_Click();
    void txtContent_KeyPress(int &keyAscii);
    void txtMyContent_KeyPress(int &keyAscii);
    void txtContent_MouseDown(int button, int shift, int x, int y);
    void txtMyContent_MouseDown(int button, int shift, int x, int y);

private:
    void attachHandlers();
    void sendToEditor(Qt::Key key, Qt::KeyboardModifiers modifiers);
    void showPopUp(int button);

    frmMain &m_form;
    ShownDocument &m_document;
};
