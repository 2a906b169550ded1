#include "wordcommands.h"

#include "clickwiring.h"
#include "dialogseam.h"
#include "formsdatabase.h"
#include "frmmain.h"
#include "inputblocker.h"
#include "keystrokes.h"
#include "lefttoolbarcontrols.h"
#include "mainmenus.h"
#include "mybutton.h"
#include "richtextbox.h"
#include "savefailure.h"
#include "wordautomation.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QMimeData>
#include <QTimer>

using wordprocessor::Need;

namespace {

// How often the preview's wait asks whether the preview is still shown.
constexpr int kPreviewPollMs = 100;

const QString kTwoLines = QStringLiteral("\n\n");

// Every standard clause's text, as the clause tables hold it.
QStringList standardClauseTexts(const FormsDatabase &database)
{
    QStringList texts;
    for (Recordset rows = database.query(u"SELECT Content FROM Jurat UNION ALL SELECT Content FROM Caption "
                                         u"UNION ALL SELECT Content FROM Verification");
         !rows.eof(); rows.moveNext())
        texts << rows.text(u"Content");
    return texts;
}

} // namespace

WordCommands::WordCommands(
    WordAutomation &automation, QWidget &window, const LeftToolBarControls &toolbar, const MainMenus &menus)
    : QObject(&automation)
    , m_word(automation)
    , m_window(window)
    , m_toolbar(toolbar)
{
    wiring::connectClicks(this,
        {
            { toolbar.btnEditMSWord, &WordCommands::btnEditMSWord_Click },
            { toolbar.btnPrint, &WordCommands::btnPrint_Click },
            { menus.mnuPrint, &WordCommands::mnuPrint_Click },
            { menus.mnuPrintPreview, &WordCommands::mnuPrintPreview_Click },
            { menus.mnuPrintPreviewDrop, &WordCommands::mnuPrintPreviewDrop_Click },
            { toolbar.btnSpellCheck, &WordCommands::btnSpellCheck_Click },
        });
}

void WordCommands::btnEditMSWord_Click()
{
    const auto failed = [this](const wordprocessor::Application::Failure &failure) {
        m_word.closeUnderHourglass();
        m_word.restoreCaption();
        // Stopped by the user, who needs no message about it.
        if (failure.cancelled)
            return;
        const QString advice = wordprocessor::officeMissing(Need::Editing)
            ? officeMissingLines(QStringLiteral("edits forms in LibreOffice Writer"))
            : QStringLiteral("If this problem persists, please restart this Program!   ");
        dialogs::msgBox(
            withReport(QStringLiteral("An error occurred while exporting the form to LibreOffice Writer.   ")
                    + kTwoLines + advice,
                failure.report),
            dialogs::Critical, QStringLiteral("LibreOffice Writer Error!"));
    };
    if (!m_word.start(QStringLiteral("Exporting Form to LibreOffice Writer..."), Need::Editing)) {
        failed({});
        return;
    }
    auto &app = *m_word.WordApp;
    app.addDocument();
    m_word.CopyFormToClipboard();
    m_word.BuildWordDocument();
    m_word.ApplyPageSetup();
    // Handing the document over starts the word processor; one that fails to start is a failure
    // to start the instance, not a step to skip.
    if (!app.setVisible(true)) {
        failed(app.lastFailure());
        return;
    }
    m_word.setHourglass(false);
    app.activate();
    m_word.restoreCaption();
    // The document is the user's now: the instance goes on without the program.
    m_word.WordApp.reset();
}

void WordCommands::btnPrint_Click()
{
    m_toolbar.btnPrint->setEnabled(false);
    if (!m_word.start(QStringLiteral("Opening Print Options..."), Need::Printing)) {
        m_word.closeUnderHourglass();
        m_toolbar.btnPrint->setEnabled(true);
        m_word.restoreCaption();
        emit PrintDocument();
        return;
    }
    auto &app = *m_word.WordApp;
    app.setVisible(false);
    app.addDocument();
    m_word.CopyFormToClipboard();
    m_word.BuildWordDocument();
    m_word.ApplyPageSetup();
    m_word.setHourglass(false);
    app.showPrintDialog();
    app.setVisible(false);
    m_toolbar.btnPrint->setEnabled(true);
    m_word.closeUnderHourglass();
    m_word.restoreCaption();
    m_word.focusEditor();
}

