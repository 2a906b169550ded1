#include "documentfiles.h"

#include "clickwiring.h"
#include "dialogseam.h"
#include "documentpage.h"
#include "editortargets.h"
#include "frmmain.h"
#include "keystrokes.h"
#include "pagesetupcommands.h"
#include "richtextbox.h"
#include "rtfreader.h"
#include "savefailure.h"
#include "textdecoding.h"
#include "wordprocessor.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QTabWidget>
#include <QTextDocument>

namespace {

constexpr int kMyFormsTab = 5;
constexpr int kEditFormTab = 2;
const QString kProductTitle = QStringLiteral("Quillory PRO");

// A name that ends in a dot and three characters gets ".rtf" in their place; any other stays.
QString withRtfExtension(const QString &path)
{
    if (path.size() >= 4 && path.at(path.size() - 4) == u'.')
        return path.left(path.size() - 4) + QStringLiteral(".rtf");
    return path;
}

// A direct save writes rich text without asking, which is only right over a file that already holds
// rich text (or a .rtf name with no file left under it): an opened .txt or .doc gets a name
// through the dialog instead.
bool holdsRichText(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return path.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive);
    return file.open(QIODevice::ReadOnly) && rtf::looksLikeRtf(file.read(4096));
}

// Told once, when the file is opened: what the editor cannot show is gone from the next save.
void tellLeftOut(const QStringList &parts, const QString &title)
{
    if (parts.isEmpty())
        return;
    QString list = parts.first();
    for (qsizetype i = 1; i < parts.size(); ++i)
        list += (i + 1 == parts.size() ? QStringLiteral(" and ") : QStringLiteral(", ")) + parts[i];
    dialogs::msgBox(title + QStringLiteral(" has ") + list
            + QStringLiteral(
                " that cannot be shown here.   \nThey will not be kept when the document is saved.   "),
        dialogs::Exclamation, kProductTitle);
}

// Told when the file is opened, naming it, so that the user does not edit a cut-off document unaware.
void tellIncomplete(const QString &title)
{
    dialogs::msgBox(title
            + QStringLiteral(" is damaged; part of it may be missing.   \n"
                             "Saving the document over the file would lose what could not be read.   "),
        dialogs::Exclamation, kProductTitle);
}

// A file that was read incomplete is replaced only when the user says so knowing it.
bool mayReplaceIncomplete(const QString &path)
{
    return dialogs::msgBox(path
                   + QStringLiteral(" was damaged when it was opened; part of it may be missing here.   \n"
                                    "Saving replaces the file with only what is shown.   \n\n"
                                    "Do you want to replace it?   "),
               dialogs::Question, kProductTitle)
        == dialogs::Answer::Yes;
}

// LibreOffice reads a damaged Word file it cannot import as plain text, taking its bytes for UTF-16:
// hundreds of CJK characters that would replace the document shown.
bool isUnreadableConversion(const QByteArray &rtf)
{
    QTextDocument scratch;
    return rtf::read(rtf, scratch).ok && looksLikeDecodedBinary(scratch.toPlainText());
}

} // namespace

DocumentFiles::DocumentFiles(frmMain &main, ShownDocument &document)
    : QObject(&main)
    , m_main(main)
    , m_document(document)
{
    const MainMenus &menus = main.menus();
    wiring::connectClicks(this,
        {
            { menus.mnuNew, &DocumentFiles::mnuNew_Click },
            { menus.mnuOpen, &DocumentFiles::mnuOpen_Click },
            { main.myFormsTab().btnImport, &DocumentFiles::mnuOpen_Click },
            { menus.mnuSaveAsRTFFile, &DocumentFiles::mnuSaveAsRTFFile_Click },
            { menus.mnuPrintSetup, &DocumentFiles::mnuPrintSetup_Click },
            { menus.mnuPrinterSetupDrop, &DocumentFiles::mnuPrintSetup_Click },
        });
    connect(&main, &frmMain::SavetoDisk, this, &DocumentFiles::SavetoDisk);
    connect(&main, &frmMain::OpenDocumentFile, this, &DocumentFiles::openNamedFile);
    forgetPathOnOtherDocument();
}

RichTextBox *DocumentFiles::editor() const
{
    return editing::editorForTab(m_main);
}

bool DocumentFiles::onMyFormsTab() const
{
    return m_main.SSTab->currentIndex() == kMyFormsTab;
}

void DocumentFiles::forgetPathOnOtherDocument()
{
    // A direct save writes to DocumentPath without asking, so the path must not outlive the document
    // it belongs to: when the viewer's whole content is replaced (a library form, a search result,
    // a favorite) the path is forgotten and the next save asks for a name.
    RichTextBox *viewer = m_main.txtContent;
    m_characters = viewer->document()->characterCount();
    connect(viewer, &RichTextBox::ContentsChange, this, [this, viewer](int position, int removed, int added) {
        const int before = m_characters;
        m_characters = viewer->document()->characterCount();
        const bool formatOnly = removed == added && before == m_characters;
        if (!m_loading && position == 0 && removed > 1 && removed >= before - 1 && !formatOnly)
            m_document.setDocumentPath(QString());
    });
}

