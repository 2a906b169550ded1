#include "formsdatabase.h"
#include "sqlstatement.h"
#include "wordprocessor_fixture.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

using wordprocessor::PageValue;

namespace {

struct MissingCase {
    WindowControl control;
    const char *title; // empty: no message, the own printing instead
    const char *firstLine;
    bool clipboardFilled; // the preview copies the document before it starts the word processor
};

const MissingCase kMissing[] = {
    { &LeftToolBarControls::btnEditMSWord, "LibreOffice Writer Error!",
        "An error occurred while exporting the form to LibreOffice Writer.   \n\nIf this problem persists, "
        "please "
        "restart "
        "this Program!   ",
        false },
    { &MainMenus::mnuPrintPreview, "Print Preview Error!",
        "An error occurred while opening Print Preview!   \n\nIf the problem persists, please restart the "
        "Program.   ",
        true },
    { &MainMenus::mnuPrintPreviewDrop, "Print Preview Error!",
        "An error occurred while opening Print Preview!   \n\nIf the problem persists, please restart the "
        "Program.   ",
        true },
    { &LeftToolBarControls::btnSpellCheck, "Grammar/Spell Check Error!",
        "Error in starting the Grammar & Spell Check Engine!   \n\nIf this problem persists, please restart "
        "the "
        "Program!   ",
        false },
    { &LeftToolBarControls::btnPrint, "", "", false },
    { &MainMenus::mnuPrint, "", "", false },
};

} // namespace

TEST_F(WordProcessorTest, WithoutWordProcessorEachCommandTakesItsFailureBranchAndRestoresTheWindow)
{
    for (const MissingCase &c : kMissing) {
        SCOPED_TRACE(c.control.name(*window).toStdString());
        FakeDialogs dialogs;
        word.available = false;
        called.clear();
        putOnClipboard(QStringLiteral("earlier"));
        click(c.control);

        if (*c.title) {
            ASSERT_EQ(dialogs.boxes().size(), 1);
            EXPECT_EQ(dialogs.boxes()[0].text, QString::fromUtf8(c.firstLine));
            EXPECT_EQ(dialogs.boxes()[0].style, 16);
            EXPECT_EQ(dialogs.boxes()[0].title, QString::fromUtf8(c.title));
            EXPECT_TRUE(called.isEmpty());
        } else {
            EXPECT_TRUE(dialogs.boxes().isEmpty());
            EXPECT_EQ(called, QStringList { QStringLiteral("PrintDocument") });
        }
        EXPECT_EQ(
            clipboardText(), c.clipboardFilled ? QStringLiteral("viewer text") : QStringLiteral("earlier"));
        EXPECT_TRUE(window->leftToolBar().btnPrint->isEnabled());
        EXPECT_TRUE(window->leftToolBar().btnSpellCheck->isEnabled());
        EXPECT_EQ(window->txtContent->Text(), QStringLiteral("viewer text"));
        EXPECT_EQ(word.alive, 0);
        expectRestored();
    }
}

TEST_F(WordProcessorTest, EditInWordHandsOverTheMyFormsDocumentWithThePageSettings)
{
    showTab(5);
    window->setWindowTitle(QStringLiteral("Edit Form"));
    click(&LeftToolBarControls::btnEditMSWord);

    EXPECT_EQ(word.needs, QList { wordprocessor::Need::Editing });
    EXPECT_EQ(word.log,
        QStringList({ "create", "addDocument", "paste", "selectAll", "setAutomaticColor", "goToStart",
            "setCaption", "setPageValue", "setPageValue", "setPageValue", "setPageValue", "setPageValue",
            "setPageValue", "setVisible(true)", "activate" }));
    EXPECT_TRUE(word.pasted.contains("my form text"));
    EXPECT_EQ(word.caption, QStringLiteral("from Quillory"));
    const QList<std::pair<PageValue, double>> longPaper { { PageValue::Width, 612 },
        { PageValue::Height, 936 }, { PageValue::LeftMargin, 72 }, { PageValue::RightMargin, 72 },
        { PageValue::TopMargin, 72 }, { PageValue::BottomMargin, 72 } };
    EXPECT_EQ(word.pageValues, longPaper);
    expectRestored();
}

