#pragma once

#include <QObject>

class MyButton;
class RichTextBox;
class ShownDocument;
class UndoHistory;
class frmMain;

// Each editor's own undo and redo: the change handlers that record snapshots and keep the undo
// and redo controls in step, the Undo and Redo commands, and the resets the My Forms code asks for
// by name ("ResetMyFormUndo" when a user form is loaded or started, "ClearMyFormUndo" after one is
// added or updated).
class UndoCommands : public QObject {
    Q_OBJECT
public:
    UndoCommands(frmMain &form, ShownDocument &document);

    void txtContent_Change();
    void txtMyContent_Change();
    void mnuUndo_Click();
    void mnuRedo_Click();
    void UpdateUndoMenus();
    // Position 1, no Redo step, slot 1 = txtMyContent's rich text; controls off.
    void ResetMyFormUndo();
    // Position 0, no Redo step; controls off.
    void ClearMyFormUndo();

private:
    struct Controls {
        RichTextBox *editor;
        UndoHistory *history;
        MyButton *undoButton;
        MyButton *redoButton;
        bool *typed; // this editor has unsaved changes
        bool *otherTyped;
    };
    void changedByUser(bool &typed);
    void attachHandlers();
    Controls forTab();
    Controls forContent();
    Controls forMyContent();
    void recordChange(const Controls &controls);
    void setUndoEnabled(const Controls &controls, bool enabled);
    void setRedoEnabled(const Controls &controls, bool enabled);
    void restore(const Controls &controls, const QByteArray &snapshot);
    void resetMyFormControls();

    frmMain &m_form;
    ShownDocument &m_document;
    // The empty-editor reset of txtMyContent changes it again; that change is not a second one.
    bool m_resettingMyContent = false;
    // Changes since the last save, per editor: DocumentSaved alone cannot tell which editor holds them.
    bool m_contentTyped = false;
    bool m_myContentTyped = false;
};
