#include "undocommands.h"

#include "clickwiring.h"
#include "editortargets.h"
#include "fontboxes.h"
#include "frmmain.h"
#include "mybutton.h"
#include "richtextbox.h"
#include "sortedlists.h"

#include <QAction>
#include <QComboBox>
#include <QTabWidget>

namespace {

const QString kMyFormFontName = QStringLiteral("Times New Roman");
constexpr double kMyFormFontSize = 12;

} // namespace

UndoCommands::UndoCommands(frmMain &form, ShownDocument &document)
    : QObject(&form)
    , m_form(form)
    , m_document(document)
{
    attachHandlers();
    connect(form.txtContent, &RichTextBox::Change, this, [this] { txtContent_Change(); });
    connect(form.txtMyContent, &RichTextBox::Change, this, [this] { txtMyContent_Change(); });
    // Connected before the handlers that clear DocumentSaved on a key press or an edit (see the
    // editor subsystem), so that the first one after a save still sees the flag set.
    connect(form.txtContent, &RichTextBox::KeyPress, this, [this](int &) { changedByUser(m_contentTyped); });
    connect(
        form.txtMyContent, &RichTextBox::KeyPress, this, [this](int &) { changedByUser(m_myContentTyped); });
    connect(form.txtContent, &RichTextBox::Edited, this, [this] { changedByUser(m_contentTyped); });
    connect(form.txtMyContent, &RichTextBox::Edited, this, [this] { changedByUser(m_myContentTyped); });
}

void UndoCommands::changedByUser(bool &typed)
{
    // The first change since a save: what either editor held before is saved.
    if (m_document.DocumentSaved())
        m_contentTyped = m_myContentTyped = false;
    typed = true;
}

void UndoCommands::attachHandlers()
{
    // The buttons of either editor lead to the same commands, which pick the history by the tab.
    wiring::connectClicks(this,
        {
            { m_form.menus().mnuUndo, &UndoCommands::mnuUndo_Click },
            { m_form.editToolBar().btnUndo, &UndoCommands::mnuUndo_Click },
            { m_form.editToolBar().btnMyUndo, &UndoCommands::mnuUndo_Click },
            { m_form.menus().mnuPopUndo, &UndoCommands::mnuUndo_Click },
            { m_form.menus().mnuRedo, &UndoCommands::mnuRedo_Click },
            { m_form.editToolBar().btnRedo, &UndoCommands::mnuRedo_Click },
            { m_form.editToolBar().btnMyRedo, &UndoCommands::mnuRedo_Click },
            { m_form.menus().mnuPopRedo, &UndoCommands::mnuRedo_Click },
        });
    connect(&m_form, &frmMain::UpdateUndoMenus, this, &UndoCommands::UpdateUndoMenus);
    connect(&m_form, &frmMain::ResetMyFormUndo, this, &UndoCommands::ResetMyFormUndo);
    connect(&m_form, &frmMain::ClearMyFormUndo, this, &UndoCommands::ClearMyFormUndo);
}

UndoCommands::Controls UndoCommands::forContent()
{
    return { m_form.txtContent, &m_document.EditUndo, m_form.editToolBar().btnUndo,
        m_form.editToolBar().btnRedo, &m_contentTyped, &m_myContentTyped };
}

UndoCommands::Controls UndoCommands::forMyContent()
{
    return { m_form.txtMyContent, &m_document.MyFormUndo, m_form.editToolBar().btnMyUndo,
        m_form.editToolBar().btnMyRedo, &m_myContentTyped, &m_contentTyped };
}

UndoCommands::Controls UndoCommands::forTab()
{
    return editing::EditorForTab(m_form.SSTab->currentIndex()) == editing::EditorChoice::MyContent
        ? forMyContent()
        : forContent();
}

void UndoCommands::setUndoEnabled(const Controls &controls, bool enabled)
{
    controls.undoButton->setEnabled(enabled);
    m_form.menus().mnuUndo->setEnabled(enabled);
    m_form.menus().mnuPopUndo->setEnabled(enabled);
}