// A word processor that fails as it opens the document for the user is reported, in its own words,
// instead of leaving the user with nothing; one the user stopped while it started needs no message.
TEST_F(WordProcessorTest, EditInWordReportsAWordProcessorThatFailsToStart)
{
    const struct {
        const char *what;
        bool cancelled;
        const char *message; // empty: none
    } cases[] = {
        { "fails", false,
            "An error occurred while exporting the form to LibreOffice Writer.   \n\n"
            "If this problem persists, please restart this Program!   \n"
            "LibreOffice reported: Failed to open display   " },
        { "stopped by the user", true, "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        FakeDialogs dialogs;
        word.log.clear();
        word.failing = { QStringLiteral("setVisible(true)") };
        word.failure = { c.cancelled ? QString() : QStringLiteral("Failed to open display"), c.cancelled };
        click(&LeftToolBarControls::btnEditMSWord);

        if (*c.message) {
            ASSERT_EQ(dialogs.boxes().size(), 1);
            EXPECT_EQ(dialogs.boxes()[0].text, QString::fromUtf8(c.message));
            EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("LibreOffice Writer Error!"));
        } else {
            EXPECT_TRUE(dialogs.boxes().isEmpty());
        }
        EXPECT_FALSE(word.log.contains(QStringLiteral("activate")));
        EXPECT_EQ(word.alive, 0);
        expectRestored();
    }
}

// The desktop's own word processor on a Writer that hangs as it starts: the user stops the wait
// through the offer, and is back in the window with no message and nothing of Writer left running.
TEST_F(WordProcessorTest, EditInWordStoppedWhileWriterStartsLeavesNothingRunning)
{
    QTemporaryDir office;
    const auto writeFile = [&office](const char *name, const QByteArray &text) {
        QFile file(office.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        file.setPermissions(file.permissions() | QFile::ExeOwner);
    };
    writeFile("soffice", "#!/bin/sh\necho $$ > \"$(dirname \"$0\")/office.pid\"\nexec sleep 300\n");
    writeFile("libvclplug_gen.so", ""); // an office that can show windows
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", office.path().toUtf8() + ':' + path);
    wordprocessor::Factory *fake = wordprocessor::install(nullptr);
    FakeDialogs dialogs;
    dialogs.cancelWait();
    click(&LeftToolBarControls::btnEditMSWord);
    wordprocessor::install(fake);
    qputenv("PATH", path);

    EXPECT_EQ(dialogs.waits().size(), 1);
    EXPECT_FALSE(dialogs.waitShown());
    EXPECT_TRUE(dialogs.boxes().isEmpty()) << dialogs.boxes().value(0).text.toStdString();
    expectRestored();
    QFile pidFile(office.filePath(QStringLiteral("office.pid")));
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
    const pid_t pid = pidFile.readAll().trimmed().toInt();
    ASSERT_GT(pid, 0);
    // Killed, it is at most a zombie until init reaps it.
    QDeadlineTimer patience(10000);
    const auto alive = [pid] {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        return stat.open(QIODevice::ReadOnly) && !stat.readAll().contains(") Z ");
    };
    while (alive() && !patience.hasExpired())
        QThread::msleep(20);
    EXPECT_FALSE(alive());
}

TEST_F(WordProcessorTest, APageValueThatIsNoNumberIsRefusedAloneAndTheOthersApply)
{
    pageSetup().choose(PaperSize::Custom);
    pageSetup().txtWidth->setText(QStringLiteral("abc"));
    pageSetup().txtLeft->setText(QStringLiteral(" 1.5in"));
    click(&LeftToolBarControls::btnEditMSWord);

    const QList<std::pair<PageValue, double>> applied { { PageValue::Height, 936 },
        { PageValue::LeftMargin, 108 }, { PageValue::RightMargin, 72 }, { PageValue::TopMargin, 72 },
        { PageValue::BottomMargin, 72 } };
    EXPECT_EQ(word.pageValues, applied);
    EXPECT_EQ(word.count(QStringLiteral("setPageValue")), 6);
}

TEST_F(WordProcessorTest, PrintShowsTheDialogOnAHiddenInstanceThenClosesItUnsaved)
{
    showTab(3);
    word.failing << QStringLiteral("showPrintDialog"); // a dialog that cannot be shown is skipped
    click(&MainMenus::mnuPrint);
    settle();

    EXPECT_EQ(word.log.mid(0, 3), QStringList({ "create", "setVisible(false)", "addDocument" }));
    EXPECT_EQ(word.log.mid(word.log.size() - 4),
        QStringList({ "showPrintDialog", "setVisible(false)", "closeDocument", "quit" }));
    EXPECT_TRUE(word.pasted.contains("viewer text"));
    EXPECT_EQ(word.alive, 0);
    EXPECT_TRUE(called.isEmpty());
    EXPECT_TRUE(window->leftToolBar().btnPrint->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), window->txtContent);
    expectRestored();
}

