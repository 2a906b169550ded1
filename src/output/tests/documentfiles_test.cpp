#include "officeconverter.h"
#include "outputfixture.h"
#include "pagesetupcommands.h"
#include "smalldisk.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>

namespace {

class DocumentFilesTest : public OutputTest {
protected:
    QString file(const char *name) const { return folder.filePath(QString::fromLatin1(name)); }

    static void write(const QString &path, const QByteArray &data)
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(data);
    }

    static QByteArray read(const QString &path)
    {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    QString lastBox() const { return fake.boxes().isEmpty() ? QString() : fake.boxes().last().text; }
    bool saveEnabled() const { return menu(&MainMenus::mnuSave)->isEnabled(); }
};

TEST_F(DocumentFilesTest, CancelledDialogsChangeNothing)
{
    window->txtContent->setText(QStringLiteral("kept"));
    window->document().setDocumentPath(QStringLiteral("/tmp/earlier.rtf"));
    for (const WindowControl &command : std::initializer_list<WindowControl> { &MainMenus::mnuOpen,
             &MyFormsTabControls::btnImport, &MainMenus::mnuSaveAsRTFFile, &MainMenus::mnuPrintSetup })
        click(command);
    EXPECT_TRUE(fake.boxes().isEmpty());
    EXPECT_EQ(fake.fileDialogs().size(), 3);
    EXPECT_EQ(fake.printerDialogs(), 1);
    EXPECT_EQ(window->txtContent->Text(), "kept");
    EXPECT_EQ(window->document().DocumentPath(), "/tmp/earlier.rtf");
    EXPECT_TRUE(window->document().DocumentSaved());
}

TEST_F(DocumentFilesTest, OpenLoadsIntoTheEditorOfTheTab)
{
    write(file("Lease.RTF"), rtfOf(QStringLiteral("Contract of lease")));
    write(file("notes.txt"), "plain notes");
    const struct {
        int tab;
        const char *name;
        int shownTab;
        RichTextBox *frmMain::*editor;
        const char *text;
    } cases[] = {
        { 3, "Lease.RTF", 2, &frmMain::txtContent, "Contract of lease" },
        { 5, "notes.txt", 5, &frmMain::txtMyContent, "plain notes" },
    };
    for (const auto &c : cases) {
        showTab(c.tab);
        (window.get()->*c.editor)->setText(QStringLiteral("before"));
        fake.pickFile(file(c.name));
        click(&MainMenus::mnuOpen);
        settle();
        RichTextBox *editor = window.get()->*c.editor;
        EXPECT_EQ(window->SSTab->currentIndex(), c.shownTab) << c.name;
        EXPECT_EQ(editor->Text().trimmed(), c.text) << c.name;
        EXPECT_EQ(editor->SelStart(), 0) << c.name;
        EXPECT_EQ(window->windowTitle(), c.name);
        EXPECT_EQ(window->document().DocumentPath(), file(c.name));
        EXPECT_EQ(window->document().DocumentFileName(), file(c.name).toLower());
    }
    EXPECT_TRUE(called.isEmpty()); // a direct load does not start a new user form
    EXPECT_TRUE(fake.boxes().isEmpty());
}

// Whatever follows the document learns of an open, a save under a new name and File > New through
// the document object's signals, each with the state the window shows.
TEST_F(DocumentFilesTest, OpenSaveAndNewAreAnnouncedByTheDocument)
{
    write(file("Deed.rtf"), rtfOf(QStringLiteral("Deed of sale")));
    ShownDocument &document = window->document();
    QStringList paths;
    QObject::connect(&document, &ShownDocument::DocumentPathChanged, window.get(),
        [&paths](const QString &path) { paths.append(path); });
    QSignalSpy fileNames(&document, &ShownDocument::DocumentFileNameChanged);
    QSignalSpy saved(&document, &ShownDocument::DocumentSavedChanged);
    showTab(2);

    fake.pickFile(file("Deed.rtf"));
    click(&MainMenus::mnuOpen);
    settle();
    ASSERT_EQ(paths, QStringList { file("Deed.rtf") });
    EXPECT_EQ(fileNames.last().at(0).toString(), file("Deed.rtf").toLower());
    EXPECT_EQ(window->windowTitle(), "Deed.rtf");

    fake.pickFile(file("copy.rtf"));
    click(&MainMenus::mnuSaveAsRTFFile);
    EXPECT_EQ(paths.last(), file("copy.rtf"));
    EXPECT_EQ(fileNames.last().at(0).toString(), document.DocumentFileName());
    ASSERT_EQ(saved.count(), 1);
    EXPECT_FALSE(saved.last().at(0).toBool());

    click(&MainMenus::mnuNew);
    EXPECT_TRUE(paths.last().isEmpty());
    EXPECT_TRUE(fileNames.last().at(0).toString().isEmpty());
}

// Parts the editor cannot show are named once, when the file is opened, and not again on saving.
TEST_F(DocumentFilesTest, OpenTellsOnceWhatWillNotBeKept)
{
    write(file("memo.rtf"),
        "{\\rtf1{\\header Firm letterhead}{\\footer Page}Body{\\*\\annotation check}"
        "{\\shp{\\*\\shpinst box}}{\\footnote See note.}\\par}");
    write(file("plain.rtf"), "{\\rtf1 Body{\\footnote kept in brackets}\\par}");
    showTab(2);
    fake.pickFile(file("memo.rtf"));
    click(&MainMenus::mnuOpen);
    settle();
    ASSERT_EQ(fake.boxes().size(), 1);
    EXPECT_EQ(fake.boxes().last().text,
        "memo.rtf has comments and drawings that cannot be shown here.   \n"
        "They will not be kept when the document is saved.   ");
    EXPECT_EQ(fake.boxes().last().style, 48);
    EXPECT_EQ(fake.boxes().last().title, "Quillory PRO");
    EXPECT_EQ(window->txtContent->Text().trimmed(), "Body[See note.]");
    // Headers, footers and notes are not shown as such but go out again with the document.
    const QByteArray saved = window->txtContent->TextRTF();
    EXPECT_TRUE(saved.contains("{\\header") && saved.contains("Firm letterhead")) << saved.constData();
    EXPECT_TRUE(saved.contains("{\\footnote")) << saved.constData();

    fake.pickFile(file("plain.rtf"));
    click(&MainMenus::mnuOpen);
    settle();
    EXPECT_EQ(fake.boxes().size(), 1);
    EXPECT_EQ(window->txtContent->Text().trimmed(), "Body[kept in brackets]");
}

// A file cut short (a copy that stopped, a mail attachment broken off) or nested past what the
// reader follows opens with what could be read, says so naming the file, and is written over only
// when the user agrees knowing it; other readers may still read the rest of the original.
TEST_F(DocumentFilesTest, DamagedFileIsNamedOnOpenAndReplacedOnlyWhenConfirmed)
{
    const QByteArray whole = rtfOf(QStringLiteral("Contract of lease between the parties"));
    const QByteArray deep = "{\\rtf1 Kept" + QByteArray(10010, '{') + "lost" + QByteArray(10010, '}') + "}";
    const struct {
        const char *name;
        QByteArray content;
    } cases[] = {
        { "cut.rtf", whole.left(whole.indexOf("parties")) },
        { "deep.rtf", deep },
    };
    showTab(2);
    for (const auto &c : cases) {
        write(file(c.name), c.content);
        fake.pickFile(file(c.name));
        click(&MainMenus::mnuOpen);
        settle();
        ASSERT_FALSE(fake.boxes().isEmpty()) << c.name;
        EXPECT_EQ(lastBox(),
            QString::fromLatin1(c.name)
                + " is damaged; part of it may be missing.   \n"
                  "Saving the document over the file would lose what could not be read.   ");
        EXPECT_EQ(fake.boxes().last().style, 48);
        EXPECT_FALSE(window->txtContent->Text().trimmed().isEmpty()) << c.name;

        const QString question = file(c.name)
            + " was damaged when it was opened; part of it may be missing here.   \n"
              "Saving replaces the file with only what is shown.   \n\nDo you want to replace it?   ";
        // No, on a direct save and on Save As to the same name, leaves the file as it was.
        fake.answerNext(dialogs::Answer::No);
        emit window->SavetoDisk();
        EXPECT_EQ(lastBox(), question);
        EXPECT_EQ(fake.boxes().last().style, 36);
        fake.pickFile(file(c.name));
        fake.answerNext(dialogs::Answer::No);
        fake.cancelFile();
        click(&MainMenus::mnuSaveAsRTFFile);
        EXPECT_EQ(lastBox(), question);
        EXPECT_EQ(read(file(c.name)), c.content) << c.name;

        // Yes writes what is shown, and the saved file is whole: the next save asks nothing.
        fake.answerNext(dialogs::Answer::Yes);
        emit window->SavetoDisk();
        EXPECT_EQ(lastBox(), "Form successfully saved as:   \n" + file(c.name));
        EXPECT_NE(read(file(c.name)), c.content);
        const qsizetype shown = fake.boxes().size();
        emit window->SavetoDisk();
        EXPECT_EQ(fake.boxes().size(), shown + 1);
        EXPECT_EQ(lastBox(), "Form successfully saved as:   \n" + file(c.name));
    }
    // A whole file opened afterwards asks nothing more.
    write(file("whole.rtf"), whole);
    const qsizetype before = fake.boxes().size();
    fake.pickFile(file("whole.rtf"));
    click(&MainMenus::mnuOpen);
    settle();
    EXPECT_EQ(fake.boxes().size(), before);
}

TEST_F(DocumentFilesTest, FailedOpenSaysWhyAndKeepsDocumentAndPath)
{
    const char binary[] = "\x00\x01\x02\xff\xfe PK\x03\x04";
    write(file("binary.rtf"), QByteArray(binary, sizeof binary - 1));
    write(file("Lease.DOC"), "not really");
    const struct {
        const char *name;
        QString message;
        int style;
        QString title;
    } cases[] = {
        { "binary.rtf", "Unable to open binary.rtf.   \nThe file is not a document.   ", 16, "Quillory PRO" },
        { "gone.rtf", "Unable to open gone.rtf.   \nThe file no longer exists.   ", 16, "Quillory PRO" },
        { "Lease.DOC", "An error occured while opening Lease.DOC.   ", 16, "Error" },
    };
    showTab(2);
    window->txtContent->setText(QStringLiteral("my unsaved work"));
    window->document().setDocumentPath(file("work.rtf"));
    window->setWindowTitle(QStringLiteral("Quillory"));
    word.available = false;
    for (const auto &c : cases) {
        fake.pickFile(file(c.name));
        click(&MainMenus::mnuOpen);
        ASSERT_FALSE(fake.boxes().isEmpty());
        EXPECT_EQ(fake.boxes().last().text, c.message);
        EXPECT_EQ(fake.boxes().last().style, c.style);
        EXPECT_EQ(fake.boxes().last().title, c.title);
        EXPECT_EQ(window->txtContent->Text(), "my unsaved work") << c.name;
        EXPECT_EQ(window->document().DocumentPath(), file("work.rtf")) << c.name;
        EXPECT_EQ(window->windowTitle(), "Quillory") << c.name;
    }
}

TEST_F(DocumentFilesTest, DocFilesArriveThroughTheWordProcessor)
{
    write(file("Lease.DOC"), "a word-processor document");
    word.corrected = rtfOf(QStringLiteral("Imported lease"));
    const struct {
        int tab;
        int shownTab;
        RichTextBox *frmMain::*editor;
        QStringList called;
    } cases[] = {
        { 3, 2, &frmMain::txtContent, {} },
        { 5, 5, &frmMain::txtMyContent, { "StartNewMyForm" } },
    };
    for (const auto &c : cases) {
        called.clear();
        showTab(c.tab);
        fake.pickFile(file("Lease.DOC"));
        // The caption once the text is there; it said "Converting Lease.DOC..." for a while.
        QStringList captionsWithText;
        const QMetaObject::Connection shown
            = QObject::connect((window.get()->*c.editor), &QTextEdit::textChanged, [&] {
                  if (!(window.get()->*c.editor)->toPlainText().trimmed().isEmpty())
                      captionsWithText << window->windowTitle();
              });
        click(&MainMenus::mnuOpen);
        settle();
        QObject::disconnect(shown);
        EXPECT_EQ(window->SSTab->currentIndex(), c.shownTab);
        EXPECT_EQ((window.get()->*c.editor)->Text().trimmed(), "Imported lease");
        EXPECT_EQ(window->windowTitle(), "Lease.DOC");
        EXPECT_FALSE(captionsWithText.isEmpty());
        for (const QString &caption : captionsWithText)
            EXPECT_EQ(caption, "Lease.DOC");
        EXPECT_EQ(called, c.called);
        EXPECT_EQ(word.alive, 0);
    }
    EXPECT_EQ(word.count("quit"), 2);
    EXPECT_TRUE(fake.boxes().isEmpty());
}

// LibreOffice takes a Word file it cannot import for plain text in UTF-16, which shows as hundreds of
// CJK characters; the program refuses it as it refuses any file that is not a document.
TEST_F(DocumentFilesTest, DocThatLibreOfficeReadsAsGarbageIsRefusedWithLibreOffice)
{
    if (office::sofficePath().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QByteArray damaged("\xFF\xFE\x11\xE0\xA1\xB1\x1A\xE1", 8); // a Word file's signature, overwritten
    quint32 seed = 2026;
    while (damaged.size() < 9216) {
        seed = seed * 1103515245u + 12345u;
        damaged += char(seed >> 16);
    }
    write(file("damaged.doc"), damaged);
    wordprocessor::Factory *scripted = wordprocessor::install(nullptr);
    showTab(2);
    window->txtContent->setText(QStringLiteral("my unsaved work"));
    window->setWindowTitle(QStringLiteral("Quillory"));
    fake.pickFile(file("damaged.doc"));
    click(&MainMenus::mnuOpen);
    wordprocessor::install(scripted);

    ASSERT_EQ(fake.boxes().size(), 1);
    EXPECT_EQ(lastBox(),
        "An error occured while opening damaged.doc.   \n"
        "The file is damaged or is not a Word document: what could be read of it is not text.   ");
    EXPECT_EQ(fake.boxes().last().style, 16);
    EXPECT_EQ(window->txtContent->Text(), "my unsaved work");
    EXPECT_EQ(window->windowTitle(), "Quillory");
}

TEST_F(DocumentFilesTest, DocThatFailsToOpenIgnoresRichTextLeftOnTheClipboard)
{
    write(file("Lease.DOC"), "a word-processor document");
    auto *stale = new QMimeData;
    stale->setData(QStringLiteral("text/rtf"), rtfOf(QStringLiteral("copied earlier")));
    QGuiApplication::clipboard()->setMimeData(stale);
    word.failing << "openDocument";
    showTab(2);
    window->txtContent->setText(QStringLiteral("mine"));
    fake.pickFile(file("Lease.DOC"));
    click(&MainMenus::mnuOpen);
    EXPECT_EQ(lastBox(), "An error occured while opening Lease.DOC.   ");
    EXPECT_EQ(window->txtContent->Text(), "mine");
    EXPECT_EQ(word.count("quit"), 1);
}

TEST_F(DocumentFilesTest, RtfSaveAppliesTheExtensionRule)
{
    const struct {
        const char *typed;
        const char *written;
    } cases[] = { { "brief.txt", "brief.rtf" }, { "brief", "brief" }, { "brief.docx", "brief.docx" } };
    showTab(2);
    window->txtContent->setText(QStringLiteral("Brief text"));
    for (const auto &c : cases) {
        fake.pickFile(file(c.typed));
        click(&MainMenus::mnuSaveAsRTFFile);
        EXPECT_EQ(lastBox(), "Form successfully saved as:   \n" + file(c.written));
        EXPECT_EQ(fake.boxes().last().style, 64);
        EXPECT_TRUE(read(file(c.written)).startsWith("{\\rtf")) << c.typed;
        EXPECT_EQ(window->document().DocumentPath(), file(c.written));
    }
    EXPECT_FALSE(QFile::exists(file("brief.txt")));
    EXPECT_FALSE(saveEnabled());
    EXPECT_FALSE(window->document().DocumentSaved());
}

TEST_F(DocumentFilesTest, ExtensionRuleAsksBeforeReplacingTheChangedName)
{
    write(file("brief.rtf"), "{\\rtf1 older}");
    window->txtContent->setText(QStringLiteral("Newer"));
    fake.pickFile(file("brief.txt"));
    click(&MainMenus::mnuSaveAsRTFFile); // No, then the dialog again, cancelled
    EXPECT_EQ(
        fake.boxes().at(0).text, file("brief.rtf") + " already exists.   \nDo you want to replace it?   ");
    EXPECT_EQ(fake.fileDialogs().size(), 2);
    EXPECT_EQ(read(file("brief.rtf")), "{\\rtf1 older}");
    // The declined name does not become the target of the direct save either.
    EXPECT_TRUE(window->document().DocumentPath().isEmpty());
    fake.cancelFile();
    emit window->SavetoDisk();
    EXPECT_EQ(read(file("brief.rtf")), "{\\rtf1 older}");
}

TEST_F(DocumentFilesTest, SaveFailuresAreAnsweredByKind)
{
    write(file("locked.rtf"), "{\\rtf1 locked}");
    QFile::setPermissions(file("locked.rtf"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const struct {
        QString path;
        dialogs::Answer answer;
        QString message;
        int style;
        int dialogsAfter; // file dialogs shown in all, the first included
        int boxes;
    } cases[] = {
        { folder.filePath("missing/brief.rtf"), dialogs::Answer::Ok,
            "Disk drive Error!   \nPlease try another disk drive.   ", 16, 2, 1 },
        { file("locked.rtf"), dialogs::Answer::No, "Permission denied!   \nRetry?   ", 36, 2, 1 },
        // Yes tries the same file again, which fails again; No then returns to the dialog.
        { file("locked.rtf"), dialogs::Answer::Yes, "Permission denied!   \nRetry?   ", 36, 2, 2 },
    };
    window->txtContent->setText(QStringLiteral("Brief text"));
    for (const auto &c : cases) {
        FakeDialogs answers;
        answers.pickFile(c.path);
        answers.answerNext(c.answer);
        click(&MainMenus::mnuSaveAsRTFFile);
        ASSERT_EQ(answers.boxes().size(), c.boxes) << c.message.toStdString();
        EXPECT_EQ(answers.boxes().at(0).text, c.message);
        EXPECT_EQ(answers.boxes().at(0).style, c.style);
        EXPECT_EQ(answers.boxes().at(0).title, "Quillory PRO");
        EXPECT_EQ(answers.fileDialogs().size(), c.dialogsAfter);
        EXPECT_EQ(answers.fileDialogs().last().proposedName, c.path)
            << "the dialog proposes the name just chosen";
    }
    EXPECT_EQ(read(file("locked.rtf")), "{\\rtf1 locked}");
    EXPECT_FALSE(QDir(folder.filePath("missing")).exists());
    EXPECT_TRUE(window->document().DocumentSaved());
}

TEST_F(DocumentFilesTest, DirectSaveWritesToTheKnownPathWithoutADialog)
{
    showTab(2);
    window->txtContent->setText(QStringLiteral("Version one"));
    fake.pickFile(file("deed.rtf"));
    click(&MainMenus::mnuSaveAsRTFFile);
    window->txtContent->setSelStart(0);
    window->txtContent->setSelText(QStringLiteral("Edited "));
    window->document().setDocumentSaved(true);

    emit window->SavetoDisk();
    EXPECT_EQ(fake.fileDialogs().size(), 1);
    EXPECT_EQ(lastBox(), "Form successfully saved as:   \n" + file("deed.rtf"));
    EXPECT_TRUE(read(file("deed.rtf")).contains("Edited Version one"));
    EXPECT_TRUE(window->document().DocumentSaved());

    // A read-only file: No ends the save, with no dialog to return to.
    QFile::setPermissions(file("deed.rtf"), QFile::ReadOwner);
    fake.answerNext(dialogs::Answer::No);
    emit window->SavetoDisk();
    EXPECT_EQ(lastBox(), "Permission denied!   \nRetry?   ");
    EXPECT_EQ(fake.fileDialogs().size(), 1);
}

// Rich text goes over a file without asking only when that file holds rich text: an opened .txt
// or .doc keeps its content and the save asks for a name as a first save does.
TEST_F(DocumentFilesTest, DirectSaveAsksForANameOverFilesThatAreNotRichText)
{
    const struct {
        const char *name;
        QByteArray content;
    } cases[] = {
        { "notes.txt", "plain notes" },
        { "lease.doc", QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) },
    };
    showTab(2);
    for (const auto &c : cases) {
        write(file(c.name), c.content);
        FakeDialogs answers;
        window->txtContent->setText(QStringLiteral("Edited text"));
        window->document().setDocumentPath(file(c.name));
        answers.pickFile(file(c.name));
        emit window->SavetoDisk();
        EXPECT_EQ(answers.fileDialogs().size(), 1) << c.name;
        EXPECT_EQ(read(file(c.name)), c.content) << c.name;
        const QString asRtf = file(c.name)
                                  .replace(QStringLiteral(".txt"), QStringLiteral(".rtf"))
                                  .replace(QStringLiteral(".doc"), QStringLiteral(".rtf"));
        EXPECT_TRUE(read(asRtf).startsWith("{\\rtf1")) << c.name;
        EXPECT_EQ(window->document().DocumentPath(), asRtf);
    }
}

TEST_F(DocumentFilesTest, SaveOntoAFullDiskSaysSoAndKeepsTheOldFile)
{
    SmallDisk disk(64);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    const QString existing = disk.filePath(QStringLiteral("existing.rtf"));
    const QByteArray old = rtfOf(QString(20000, u'o'));
    write(existing, old);
    ASSERT_TRUE(disk.fill(4096));
    window->txtContent->setText(QString(10000, u'n'));
    fake.pickFile(existing);
    click(&MainMenus::mnuSaveAsRTFFile);
    ASSERT_EQ(fake.boxes().size(), 1);
    EXPECT_EQ(lastBox(), "Disk full!   \nPlease delete some files first to gain some disk space!   ");
    EXPECT_EQ(fake.fileDialogs().size(), 2) << "back to the dialog";
    EXPECT_TRUE(read(existing) == old);
}

TEST_F(DocumentFilesTest, MyFormsSavesAlwaysAskForAName)
{
    showTab(5);
    window->txtMyContent->setText(QStringLiteral("My own form"));
    fake.pickFile(file("mine.rtf"));
    emit window->SavetoDisk();
    EXPECT_TRUE(QFile::exists(file("mine.rtf")));
    EXPECT_TRUE(window->document().DocumentPath().isEmpty());
    emit window->SavetoDisk();
    EXPECT_EQ(fake.fileDialogs().size(), 2);
    EXPECT_FALSE(saveEnabled());
}

TEST_F(DocumentFilesTest, AnotherDocumentInTheViewerForgetsThePath)
{
    showTab(2);
    window->txtContent->setText(QStringLiteral("Opened deed"));
    window->document().setDocumentPath(file("deed.rtf"));
    window->txtContent->setSelStart(0);
    window->txtContent->setSelText(QStringLiteral("typed "));
    window->txtContent->setSelStart(0);
    window->txtContent->setSelLength(int(window->txtContent->Text().size()));
    window->txtContent->setSelBold(true);
    EXPECT_EQ(window->document().DocumentPath(), file("deed.rtf")) << "editing keeps the path";

    window->txtContent->setTextRTF(rtfOf(QStringLiteral("A library form")));
    EXPECT_TRUE(window->document().DocumentPath().isEmpty());
    emit window->SavetoDisk();
    EXPECT_EQ(fake.fileDialogs().size(), 1);
    EXPECT_FALSE(QFile::exists(file("deed.rtf")));
}

TEST_F(DocumentFilesTest, FileOpenedIntoMyFormsIsNotOverwrittenByTheViewer)
{
    write(file("mine.rtf"), rtfOf(QStringLiteral("My own form")));
    const QByteArray before = read(file("mine.rtf"));
    showTab(2);
    window->txtContent->setText(QStringLiteral("A library form"));
    showTab(5);
    fake.pickFile(file("mine.rtf"));
    click(&MainMenus::mnuOpen);
    settle();
    ASSERT_EQ(window->document().DocumentPath(), file("mine.rtf"));

    showTab(2);
    fake.cancelFile();
    emit window->SavetoDisk();
    EXPECT_EQ(fake.fileDialogs().size(), 2) << "the direct save asks for a name";
    EXPECT_EQ(read(file("mine.rtf")), before);
}

TEST_F(DocumentFilesTest, NewEmptiesTheViewerOrStartsAUserForm)
{
    showTab(0);
    window->txtContent->setText(QStringLiteral("unsaved"));
    window->document().setDocumentSaved(false);
    window->document().setDocumentPath(file("deed.rtf"));
    window->document().setDocumentFileName(QStringLiteral("deed.rtf"));
    click(&MainMenus::mnuNew);
    EXPECT_EQ(window->SSTab->currentIndex(), 2);
    EXPECT_TRUE(window->txtContent->Text().isEmpty());
    EXPECT_TRUE(window->document().DocumentPath().isEmpty());
    EXPECT_TRUE(window->document().DocumentFileName().isEmpty());
    EXPECT_FALSE(window->document().DocumentSaved());
    EXPECT_TRUE(fake.boxes().isEmpty());

    // New is offered while the viewer holds text.
    window->txtContent->setText(QStringLiteral("another"));
    showTab(5);
    click(&MainMenus::mnuNew);
    EXPECT_EQ(called, QStringList { "StartNewMyForm" });
}

} // namespace

// A saved file says the paper it is printed on: a library form Page Setup's page, an opened file
// its own until the user changes Page Setup.
TEST_F(DocumentFilesTest, SavedRtfCarriesThePaperTheFormPrintsOn)
{
    const QByteArray longPage = "\\paperw12240\\paperh18720\\margl1440\\margr1440\\margt1440\\margb1440";
    const QByteArray a4Page = "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1418\\margb1418";
    const QByteArray shortPage = "\\paperw12240\\paperh15840\\margl1440\\margr1440\\margt1440\\margb1440";
    showTab(2);
    const auto savedAs = [this](const char *name) {
        fake.pickFile(file(name));
        click(&MainMenus::mnuSaveAsRTFFile);
        return read(file(name));
    };

    window->txtContent->setTextRTF("{\\rtf1 Library form\\par}");
    EXPECT_TRUE(savedAs("form.rtf").contains(longPage));

    write(file("a4.rtf"), "{\\rtf1" + a4Page + " Opened file\\par}");
    fake.pickFile(file("a4.rtf"));
    click(&MainMenus::mnuOpen);
    ASSERT_EQ(window->txtContent->Text().trimmed(), "Opened file");
    EXPECT_TRUE(savedAs("a4 copy.rtf").contains(a4Page));
    // Page Setup shown and left as it was keeps the file's page; a new paper size replaces it.
    window->findChild<PageSetupCommands *>()->mnuPaperSize_Click(PaperSize::Long);
    EXPECT_TRUE(savedAs("a4 again.rtf").contains(a4Page));
    click(&MainMenus::mnuShortSize);
    EXPECT_TRUE(savedAs("short.rtf").contains(shortPage));
}
