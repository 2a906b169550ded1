#include "worddocsave.h"

#include "dialogseam.h"
#include "documentfiles.h"
#include "frmmain.h"
#include "richtextbox.h"
#include "savefailure.h"
#include "wordautomation.h"

#include <QAction>
#include <QTabWidget>

using dialogs::Answer;
namespace wp = wordprocessor;

namespace {

constexpr int kMyFormsTab = 5;
const QString kDialogTitle = QStringLiteral("Save Form as an MS Word® Document");

FileError fileErrorOf(int saveError)
{
    switch (saveError) {
    case wp::kFileInUse:
        return FileError::InUse;
    case wp::kPermissionDenied:
        return FileError::PermissionDenied;
    case wp::kDiskNotReady:
        return FileError::DeviceNotReady;
    case wp::kDiskFull:
        return FileError::DiskFull;
    default:
        return FileError::Other;
    }
}

} // namespace

WordDocSave::WordDocSave(WordAutomation &automation, ShownDocument &document)
    : QObject(&automation)
    , m_word(automation)
    , m_document(document)
{
    frmMain &form = automation.form();
    connect(&form, &frmMain::SaveAsMSDoc, this, &WordDocSave::SaveAsMSDoc);
    connect(form.menus().mnuSaveAsDocFile, &QAction::triggered, this, &WordDocSave::mnuSaveAsDocFile_Click);
}

QString WordDocSave::withDocExtension(const QString &path)
{
    if (path.size() >= 4 && path.at(path.size() - 4) == u'.')
        return path.left(path.size() - 4) + QStringLiteral(".doc");
    return path;
}

void WordDocSave::SaveAsMSDoc()
{
    Next next = Next::Dialog;
    while (next == Next::Dialog)
        next = saveOnce();
    if (next == Next::Ending)
        ending();
}

// One pass from the dialog to the save; what comes next is decided by the outcome.
WordDocSave::Next WordDocSave::saveOnce()
{
    frmMain &form = m_word.form();
    dialogs::CommonDialog &dialog = dialogs::commonDialog();
    // The name of the file last opened or saved, as a Word document: proposing an opened x.rtf under
    // the Word filter would have the user replace the original.
    const QString lastName = dialog.fileName;
    dialog.fileName = withDocExtension(lastName);
    const std::optional<QString> chosen
        = dialog.showSave({ kDialogTitle, QStringLiteral("Word Document (*.doc)|*.doc"), true, {} });
    if (!chosen || chosen->isEmpty()) {
        dialog.fileName = lastName;
        return Next::Ending;
    }
    const QString path = withDocExtension(*chosen);
    // A name the user declined must not become the target of a later direct save.
    if (!mayReplaceRenamed(*chosen, path, kDialogTitle))
        return Next::Dialog;
    m_document.setDocumentPath(path);
    m_document.setDocumentFileName(dialog.fileTitle());
    // Should the save fail, the path stays: on tab 5 it is the user form's, not the viewer's.
    if (auto *files = form.findChild<DocumentFiles *>(QString(), Qt::FindDirectChildrenOnly))
        files->documentPathChosen(form.SSTab->currentIndex() == kMyFormsTab);

    m_word.showProgress(QStringLiteral("Saving Form as ") + m_document.DocumentFileName());
    m_word.setHourglass(true);
    m_word.CopyFormToClipboard();
    if (!m_word.createWordApp(wp::Need::DocFiles)) {
        m_word.restoreCaption();
        const QString advice = wp::officeMissing(wp::Need::DocFiles)
            ? officeMissingLines(QStringLiteral("saves .doc files"))
            : QStringLiteral("If this problem persists, please restart the Program.   ");
        dialogs::msgBox(
            QStringLiteral("An error occurred trying to save the Form in MS Word® Format.   \n\n") + advice,
            dialogs::Critical, QStringLiteral("Error Opening File!"));
        m_word.CloseWordInstance();
        m_word.setHourglass(false);
        return Next::Done;
    }
    wp::Application &app = *m_word.WordApp;
    app.addDocument();
    m_word.BuildWordDocument();
    m_word.ApplyPageSetup();

    for (int error = app.saveAs(m_document.DocumentPath()); error != wp::kSaved;) {
        if (error == wp::kPermissionDenied
            && dialogs::msgBox(saveFailureFor(FileError::PermissionDenied).text, dialogs::Question)
                == Answer::Yes) {
            error = app.saveAs(m_document.DocumentPath());
            continue;
        }
        // A conversion the user stopped ends the save without a word; the old file is untouched.
        if (app.lastFailure().cancelled)
            return Next::Ending;
        const Next next = error == wp::kPermissionDenied ? Next::Dialog
                                                         : answerSaveError(error, app.lastFailure().report);
        // The failed attempt's instance goes before the dialog opens again.
        if (next == Next::Dialog)
            m_word.CloseWordInstance();
        return next;
    }

    m_word.CloseWordInstance();
    m_word.setHourglass(false);
    m_word.restoreCaption();
    dialogs::msgBox(QStringLiteral("Form successfully saved as:   \n") + m_document.DocumentFileName()
            + QStringLiteral("   "),
        dialogs::Information);
    if (form.SSTab->currentIndex() == kMyFormsTab) {
        form.txtMyContent->setFocus();
        m_document.setDocumentPath(QString());
    } else {
        form.txtContent->setFocus();
    }
    form.menus().mnuSave->setEnabled(false);
    m_document.setDocumentSaved(true);
    return Next::Done;
}

// The messages of the rich-text save, but for the one kind of failure only the word processor tells.
WordDocSave::Next WordDocSave::answerSaveError(int error, const QString &report)
{
    if (error == wp::kDiskNotWritable) {
        dialogs::msgBox(
            QStringLiteral("Disk is not writable!   \nPlease try another disk drive.   "), dialogs::Critical);
        return Next::Dialog;
    }
    const SaveFailure failure = saveFailureFor(fileErrorOf(error));
    const QString text
        = failure.then == SaveFailure::Then::Stop ? withReport(failure.text, report) : failure.text;
    const Answer answer = dialogs::msgBox(text, failure.style);
    switch (failure.then) {
    case SaveFailure::Then::ChooseAgain:
        return Next::Dialog;
    case SaveFailure::Then::ChooseAgainOnYes:
        return answer == Answer::Yes ? Next::Dialog : Next::Ending;
    default:
        return Next::Ending;
    }
}

// The save did not take place: everything back as it was, without a message.
void WordDocSave::ending()
{
    m_word.restoreCaption();
    m_word.CloseWordInstance();
    m_word.setHourglass(false);
}
