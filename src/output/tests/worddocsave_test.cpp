#include "testio.h"
#include "worddocsave.h"
#include "wordprocessor_fixture.h"

#include <QTemporaryDir>

namespace wp = wordprocessor;

namespace {

const QString kQuilloryPro = QStringLiteral("Quillory PRO");

} // namespace

TEST(WordDocExtension, OnlyANameEndingInADotAndThreeCharactersBecomesDoc)
{
    const std::pair<const char *, const char *> cases[] = {
        { "/f/lease.rtf", "/f/lease.doc" },
        { "/f/lease.DOC", "/f/lease.doc" },
        { "/f/lease", "/f/lease" },
        { "/f/lease.docx", "/f/lease.docx" },
        { "/f/lease.tx", "/f/lease.tx" },
        { "/f/a.b.txt", "/f/a.b.doc" },
    };
    for (const auto &[typed, saved] : cases)
        EXPECT_EQ(WordDocSave::withDocExtension(QString::fromLatin1(typed)), QString::fromLatin1(saved))
            << typed;
}

TEST_F(WordProcessorTest, CancelledSaveDialogChangesNothingAndStartsNothing)
{
    window->document().setDocumentPath(QStringLiteral("/earlier.rtf"));
    fake.cancelFile();
    click(&MainMenus::mnuSaveAsDocFile);

    ASSERT_EQ(fake.fileDialogs().size(), 1);
    EXPECT_EQ(fake.fileDialogs()[0].request.title, QStringLiteral("Save Form as an MS Word® Document"));
    EXPECT_EQ(fake.fileDialogs()[0].request.filter, QStringLiteral("Word Document (*.doc)|*.doc"));
    EXPECT_TRUE(fake.fileDialogs()[0].request.askBeforeReplacing);
    EXPECT_TRUE(fake.boxes().isEmpty());
    EXPECT_TRUE(word.log.isEmpty());
    EXPECT_EQ(window->document().DocumentPath(), QStringLiteral("/earlier.rtf"));
    expectRestored();
}

// After opening x.rtf the Word save proposes x.doc, never the original under the Word filter; a
// cancelled dialog leaves the name the next dialog starts from as it was.
TEST_F(WordProcessorTest, SaveProposesTheOpenedFileAsADocFile)
{
    const QString opened = folder.filePath(QStringLiteral("deed.rtf"));
    ASSERT_TRUE(testio::writeFile(opened, "{\\rtf1 deed text\\par}"));
    fake.pickFile(opened);
    click(&MainMenus::mnuOpen);
    ASSERT_EQ(window->txtContent->Text().trimmed(), QStringLiteral("deed text"));

    fake.cancelFile();
    click(&MainMenus::mnuSaveAsDocFile);
    ASSERT_EQ(fake.fileDialogs().size(), 2);
    EXPECT_EQ(fake.fileDialogs()[1].proposedName, folder.filePath(QStringLiteral("deed.doc")));
    EXPECT_EQ(dialogs::commonDialog().fileName, opened);
    EXPECT_TRUE(word.savedPaths.isEmpty());
}

// An opened file keeps its own paper in the .doc, as in its .rtf save, until Page Setup changes.
TEST_F(WordProcessorTest, DocSaveOfAnOpenedFileKeepsItsPaper)
{
    const QString opened = folder.filePath(QStringLiteral("a4.rtf"));
    ASSERT_TRUE(testio::writeFile(opened,
        "{\\rtf1\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1418\\margb1418 A4 text\\par}"));
    fake.pickFile(opened);
    click(&MainMenus::mnuOpen);
    const auto savedPage = [this] {
        word.pageValues.clear();
        fake.pickFile(folder.filePath(QStringLiteral("a4.doc")));
        click(&MainMenus::mnuSaveAsDocFile);
        QList<double> points;
        for (const auto &[which, value] : word.pageValues)
            points.append(value);
        return points;
    };
    const QList<double> a4 = savedPage();
    const QList<double> expected { 595.3, 841.9, 56.7, 56.7, 70.9, 70.9 };
    ASSERT_EQ(a4.size(), expected.size());
    for (qsizetype i = 0; i < a4.size(); ++i)
        EXPECT_NEAR(a4[i], expected[i], 0.05) << i;

    click(&MainMenus::mnuA4Size);
    EXPECT_EQ(savedPage().mid(2), QList<double>({ 72, 72, 72, 72 }))
        << "Page Setup's margins once it changed";
}