void UndoCommands::setRedoEnabled(const Controls &controls, bool enabled)
{
    controls.redoButton->setEnabled(enabled);
    m_form.menus().mnuRedo->setEnabled(enabled);
    m_form.menus().mnuPopRedo->setEnabled(enabled);
}

void UndoCommands::recordChange(const Controls &controls)
{
    controls.history->record(controls.editor->TextRTF());
    setRedoEnabled(controls, controls.history->canRedo());
    setUndoEnabled(controls, controls.history->canUndo());
}

void UndoCommands::txtContent_Change()
{
    const bool hasText = !m_form.txtContent->Text().isEmpty();
    m_form.menus().mnuNew->setEnabled(hasText);
    m_form.menus().mnuSave->setEnabled(hasText);
    recordChange(forContent());
}

void UndoCommands::txtMyContent_Change()
{
    if (m_resettingMyContent)
        return;
    RichTextBox &editor = *m_form.txtMyContent;
    if (editor.Text().isEmpty()) {
        m_resettingMyContent = true;
        editor.setTextRTF(QByteArray());
        editor.setSelFontName(kMyFormFontName);
        editor.setSelFontSize(kMyFormFontSize);
        m_resettingMyContent = false;
        editing::showInFontBox(*m_form.editToolBar().cboFonts, kMyFormFontName);
        editing::showInFontBox(*m_form.editToolBar().cboFontSize, QString::number(kMyFormFontSize));
    }
    recordChange(forMyContent());
}

// A step back or forward changes the document as much as typing does; only the step back to the
// document as loaded clears the flag again (Undo, below).
void UndoCommands::restore(const Controls &controls, const QByteArray &snapshot)
{
    // The change this causes sets the controls and records nothing.
    controls.history->Restoring = true;
    controls.editor->setTextRTF(snapshot);
    controls.history->Restoring = false;
    changedByUser(*controls.typed);
    m_document.setDocumentSaved(false);
}

void UndoCommands::mnuUndo_Click()
{
    const Controls controls = forTab();
    if (const std::optional<QByteArray> snapshot = controls.history->stepBack())
        restore(controls, *snapshot);
    else
        setUndoEnabled(controls, false);
    // Back at the document as it was loaded: nothing of this editor to confirm at exit, and
    // nothing at all unless the other editor holds typing.
    if (controls.history->atDocumentAsLoaded()) {
        *controls.typed = false;
        if (!*controls.otherTyped)
            m_document.setDocumentSaved(true);
    }
}

void UndoCommands::mnuRedo_Click()
{
    const Controls controls = forTab();
    if (const std::optional<QByteArray> snapshot = controls.history->stepForward())
        restore(controls, *snapshot);
    else
        setRedoEnabled(controls, false);
}

// On the other tabs the menu items keep what the last change or switch gave them.
void UndoCommands::UpdateUndoMenus()
{
    const int tab = m_form.SSTab->currentIndex();
    if (editing::FormattingEditor(tab) == editing::EditorChoice::None)
        return;
    const Controls controls = forTab();
    const bool undo = controls.undoButton->isEnabledTo(&m_form);
    const bool redo = controls.redoButton->isEnabledTo(&m_form);
    m_form.menus().mnuUndo->setEnabled(undo);
    m_form.menus().mnuPopUndo->setEnabled(undo);
    m_form.menus().mnuRedo->setEnabled(redo);
    m_form.menus().mnuPopRedo->setEnabled(redo);
}

void UndoCommands::resetMyFormControls()
{
    const Controls controls = forMyContent();
    setUndoEnabled(controls, false);
    setRedoEnabled(controls, false);
}

void UndoCommands::ResetMyFormUndo()
{
    m_myContentTyped = false;
    m_document.MyFormUndo.resetTo(m_form.txtMyContent->TextRTF());
    resetMyFormControls();
}

void UndoCommands::ClearMyFormUndo()
{
    m_myContentTyped = false;
    m_document.MyFormUndo.forgetPosition();
    resetMyFormControls();
}