TEST_F(WordProcessorTest, PreviewWaitsUntilThePreviewEndsOrCannotBeAsked)
{
    for (const bool readFails : { false, true }) {
        SCOPED_TRACE(readFails);
        word.log.clear();
        word.previewReads = 3;
        word.previewReadFails = readFails;
        click(&MainMenus::mnuPrintPreview);

        EXPECT_EQ(word.count(QStringLiteral("inPrintPreview")), 4);
        EXPECT_EQ(
            word.log.mid(word.log.size() - 3), QStringList({ "setVisible(false)", "closeDocument", "quit" }));
        EXPECT_LT(word.log.indexOf(QStringLiteral("printPreview")),
            word.log.indexOf(QStringLiteral("fitFullPage")));
        EXPECT_EQ(word.alive, 0);
        expectRestored();
    }
}

TEST_F(WordProcessorTest, PreviewTakesNoInputInTheMainWindowWhileItWaits)
{
    word.previewReads = 5;
    window->txtContent->setFocus();
    QTimer::singleShot(150, [this] { QTest::keyClick(window->txtContent, Qt::Key_X); });
    click(&MainMenus::mnuPrintPreview);
    EXPECT_EQ(window->txtContent->Text(), QStringLiteral("viewer text"));
}

TEST_F(WordProcessorTest, SpellCheckReplacesTheTabsEditorWithTheCheckedDocument)
{
    const QString jurat = QStringLiteral("SUBSCRIBED AND SWORN to before me this ____ day of ______.");
    SqlStatement insert(window->database().handle(), u"INSERT INTO Jurat VALUES ('1', ?1)");
    ASSERT_TRUE(insert.bindText(1, jurat) && insert.exec());
    for (const int tab : { 2, 5 }) {
        SCOPED_TRACE(tab);
        FakeDialogs dialogs;
        showTab(tab);
        word.corrected = rtfOf(QStringLiteral("checked text"));
        window->document().setDocumentSaved(true);
        click(&LeftToolBarControls::btnSpellCheck);
        settle();

        RichTextBox *checked = tab == 5 ? window->txtMyContent : window->txtContent;
        RichTextBox *other = tab == 5 ? window->txtContent : window->txtMyContent;
        EXPECT_EQ(checked->Text(), QStringLiteral("checked text"));
        EXPECT_NE(other->Text(), QStringLiteral("checked text"));
        EXPECT_EQ(checked->SelStart(), 0);
        EXPECT_TRUE(window->document().DocumentSaved());
        EXPECT_TRUE(word.log.contains(QStringLiteral("setCheckGrammarWithSpelling")));
        // The grammar check leaves the inserted standard clauses alone.
        EXPECT_EQ(word.standardTexts, QStringList { jurat });
        EXPECT_FALSE(word.log.contains(QStringLiteral("setPageValue")));
        EXPECT_FALSE(word.log.contains(QStringLiteral("setAutomaticColor")));
        ASSERT_EQ(dialogs.boxes().size(), 1);
        EXPECT_EQ(dialogs.boxes()[0].text, QStringLiteral("Spell & Grammar Check completed!   "));
        EXPECT_EQ(dialogs.boxes()[0].style, 64);
        EXPECT_EQ(dialogs.boxes()[0].title, QStringLiteral("Quillory PRO"));
        EXPECT_TRUE(window->leftToolBar().btnSpellCheck->isEnabled());
        EXPECT_EQ(word.alive, 0);
        expectRestored();
        EXPECT_EQ(clipboardRtf(), word.corrected);
        window->txtContent->setText(QStringLiteral("viewer text"));
        window->txtMyContent->setText(QStringLiteral("my form text"));
    }
}

TEST_F(WordProcessorTest, SpellCheckWhoseCutFailsGivesTheEditorItsOwnDocumentBack)
{
    word.failing << QStringLiteral("cut") << QStringLiteral("checkGrammar");
    click(&LeftToolBarControls::btnSpellCheck);
    EXPECT_EQ(window->txtContent->Text(), QStringLiteral("viewer text"));
    EXPECT_EQ(fake.boxes().size(), 1);
}