void DocumentFiles::mnuNew_Click()
{
    if (onMyFormsTab()) {
        emit m_main.StartNewMyForm();
        return;
    }
    m_main.SSTab->setCurrentIndex(kEditFormTab);
    m_main.txtContent->setText(QString());
    m_document.forgetFile();
    m_main.txtContent->setFocus();
}

void DocumentFiles::mnuOpen_Click()
{
    dialogs::CommonDialog &dialog = dialogs::commonDialog();
    const std::optional<QString> chosen = dialog.showOpen(
        { QStringLiteral("Open"), QStringLiteral("Supported Types|*.doc;*.rtf;*.txt"), false, {} });
    if (!chosen || chosen->isEmpty())
        return;
    open(*chosen);
}

void DocumentFiles::openNamedFile(const QString &path)
{
    if (path.isEmpty())
        return;
    // As if chosen in the Open dialog: a later dialog proposes it.
    dialogs::commonDialog().fileName = path;
    open(path);
}

void DocumentFiles::open(const QString &path)
{
    // A file that fails to open must not become the target of a later direct save.
    const QString previousPath = m_document.DocumentPath();
    const QString previousFileName = m_document.DocumentFileName();
    m_document.setDocumentPath(path);
    m_document.setDocumentFileName(path.toLower());
    const QString title = QFileInfo(path).fileName();
    const bool opened = m_document.DocumentFileName().endsWith(QLatin1String(".doc"))
        ? importDoc(m_document.DocumentPath(), title)
        : loadDirectly(m_document.DocumentPath(), title);
    if (!opened) {
        m_document.setDocumentPath(previousPath);
        m_document.setDocumentFileName(previousFileName);
        return;
    }
    const bool incomplete = editor()->Incomplete();
    m_incompletePath = incomplete ? m_document.DocumentPath() : QString();
    if (incomplete)
        tellIncomplete(title);
    tellLeftOut(editor()->LeftOut(), title);
    documentPathChosen(onMyFormsTab());
}

void DocumentFiles::documentPathChosen(bool forMyForms)
{
    m_myFormsPath = forMyForms ? m_document.DocumentPath() : QString();
}

bool DocumentFiles::loadDirectly(const QString &path, const QString &title)
{
    if (!onMyFormsTab())
        m_main.SSTab->setCurrentIndex(kEditFormTab);
    RichTextBox *target = editor();
    m_loading = true;
    const FileError error = target->LoadFile(path);
    m_loading = false;
    if (error != FileError::None) {
        dialogs::msgBox(openFailureText(error, title), dialogs::Critical, kProductTitle);
        return false;
    }
    target->setFocus();
    keystrokes::send(&m_main, Qt::Key_Home, Qt::ControlModifier);
    m_main.setWindowTitle(title);
    return true;
}

bool DocumentFiles::importDoc(const QString &path, const QString &title)
{
    const QString caption = m_main.windowTitle();
    m_main.setWindowTitle(QStringLiteral("Opening ") + title + QStringLiteral("..."));
    const std::unique_ptr<wordprocessor::Application> word
        = wordprocessor::create(wordprocessor::Need::DocFiles);
    m_main.setWindowTitle(QStringLiteral("Converting ") + title + QStringLiteral("..."));
    // Rich text the clipboard held before is never taken for the document: only a copy that
    // succeeded counts.
    const bool copied = word && word->openDocument(path) && word->selectAll() && word->copy();
    const QMimeData *clipboard = QGuiApplication::clipboard()->mimeData();
    const QByteArray rtf = copied && clipboard ? clipboard->data(QStringLiteral("text/rtf")) : QByteArray();
    const wordprocessor::Application::Failure failure
        = word ? word->lastFailure() : wordprocessor::Application::Failure();
    if (word) {
        word->closeDocument();
        word->quit();
    }
    if (!rtf.isEmpty() && isUnreadableConversion(rtf)) {
        dialogs::msgBox(QStringLiteral("An error occured while opening ") + title
                + QStringLiteral(
                    ".   \nThe file is damaged or is not a Word document: what could be read of it "
                    "is not text.   "),
            dialogs::Critical, QStringLiteral("Error"));
        m_main.setWindowTitle(caption);
        return false;
    }
    if (rtf.isEmpty()) {
        // A conversion the user stopped needs no message.
        const QString text
            = QStringLiteral("An error occured while opening ") + title + QStringLiteral(".   ");
        if (!word && wordprocessor::officeMissing(wordprocessor::Need::DocFiles))
            dialogs::msgBox(text + u'\n' + officeMissingLines(QStringLiteral("opens .doc files")),
                dialogs::Critical, QStringLiteral("Error"));
        else if (!failure.cancelled)
            dialogs::msgBox(withReport(text, failure.report), dialogs::Critical, QStringLiteral("Error"));
        m_main.setWindowTitle(caption);
        return false;
    }

    if (onMyFormsTab())
        emit m_main.StartNewMyForm();
    else
        m_main.SSTab->setCurrentIndex(kEditFormTab);
    RichTextBox *target = editor();
    // Named before it shows: a caption still saying "Converting" over the shown text looks stuck.
    m_main.setWindowTitle(title);
    m_loading = true;
    target->setTextRTF(rtf);
    m_loading = false;
    target->setFocus();
    keystrokes::send(&m_main, Qt::Key_Home, Qt::ControlModifier);
    return true;
}