TEST_F(WordProcessorTest, SuccessfulSaveWritesTheDocNameAndMarksTheDocumentSaved)
{
    for (const int tab : { 2, 5 }) {
        SCOPED_TRACE(tab);
        FakeDialogs dialogs;
        showTab(tab);
        window->document().setDocumentSaved(false);
        window->menus().mnuSave->setEnabled(true);
        word.savedPaths.clear();
        dialogs.pickFile(folder.filePath(QStringLiteral("lease.rtf")));
        emit window->SaveAsMSDoc();

        const QString docPath = folder.filePath(QStringLiteral("lease.doc"));
        EXPECT_EQ(word.savedPaths, QStringList { docPath });
        EXPECT_EQ(word.needs.last(), wp::Need::DocFiles);
        EXPECT_TRUE(word.pasted.contains(tab == 5 ? "my form text" : "viewer text"));
        ASSERT_EQ(dialogs.boxes().size(), 1);
        EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("Form successfully saved as:   \nlease.rtf   "));
        EXPECT_EQ(dialogs.boxes()[0].style, 64);
        EXPECT_EQ(dialogs.boxes()[0].title, kQuilloryPro);
        EXPECT_EQ(window->document().DocumentPath(), tab == 5 ? QString() : docPath);
        EXPECT_EQ(window->document().DocumentFileName(), QStringLiteral("lease.rtf"));
        EXPECT_EQ(QApplication::focusWidget(), tab == 5 ? window->txtMyContent : window->txtContent);
        EXPECT_FALSE(window->menus().mnuSave->isEnabled());
        EXPECT_TRUE(window->document().DocumentSaved());
        EXPECT_EQ(word.alive, 0);
        expectRestored();
    }
}

TEST_F(WordProcessorTest, SaveWithoutWordProcessorKeepsTheChosenPathAndShowsOneMessage)
{
    word.available = false;
    window->document().setDocumentSaved(false);
    fake.pickFile(folder.filePath(QStringLiteral("lease.rtf")));
    emit window->SaveAsMSDoc();

    ASSERT_EQ(fake.boxes().size(), 1);
    EXPECT_EQ(fake.boxes()[0].text,
        QStringLiteral("An error occurred trying to save the Form in MS Word® Format.   \n\n"
                       "If this problem persists, please restart the Program.   "));
    EXPECT_EQ(fake.boxes()[0].style, 16);
    EXPECT_EQ(fake.boxes()[0].title, QStringLiteral("Error Opening File!"));
    EXPECT_EQ(window->document().DocumentPath(), folder.filePath(QStringLiteral("lease.doc")));
    EXPECT_EQ(clipboardText(), QStringLiteral("viewer text"));
    EXPECT_FALSE(window->document().DocumentSaved());
    expectRestored();
}

