#include "clipboardcommands.h"

#include "clickwiring.h"
#include "editortargets.h"
#include "frmmain.h"
#include "keystrokes.h"
#include "richtextbox.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>

namespace {

constexpr int kLeftButton = 1;

// Only ahead of a copy that puts something there: with nothing selected the editor copies nothing,
// and an accidental Copy must not destroy what the user meant to paste.
void emptyClipboardFor(const RichTextBox &editor)
{
    if (editor.textCursor().hasSelection())
        QGuiApplication::clipboard()->clear();
}

} // namespace

ClipboardCommands::ClipboardCommands(frmMain &form, ShownDocument &document)
    : QObject(&form)
    , m_form(form)
    , m_document(document)
{
    attachHandlers();
    connect(form.txtContent, &RichTextBox::KeyPress, this, [this](int &key) { txtContent_KeyPress(key); });
    connect(
        form.txtMyContent, &RichTextBox::KeyPress, this, [this](int &key) { txtMyContent_KeyPress(key); });
    // Typing is not the only change: a command, a paste by any path or a drop changes the document
    // too, and the close-down must ask about it all the same.
    for (RichTextBox *editor : { form.txtContent, form.txtMyContent })
        connect(editor, &RichTextBox::Edited, this, [this] { m_document.setDocumentSaved(false); });
    connect(form.txtContent, &RichTextBox::MouseDown, this,
        [this](int button, int shift, int x, int y) { txtContent_MouseDown(button, shift, x, y); });
    connect(form.txtMyContent, &RichTextBox::MouseDown, this,
        [this](int button, int shift, int x, int y) { txtMyContent_MouseDown(button, shift, x, y); });
}

void ClipboardCommands::attachHandlers()
{
    wiring::connectClicks(this,
        {
            { m_form.editToolBar().btnCopy, &ClipboardCommands::btnCopy_Click },
            { m_form.menus().mnuCopy, &ClipboardCommands::mnuCopy_Click },
            { m_form.menus().mnuPopCopy, &ClipboardCommands::mnuCopy_Click },
            { m_form.editToolBar().btnCut, &ClipboardCommands::mnuCut_Click },
            { m_form.menus().mnuCut, &ClipboardCommands::mnuCut_Click },
            { m_form.menus().mnuPopCut, &ClipboardCommands::mnuCut_Click },
            { m_form.editToolBar().btnPaste, &ClipboardCommands::mnuPaste_Click },
            { m_form.menus().mnuPaste, &ClipboardCommands::mnuPaste_Click },
            { m_form.menus().mnuPopPaste, &ClipboardCommands::mnuPaste_Click },
            { m_form.menus().mnuSelectAll, &ClipboardCommands::mnuSelectAll_Click },
            { m_form.menus().mnuPopSelectAll, &ClipboardCommands::mnuSelectAll_Click },
            { m_form.menus().mnuPopDelete, &ClipboardCommands::mnuPopDelete_Click },
        });
}

// An editor that cannot take the focus (hidden) leaves the keystroke to the control that has it.
void ClipboardCommands::sendToEditor(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    editing::editorForTab(m_form)->setFocus();
    keystrokes::send(&m_form, key, modifiers);
}

// Copying changes nothing, so the toolbar's Copy puts the flag back once the editor has handled
// the key press that cleared it.
void ClipboardCommands::btnCopy_Click()
{
    const bool saved = m_document.DocumentSaved();
    emptyClipboardFor(*editing::editorForTab(m_form));
    sendToEditor(Qt::Key_C, Qt::ControlModifier);
    QMetaObject::invokeMethod(
        this, [this, saved] { m_document.setDocumentSaved(saved); }, Qt::QueuedConnection);
}

void ClipboardCommands::mnuCopy_Click()
{
    emptyClipboardFor(*editing::editorForTab(m_form));
    sendToEditor(Qt::Key_C, Qt::ControlModifier);
}

void ClipboardCommands::mnuCut_Click()
{
    emptyClipboardFor(*editing::editorForTab(m_form));
    sendToEditor(Qt::Key_X, Qt::ControlModifier);
}

void ClipboardCommands::mnuPaste_Click()
{
    sendToEditor(Qt::Key_V, Qt::ControlModifier);
}

void ClipboardCommands::mnuSelectAll_Click()
{
    sendToEditor(Qt::Key_A, Qt::ControlModifier);
}

void ClipboardCommands::mnuPopDelete_Click()
{
    sendToEditor(Qt::Key_Delete, Qt::NoModifier);
}

void ClipboardCommands::txtContent_KeyPress(int &)
{
    m_document.setDocumentSaved(false);
}

void ClipboardCommands::txtMyContent_KeyPress(int &)
{
    m_document.setDocumentSaved(false);
}

void ClipboardCommands::txtContent_MouseDown(int button, int, int, int)
{
    showPopUp(button);
}

void ClipboardCommands::txtMyContent_MouseDown(int button, int, int, int)
{
    showPopUp(button);
}

void ClipboardCommands::showPopUp(int button)
{
    if (button > kLeftButton)
        m_form.mnuPopUp->popup(QCursor::pos());
}
