#include "editor_fixture.h"

#include <QClipboard>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <functional>

namespace {

QString clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

} // namespace

TEST_F(EditorTest, ClipboardCommandsWorkOnTheEditorOfTheTab)
{
    struct Case {
        WindowControl control;
        const char *clipboardBefore;
        const char *text; // of the editor of the tab, "alpha beta" with "beta" selected
        const char *clipboardAfter;
        int selStart;
        int selLength;
        bool documentSaved;
    };
    const Case cases[] = {
        { &EditToolBarControls::btnCopy, "old", "alpha beta", "beta", 6, 4, true },
        { &MainMenus::mnuCopy, "old", "alpha beta", "beta", 6, 4, false },
        { &MainMenus::mnuPopCopy, "old", "alpha beta", "beta", 6, 4, false },
        { &EditToolBarControls::btnCut, "old", "alpha ", "beta", 6, 0, false },
        { &MainMenus::mnuPopCut, "old", "alpha ", "beta", 6, 0, false },
        { &MainMenus::mnuPaste, "gamma", "alpha gamma", "gamma", 11, 0, false },
        { &EditToolBarControls::btnPaste, "", "alpha ", "", 6, 0, false },
        { &MainMenus::mnuSelectAll, "old", "alpha beta", "old", 0, 10, false },
        { &MainMenus::mnuPopSelectAll, "old", "alpha beta", "old", 0, 10, false },
        { &MainMenus::mnuPopDelete, "old", "alpha ", "old", 6, 0, false },
    };
    for (int tab : { 0, 2, 5 }) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << c.control.name(*window).toStdString() << " on tab " << tab);
            prepareBoth(tab);
            RichTextBox *active = tab == 5 ? window->txtMyContent : window->txtContent;
            RichTextBox *other = tab == 5 ? window->txtContent : window->txtMyContent;
            select(active, 6, 4);
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboardBefore));
            window->document().setDocumentSaved(true);

            click(c.control);
            settle();

            EXPECT_EQ(active->Text(), QString::fromUtf8(c.text));
            EXPECT_EQ(other->Text(), QStringLiteral("alpha beta"));
            EXPECT_EQ(clipboardText(), QString::fromUtf8(c.clipboardAfter));
            EXPECT_EQ(active->SelStart(), c.selStart);
            EXPECT_EQ(active->SelLength(), c.selLength);
            EXPECT_EQ(window->document().DocumentSaved(), c.documentSaved);
        }
    }
}