// On a machine without LibreOffice (no soffice on the PATH) the .doc commands name that cause and
// the package that brings it, in place of advice to restart.
TEST_F(WordProcessorTest, WithoutLibreOfficeTheDocCommandsNameThePackageToInstall)
{
    QTemporaryDir emptyBin;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(emptyBin.path()));
    wordprocessor::Factory *scripted = wordprocessor::install(nullptr);
    const QString doc = folder.filePath(QStringLiteral("Lease.doc"));
    {
        QFile file(doc);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    }
    const QString install = QStringLiteral("Please install the Debian package \"libreoffice-writer\" "
                                           "(sudo apt install libreoffice-writer), then try again.   ");

    fake.pickFile(doc);
    click(&MainMenus::mnuOpen);
    fake.pickFile(folder.filePath(QStringLiteral("copy.doc")));
    emit window->SaveAsMSDoc();
    click(&LeftToolBarControls::btnEditMSWord);

    wordprocessor::install(scripted);
    qputenv("PATH", path);
    ASSERT_EQ(fake.boxes().size(), 3);
    EXPECT_EQ(fake.boxes()[0].text,
        "An error occured while opening Lease.doc.   \n"
        "LibreOffice is not installed: Quillory PRO opens .doc files through it.   \n"
            + install);
    EXPECT_EQ(fake.boxes()[1].text,
        "An error occurred trying to save the Form in MS Word® Format.   \n\n"
        "LibreOffice is not installed: Quillory PRO saves .doc files through it.   \n"
            + install);
    EXPECT_TRUE(fake.boxes()[2].text.endsWith(
        "LibreOffice is not installed: Quillory PRO edits forms in LibreOffice Writer through it.   \n"
        + install))
        << fake.boxes()[2].text.toStdString();
    EXPECT_EQ(window->txtContent->Text(), "viewer text");
    expectRestored();
}

namespace {

struct SaveErrorCase {
    const char *name;
    int error;
    const char *text;
    int style;
    dialogs::Answer answer;
    int dialogs; // the save dialog is shown again after the answer, then cancelled
    int saves;
};

const SaveErrorCase kSaveErrors[] = {
    { "in use, Yes", wp::kFileInUse,
        "File selected is already open by another application   \nDo you want save the Form with a different "
        "file "
        "name?   ",
        36, dialogs::Answer::Yes, 2, 1 },
    { "in use, No", wp::kFileInUse,
        "File selected is already open by another application   \nDo you want save the Form with a different "
        "file "
        "name?   ",
        36, dialogs::Answer::No, 1, 1 },
    { "not writable", wp::kDiskNotWritable, "Disk is not writable!   \nPlease try another disk drive.   ", 16,
        dialogs::Answer::Ok, 2, 1 },
    { "not ready", wp::kDiskNotReady, "Disk not ready!   \nPlease try a different disk drive.   ", 16,
        dialogs::Answer::Ok, 2, 1 },
    { "full", wp::kDiskFull, "Disk full!   \nPlease delete some files first to gain some disk space!   ", 16,
        dialogs::Answer::Ok, 2, 1 },
    { "permission, No", wp::kPermissionDenied, "Permission denied!   \nRetry?   ", 36, dialogs::Answer::No, 2,
        1 },
    { "permission, Yes retries", wp::kPermissionDenied, "Permission denied!   \nRetry?   ", 36,
        dialogs::Answer::Yes, 1, 2 },
    { "other", wp::kSaveFailed, "Error in saving file!   \n", 16, dialogs::Answer::Ok, 1, 1 },
};

} // namespace

TEST_F(WordProcessorTest, SaveFailuresAreAnsweredByTheirNumber)
{
    for (const SaveErrorCase &c : kSaveErrors) {
        SCOPED_TRACE(c.name);
        FakeDialogs dialogs;
        window->document().setDocumentSaved(false);
        word.savedPaths.clear();
        word.saveErrors = { c.error };
        dialogs.pickFile(folder.filePath(QStringLiteral("lease.doc")));
        dialogs.answerNext(c.answer);
        dialogs.cancelFile();
        emit window->SaveAsMSDoc();

        ASSERT_GE(dialogs.boxes().size(), 1);
        EXPECT_EQ(dialogs.boxes()[0].text, QString::fromLatin1(c.text));
        EXPECT_EQ(dialogs.boxes()[0].style, c.style);
        EXPECT_EQ(dialogs.boxes()[0].title, kQuilloryPro);
        EXPECT_EQ(dialogs.fileDialogs().size(), c.dialogs);
        if (c.dialogs == 2) {
            EXPECT_EQ(dialogs.fileDialogs()[1].proposedName, folder.filePath(QStringLiteral("lease.doc")));
        }
        EXPECT_EQ(word.savedPaths.size(), c.saves);
        // Only a retry that went through counts as saved, and says so.
        const bool saved = c.saves == 2;
        EXPECT_EQ(window->document().DocumentSaved(), saved);
        EXPECT_EQ(dialogs.boxes().size(), saved ? 2 : 1);
        EXPECT_EQ(word.alive, 0);
        expectRestored();
    }
}

