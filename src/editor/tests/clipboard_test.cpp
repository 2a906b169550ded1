#include "editor_fixture.h"

#include <QClipboard>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>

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
        { &MainMenus::mnuPopDelete, "old", "alpha ", "old", 6, 0, true },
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

// Rich text cut short on the clipboard goes in as far as it reads, and the user is told.
TEST_F(EditorTest, DamagedRichTextOnTheClipboardIsPastedWithAWord)
{
    showTab(2);
    RichTextBox *editor = window->txtContent;
    editor->setText(QStringLiteral("Start "));
    editor->setSelStart(6);
    auto *data = new QMimeData;
    data->setData(QStringLiteral("text/rtf"), "{\\rtf1 Pasted clause {\\b cut");
    QGuiApplication::clipboard()->setMimeData(data);
    click(&MainMenus::mnuPaste);
    settle();
    EXPECT_TRUE(editor->Text().startsWith("Start Pasted clause")) << editor->Text().toStdString();
    ASSERT_EQ(fake.boxes().size(), 1);
    EXPECT_EQ(fake.boxes().last().text, "The pasted text is damaged; part of it may be missing.   ");
    EXPECT_EQ(fake.boxes().last().style, 48);
}

TEST_F(EditorTest, CopyWithNothingSelectedLeavesTheClipboardEmpty)
{
    prepareBoth(2);
    select(window->txtContent, 3, 0);
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    window->editToolBar().btnCopy->click();
    settle();
    EXPECT_TRUE(clipboardText().isEmpty());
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