// Copying from the start of the centred heading and pasting on an empty line gives a centred
// heading again.
TEST_F(EditorTest, CopiedPieceKeepsItsFirstParagraphFormat)
{
    showTab(2);
    RichTextBox *editor = window->txtContent;
    editor->setTextRTF("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard\\qc\\f0\\fs32\\b DEED OF SALE\\par"
                       "\\pard\\b0 Know all men\\par\\pard\\par}");
    select(editor, 0, 4);
    click(&EditToolBarControls::btnCopy);
    settle();
    editor->setSelStart(int(editor->Text().size()));
    click(&MainMenus::mnuPaste);
    settle();
    const QTextBlock pasted = editor->document()->lastBlock();
    ASSERT_EQ(pasted.text(), "DEED");
    EXPECT_EQ(pasted.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(QTextCursor(pasted).charFormat().fontPointSize(), 16);
}

// An accidental Copy or Cut must not destroy what the user meant to paste.
TEST_F(EditorTest, CopyOrCutWithNothingSelectedKeepsTheClipboard)
{
    for (const WindowControl &control : { WindowControl(&EditToolBarControls::btnCopy),
             WindowControl(&MainMenus::mnuPopCopy), WindowControl(&MainMenus::mnuCut) }) {
        SCOPED_TRACE(control.name(*window).toStdString());
        prepareBoth(2);
        select(window->txtContent, 3, 0);
        QGuiApplication::clipboard()->setText(QStringLiteral("old"));
        click(control);
        settle();
        EXPECT_EQ(clipboardText(), QStringLiteral("old"));
        EXPECT_EQ(window->txtContent->Text(), QStringLiteral("alpha beta"));
    }
}

// What a browser or a mail program leaves as HTML alone pastes with its formatting.
TEST_F(EditorTest, AClipboardHoldingOnlyHtmlPastesAsFormattedText)
{
    prepareBoth(2);
    select(window->txtContent, 6, 4);
    auto *html = new QMimeData;
    html->setHtml(QStringLiteral("<p>the <b>bold</b> word</p>"));
    QGuiApplication::clipboard()->setMimeData(html);
    ASSERT_FALSE(QGuiApplication::clipboard()->mimeData()->hasText());
    window->document().setDocumentSaved(true);

    click(&MainMenus::mnuPopPaste);
    settle();

    EXPECT_EQ(window->txtContent->Text(), QStringLiteral("alpha the bold word"));
    select(window->txtContent, 10, 4);
    EXPECT_EQ(window->txtContent->SelBold(), true);
    select(window->txtContent, 6, 3);
    EXPECT_EQ(window->txtContent->SelBold(), false);
    EXPECT_FALSE(window->document().DocumentSaved());
}

TEST_F(EditorTest, DeleteIsRecordedForUndo)
{
    prepareBoth(2);
    select(window->txtContent, 6, 4);
    const int position = window->document().EditUndo.Position;
    click(&MainMenus::mnuPopDelete);
    settle();
    EXPECT_EQ(window->document().EditUndo.Position, position + 1);
    window->editToolBar().btnUndo->click();
    EXPECT_EQ(window->txtContent->Text(), QStringLiteral("alpha beta"));
}

TEST_F(EditorTest, TypingClearsDocumentSavedAndMovingTheCaretDoesNot)
{
    for (int tab : { 2, 5 }) {
        prepareBoth(tab);
        RichTextBox *editor = tab == 5 ? window->txtMyContent : window->txtContent;
        window->document().setDocumentSaved(true);
        QTest::keyClick(editor, Qt::Key_Left);
        QTest::keyClick(editor, Qt::Key_End);
        EXPECT_TRUE(window->document().DocumentSaved());
        QTest::keyClick(editor, Qt::Key_X);
        EXPECT_FALSE(window->document().DocumentSaved());
    }
}

TEST_F(EditorTest, RightAndMiddleButtonsOpenThePopUpMenu)
{
    struct Case {
        Qt::MouseButton button;
        bool opens;
    };
    const Case cases[] = { { Qt::LeftButton, false }, { Qt::RightButton, true }, { Qt::MiddleButton, true } };
    for (int tab : { 0, 5 }) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << "button " << c.button << " on tab " << tab);
            prepareBoth(tab);
            RichTextBox *editor = tab == 5 ? window->txtMyContent : window->txtContent;
            QTest::mousePress(editor->viewport(), c.button, Qt::NoModifier, QPoint(10, 10));
            EXPECT_EQ(window->mnuPopUp->isVisible(), c.opens);
            window->mnuPopUp->hide();
            QTest::mouseRelease(editor->viewport(), c.button, Qt::NoModifier, QPoint(10, 10));
        }
    }
}

// Typing is not the only change the close-down must ask about: a command, a paste by any path or a
// step of the histories changes the document too. Showing a document afresh is no change of it.
TEST_F(EditorTest, EveryChangeOfContentOrFormatMakesTheCloseDownAsk)
{
    ASSERT_TRUE(showActive(*window));
    struct Case {
        const char *what;
        std::function<void()> act;
        bool asks;
    };
    const Case cases[] = {
        { "toolbar Bold", [&] { click(&EditToolBarControls::btnBold); }, true },
        { "menu Center", [&] { click(&MainMenus::mnuCenter); }, true },
        { "a size picked",
            [&] {
                QComboBox *sizes = window->editToolBar().cboFontSize;
                sizes->setCurrentIndex(sizes->findText(QStringLiteral("20")));
            },
            true },
        { "pop-up Delete", [&] { click(&MainMenus::mnuPopDelete); }, true },
        { "Shift+Insert",
            [&] {
                QGuiApplication::clipboard()->setText(QStringLiteral("gamma"));
                pressKey(Qt::Key_Insert, Qt::ShiftModifier);
            },
            true },
        { "Redo after Undo back to the document as shown",
            [&] {
                typeKey('x');
                click(&MainMenus::mnuUndo);
                ASSERT_TRUE(window->document().DocumentSaved());
                click(&MainMenus::mnuRedo);
            },
            true },
        { "another form shown", [&] { window->txtContent->setTextRTF("{\\rtf1 Deed of Sale\\par}"); },
            false },
        { "the caret moved", [&] { pressKey(Qt::Key_End); }, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        prepareBoth(2);
        select(window->txtContent, 6, 4);
        window->document().EditUndo.resetTo(window->txtContent->TextRTF());
        window->txtContent->setFocus();
        window->document().setDocumentSaved(true);
        const qsizetype boxes = fake.boxes().size();

        c.act();
        settle();
        if (!c.asks) {
            // Quit would end the window the other cases need: the flag is all the close-down reads.
            EXPECT_TRUE(window->document().DocumentSaved());
            continue;
        }
        window->menus().mnuExit->trigger();
        ASSERT_EQ(fake.boxes().size(), boxes + 1);
        EXPECT_EQ(fake.boxes().last().title, QStringLiteral("Confirm Exit!"));
        // The default answer, No, keeps the window and the change.
        EXPECT_TRUE(window->isVisible());
    }
}