// A conversion the user stopped ends the save without a word; one that failed says what LibreOffice
// reported.
TEST_F(WordProcessorTest, StoppedOrFailedConversionIsAnsweredByWhatHappened)
{
    const struct {
        const char *what;
        bool cancelled;
        QStringList boxes;
    } cases[] = {
        { "cancelled", true, {} },
        { "failed", false,
            { QStringLiteral(
                "Error in saving file!   \nLibreOffice reported: Error: source file could not be "
                "loaded   ") } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        FakeDialogs dialogs;
        word.saveErrors = { wordprocessor::kSaveFailed };
        word.failure = { QStringLiteral("Error: source file could not be loaded"), c.cancelled };
        dialogs.pickFile(folder.filePath(QStringLiteral("lease.doc")));
        emit window->SaveAsMSDoc();
        QStringList shown;
        for (const auto &box : dialogs.boxes())
            shown << box.text;
        EXPECT_EQ(shown, c.boxes);
        EXPECT_EQ(dialogs.fileDialogs().size(), 1);
        EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("lease.doc"))));
        EXPECT_EQ(word.alive, 0);
        expectRestored();
    }
}

TEST_F(WordProcessorTest, ExistingFileNamedByTheExtensionRuleIsReplacedOnlyOnYes)
{
    // The dialog asked about lease.rtf; lease.doc is the file that would be overwritten.
    for (const dialogs::Answer answer : { dialogs::Answer::No, dialogs::Answer::Yes }) {
        SCOPED_TRACE(int(answer));
        FakeDialogs dialogs;
        word.savedPaths.clear();
        const QString docPath = folder.filePath(QStringLiteral("lease.doc"));
        QFile existing(docPath);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.close();
        window->document().setDocumentPath(QStringLiteral("/earlier.rtf"));
        dialogs.pickFile(folder.filePath(QStringLiteral("lease.rtf")));
        dialogs.answerNext(answer);
        dialogs.cancelFile();
        emit window->SaveAsMSDoc();

        ASSERT_GE(dialogs.boxes().size(), 1);
        EXPECT_EQ(dialogs.boxes()[0].text,
            docPath + QStringLiteral(" already exists.   \nDo you want to replace it?   "));
        EXPECT_EQ(dialogs.boxes()[0].style, 36);
        const bool yes = answer == dialogs::Answer::Yes;
        EXPECT_EQ(word.savedPaths, yes ? QStringList { docPath } : QStringList());
        EXPECT_EQ(dialogs.fileDialogs().size(), yes ? 1 : 2);
        // A declined name is not taken up as the document's path.
        EXPECT_EQ(window->document().DocumentPath(), yes ? docPath : QStringLiteral("/earlier.rtf"));
        EXPECT_EQ(word.alive, 0);
        expectRestored();
    }
}

TEST_F(WordProcessorTest, FailedMyFormsSaveLeavesNoTargetForTheViewersDirectSave)
{
    // The name was chosen for the user form; the viewer's document must not land in it unasked.
    const QString docPath = folder.filePath(QStringLiteral("mine.doc"));
    QFile existing(docPath);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("older");
    existing.close();
    word.available = false;
    showTab(5);
    fake.pickFile(docPath);
    emit window->SaveAsMSDoc();
    ASSERT_EQ(window->document().DocumentPath(), docPath);

    showTab(2);
    fake.cancelFile();
    emit window->SavetoDisk();
    EXPECT_EQ(fake.fileDialogs().size(), 2);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), "older");
}