void WordCommands::mnuPrintPreview_Click()
{
    m_word.setHourglass(true);
    m_word.showProgress(QStringLiteral("Opening Print Preview..."));
    m_word.CopyFormToClipboard();
    if (!m_word.createWordApp(Need::Printing)) {
        m_word.restoreCaption();
        m_word.CloseWordInstance();
        m_word.setHourglass(false);
        dialogs::msgBox(QStringLiteral("An error occurred while opening Print Preview!   ") + kTwoLines
                + QStringLiteral("If the problem persists, please restart the Program.   "),
            dialogs::Critical, QStringLiteral("Print Preview Error!"));
        return;
    }
    auto &app = *m_word.WordApp;
    app.addDocument();
    m_word.BuildWordDocument();
    m_word.ApplyPageSetup();
    app.setVisible(true);
    m_word.setHourglass(false);
    app.activate();
    app.printPreview();
    app.fitFullPage();
    waitForPreviewEnd();
    if (m_word.WordApp)
        m_word.WordApp->setVisible(false);
    m_word.closeUnderHourglass();
    m_word.restoreCaption();
    m_word.focusEditor();
}

// The main window paints meanwhile but takes no input, so no other command can start; a read that
// fails (the preview's window is gone) ends the wait as well.
void WordCommands::waitForPreviewEnd()
{
    InputBlocker blocker(&m_window);
    while (m_word.WordApp && m_word.WordApp->inPrintPreview().value_or(false)) {
        QEventLoop loop;
        QTimer::singleShot(kPreviewPollMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

void WordCommands::btnSpellCheck_Click()
{
    m_toolbar.btnSpellCheck->setEnabled(false);
    if (!m_word.start(QStringLiteral("Opening Spelling & Grammar Checker..."), Need::Spelling)) {
        m_word.setHourglass(true);
        m_word.CloseWordInstance();
        m_word.restoreCaption();
        m_toolbar.btnSpellCheck->setEnabled(true);
        m_word.setHourglass(false);
        dialogs::msgBox(QStringLiteral("Error in starting the Grammar & Spell Check Engine!   ") + kTwoLines
                + QStringLiteral("If this problem persists, please restart the Program!   "),
            dialogs::Critical, QStringLiteral("Grammar/Spell Check Error!"));
        return;
    }
    auto &app = *m_word.WordApp;
    app.setVisible(false);
    app.addDocument();
    m_word.CopyFormToClipboard();
    app.paste();
    m_word.showProgress(QStringLiteral("Checking Spelling & Grammar..."));
    m_word.setHourglass(false);
    app.setCheckGrammarWithSpelling(true);
    app.setStandardTexts(standardClauseTexts(m_word.form().database()));
    app.checkGrammar();
    m_word.setHourglass(true);
    app.setVisible(false);
    app.selectAll();
    app.cut();

    // Whatever the check did, the document comes back; a failed cut leaves the editor's own text
    // on the clipboard, so the editor gets its document back unchanged.
    RichTextBox *editor = m_word.editor();
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    if (mime && mime->hasFormat(QStringLiteral("text/rtf")))
        editor->setTextRTF(mime->data(QStringLiteral("text/rtf")));
    editor->setFocus();
    keystrokes::send(&m_window, Qt::Key_Home, Qt::ControlModifier);

    m_word.CloseWordInstance();
    m_word.restoreCaption();
    m_word.setHourglass(false);
    m_toolbar.btnSpellCheck->setEnabled(true);
    dialogs::msgBox(QStringLiteral("Spell & Grammar Check completed!   "), dialogs::Information);
    m_word.focusEditor();
}