DocumentFiles::Outcome DocumentFiles::write(RichTextBox *from, const QString &path, bool withDialog)
{
    const Outcome again = withDialog ? Outcome::ChooseAgain : Outcome::Stop;
    const bool overIncomplete = !m_incompletePath.isEmpty() && QFileInfo(path) == QFileInfo(m_incompletePath);
    if (overIncomplete && !mayReplaceIncomplete(path))
        return again;
    for (;;) {
        // The file says the paper the user prints on, as the word processors print it.
        const FileError error = documentpage::withPrintedPage(
            *from->document(), currentPageSettings(m_main), [&] { return from->SaveFile(path); });
        if (error == FileError::None) {
            if (overIncomplete)
                m_incompletePath.clear();
            return Outcome::Saved;
        }
        const SaveFailure failure = saveFailureFor(error);
        const dialogs::Answer answer = dialogs::msgBox(failure.text, failure.style, kProductTitle);
        switch (failure.then) {
        case SaveFailure::Then::Stop:
            return Outcome::Stop;
        case SaveFailure::Then::ChooseAgain:
            return again;
        case SaveFailure::Then::ChooseAgainOnYes:
            return answer == dialogs::Answer::Yes ? Outcome::ChooseAgain : Outcome::Stop;
        case SaveFailure::Then::RetryOnYes:
            if (answer == dialogs::Answer::Yes)
                continue;
            return again;
        }
    }
}

void DocumentFiles::saved(RichTextBox *from, const QString &path)
{
    from->setFocus();
    dialogs::msgBox(
        QStringLiteral("Form successfully saved as:   \n") + path, dialogs::Information, kProductTitle);
}

void DocumentFiles::mnuSaveAsRTFFile_Click()
{
    dialogs::CommonDialog &dialog = dialogs::commonDialog();
    RichTextBox *from = editor();
    const bool myForm = onMyFormsTab();
    for (;;) {
        const std::optional<QString> chosen = dialog.showSave(
            { QStringLiteral("Save As"), QStringLiteral("Legal Forms (*.rtf)|*.rtf;*.txt"), true, {} });
        if (!chosen || chosen->isEmpty())
            return;
        const QString path = withRtfExtension(*chosen);
        // A name the user declined must not become the target of a later direct save.
        if (!mayReplaceRenamed(*chosen, path, QStringLiteral("Save As")))
            continue;
        m_document.setDocumentPath(path);
        m_document.setDocumentFileName(dialog.fileTitle());

        const Outcome outcome = write(from, path, true);
        if (outcome == Outcome::ChooseAgain)
            continue;
        if (outcome == Outcome::Stop)
            return;
        saved(from, path);
        if (myForm)
            m_document.setDocumentPath(QString());
        else
            m_myFormsPath.clear();
        m_main.menus().mnuSave->setEnabled(false);
        m_document.setDocumentSaved(false);
        return;
    }
}

void DocumentFiles::SavetoDisk()
{
    QAction *save = m_main.menus().mnuSave;
    if (onMyFormsTab()) {
        mnuSaveAsRTFFile_Click();
        if (save)
            save->setEnabled(false);
        m_main.txtMyContent->setFocus();
        return;
    }
    if (m_document.DocumentPath().isEmpty() || m_document.DocumentPath() == m_myFormsPath
        || !holdsRichText(m_document.DocumentPath())) {
        mnuSaveAsRTFFile_Click();
        return;
    }
    const QString path = m_document.DocumentPath();
    switch (write(m_main.txtContent, path, false)) {
    case Outcome::Saved:
        saved(m_main.txtContent, path);
        if (save)
            save->setEnabled(false);
        break;
    case Outcome::ChooseAgain:
        // The file is held by another application and the user chose to save under another name.
        mnuSaveAsRTFFile_Click();
        break;
    case Outcome::Stop:
        break;
    }
}

void DocumentFiles::mnuPrintSetup_Click()
{
    if (dialogs::commonDialog().showPrinter())
        QCoreApplication::processEvents();
}
