#include "editor_fixture.h"

#include <functional>

namespace {

struct MenuStates {
    bool undo;
    bool redo;
};

} // namespace

TEST_F(EditorTest, EachEditorStartsWithTheEmptyDocument)
{
    for (const UndoHistory *history : { &window->document().EditUndo, &window->document().MyFormUndo }) {
        EXPECT_EQ(history->Position, 1);
        EXPECT_EQ(history->RedoCount, 0);
    }
    for (auto item :
        { &MainMenus::mnuUndo, &MainMenus::mnuRedo, &MainMenus::mnuPopUndo, &MainMenus::mnuPopRedo })
        EXPECT_FALSE(menuEnabled(item)) << (window->menus().*item)->objectName().toStdString();
}

TEST_F(EditorTest, UndoToTheFirstSnapshotThenRedo)
{
    showTab(5);
    emit window->ResetMyFormUndo();
    window->document().setDocumentSaved(true);
    QTest::keyClicks(window->txtMyContent, QStringLiteral("abc"));
    EXPECT_EQ(window->document().MyFormUndo.Position, 4);
    EXPECT_FALSE(window->document().DocumentSaved());
    EXPECT_TRUE(window->editToolBar().btnMyUndo->isEnabled());

    for (int i = 0; i < 3; ++i)
        window->editToolBar().btnMyUndo->click();
    EXPECT_EQ(window->txtMyContent->Text(), QString());
    EXPECT_EQ(window->document().MyFormUndo.Position, 1);
    EXPECT_EQ(window->document().MyFormUndo.RedoCount, 3);
    EXPECT_TRUE(window->document().DocumentSaved());
    EXPECT_FALSE(window->editToolBar().btnMyUndo->isEnabled());
    EXPECT_FALSE(menuEnabled(&MainMenus::mnuUndo));
    EXPECT_TRUE(window->editToolBar().btnMyRedo->isEnabled());
    EXPECT_TRUE(menuEnabled(&MainMenus::mnuPopRedo));

    // The shared handler run all the same (the menu item is disabled): no step and no Redo step added.
    undo->mnuUndo_Click();
    EXPECT_EQ(window->document().MyFormUndo.RedoCount, 3);

    window->editToolBar().btnMyRedo->click();
    window->editToolBar().btnMyRedo->click();
    EXPECT_EQ(window->txtMyContent->Text(), QStringLiteral("ab"));
    EXPECT_EQ(window->document().MyFormUndo.RedoCount, 1);

    // A new change ends the Redo steps.
    window->editToolBar().btnMyUndo->click();
    QTest::keyClicks(window->txtMyContent, QStringLiteral("z"));
    EXPECT_EQ(window->document().MyFormUndo.Position, 3);
    EXPECT_EQ(window->document().MyFormUndo.RedoCount, 0);
    EXPECT_FALSE(window->editToolBar().btnMyRedo->isEnabled());
    EXPECT_FALSE(menuEnabled(&MainMenus::mnuRedo));
}

TEST_F(EditorTest, UndoRunsAcrossTheFormsShownInTheViewer)
{
    RichTextBox *viewer = window->txtContent;
    viewer->setTextRTF(rtfOf(QStringLiteral("First form")));
    viewer->setSelStart(10);
    QTest::keyClicks(viewer, QStringLiteral("!"));
    viewer->setTextRTF(rtfOf(QStringLiteral("Second form")));
    window->document().setDocumentSaved(false);

    window->editToolBar().btnUndo->click();
    EXPECT_EQ(viewer->Text(), QStringLiteral("First form!"));
    EXPECT_FALSE(window->document().DocumentSaved());
    window->editToolBar().btnUndo->click();
    window->editToolBar().btnUndo->click();
    EXPECT_EQ(viewer->Text(), QString());
    EXPECT_TRUE(window->document().DocumentSaved());
    EXPECT_EQ(window->document().MyFormUndo.Position, 1);
}

TEST_F(EditorTest, UndoOnTheMyFormsTabUsesItsHistoryWhateverTheButton)
{
    QTest::keyClicks(window->txtContent, QStringLiteral("viewer"));
    QTest::keyClicks(window->txtMyContent, QStringLiteral("mine"));
    showTab(5);
    click(&EditToolBarControls::btnUndo);
    EXPECT_EQ(window->txtMyContent->Text(), QStringLiteral("min"));
    EXPECT_EQ(window->txtContent->Text(), QStringLiteral("viewer"));
    showTab(2);
    click(&EditToolBarControls::btnMyUndo);
    EXPECT_EQ(window->txtContent->Text(), QStringLiteral("viewe"));
    EXPECT_EQ(window->txtMyContent->Text(), QStringLiteral("min"));
}

TEST_F(EditorTest, MenuItemsFollowTheTabsHistory)
{
    QTest::keyClicks(window->txtContent, QStringLiteral("ab"));
    window->editToolBar().btnUndo->click();
    emit window->ClearMyFormUndo();

    struct Step {
        int tab;
        MenuStates states;
    };
    const Step steps[] = {
        { 2, { true, true } },
        { 5, { false, false } },
        { 0, { false, false } },
        { 2, { true, true } },
        { 4, { true, true } },
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.tab);
        showTab(step.tab);
        EXPECT_EQ(menuEnabled(&MainMenus::mnuUndo), step.states.undo);
        EXPECT_EQ(menuEnabled(&MainMenus::mnuPopUndo), step.states.undo);
        EXPECT_EQ(menuEnabled(&MainMenus::mnuRedo), step.states.redo);
        EXPECT_EQ(menuEnabled(&MainMenus::mnuPopRedo), step.states.redo);
    }
}

TEST_F(EditorTest, EmptyViewerDisablesNewAndSave)
{
    QTest::keyClicks(window->txtContent, QStringLiteral("a"));
    EXPECT_TRUE(menuEnabled(&MainMenus::mnuNew));
    EXPECT_TRUE(menuEnabled(&MainMenus::mnuSave));
    QTest::keyClick(window->txtContent, Qt::Key_Backspace);
    EXPECT_FALSE(menuEnabled(&MainMenus::mnuNew));
    EXPECT_FALSE(menuEnabled(&MainMenus::mnuSave));
}

TEST_F(EditorTest, EmptiedMyFormStartsAgainInTimesNewRoman12)
{
    prepareBoth(5, QStringLiteral("note"));
    RichTextBox *editor = window->txtMyContent;
    editor->setSelFontName(QStringLiteral("Arial"));
    editor->setSelFontSize(20);
    const int position = window->document().MyFormUndo.Position;

    QTest::keyClick(editor, Qt::Key_Delete);

    EXPECT_EQ(editor->Text(), QString());
    EXPECT_EQ(editor->SelFontName(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(editor->SelFontSize(), 12);
    EXPECT_EQ(window->editToolBar().cboFonts->currentText(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(window->editToolBar().cboFontSize->currentText(), QStringLiteral("12"));
    EXPECT_EQ(window->document().MyFormUndo.Position, position + 1);
}

// Undo back to the oldest kept snapshot marked the document saved although, past the snapshot
// limit, that snapshot was not the form as loaded, and although the other editor held typing:
// Quit then ended without asking and the work was lost.
TEST_F(EditorTest, UndoMarksSavedOnlyAtTheDocumentAsLoadedWithNothingTypedInTheOtherEditor)
{
    showTab(5);
    emit window->ResetMyFormUndo();
    window->document().setDocumentSaved(true);
    QTest::keyClicks(window->txtMyContent, QString(80, 'x'));
    while (window->editToolBar().btnMyUndo->isEnabled())
        window->editToolBar().btnMyUndo->click();
    EXPECT_EQ(window->txtMyContent->Text(), QString(6, 'x')) << "the oldest kept snapshot";
    EXPECT_FALSE(window->document().DocumentSaved());

    emit window->ResetMyFormUndo();
    showTab(2);
    QTest::keyClicks(window->txtContent, QStringLiteral("ab"));
    showTab(5);
    QTest::keyClicks(window->txtMyContent, QStringLiteral("c"));
    window->editToolBar().btnMyUndo->click();
    EXPECT_EQ(window->txtMyContent->Text(), QString(6, 'x'));
    EXPECT_FALSE(window->document().DocumentSaved()) << "the viewer still holds typing";

    showTab(2);
    window->editToolBar().btnUndo->click();
    window->editToolBar().btnUndo->click();
    EXPECT_TRUE(window->txtContent->Text().isEmpty());
    EXPECT_TRUE(window->document().DocumentSaved()) << "both editors are back as loaded";

    // Typing saved in the meantime counts as saved.
    QTest::keyClicks(window->txtContent, QStringLiteral("kept"));
    window->document().setDocumentSaved(true);
    showTab(5);
    QTest::keyClicks(window->txtMyContent, QStringLiteral("d"));
    EXPECT_FALSE(window->document().DocumentSaved());
    window->editToolBar().btnMyUndo->click();
    EXPECT_TRUE(window->document().DocumentSaved());
}

// Undo and Redo bring back each recorded state exactly, through typing, a new paragraph, a format,
// a pasted piece of rich text and a second form shown in the viewer.
TEST_F(EditorTest, UndoAndRedoLandOnTheSameTextsAndFormats)
{
    RichTextBox *viewer = window->txtContent;
    QList<QByteArray> states { viewer->TextRTF() };
    const std::function<void()> changes[] = {
        [&] { viewer->setTextRTF("{\\rtf1 {\\b Lease} of the land\\par second\\par}"); },
        [&] {
            viewer->setSelStart(5);
            QTest::keyClick(viewer, Qt::Key_X);
        },
        [&] { QTest::keyClick(viewer, Qt::Key_Return); },
        [&] {
            viewer->setSelStart(0);
            viewer->setSelLength(3);
            viewer->setSelItalic(true);
        },
        [&] { viewer->setSelRTF("{\\rtf1 {\\ul pasted}}"); },
        [&] { viewer->setTextRTF("{\\rtf1 Second form\\par}"); },
        [&] { QTest::keyClick(viewer, Qt::Key_A); },
        [&] { QTest::keyClick(viewer, Qt::Key_B); },
    };
    for (const auto &change : changes) {
        change();
        states << viewer->TextRTF();
    }
    ASSERT_EQ(window->document().EditUndo.Position, states.size());

    for (qsizetype i = states.size() - 2; i >= 0; --i) {
        window->editToolBar().btnUndo->click();
        EXPECT_EQ(viewer->TextRTF(), states[i]) << "Undo to state " << i;
    }
    EXPECT_FALSE(window->editToolBar().btnUndo->isEnabled());
    for (qsizetype i = 1; i < states.size(); ++i) {
        window->editToolBar().btnRedo->click();
        EXPECT_EQ(viewer->TextRTF(), states[i]) << "Redo to state " << i;
    }
    EXPECT_FALSE(window->editToolBar().btnRedo->isEnabled());
}

// The editor's own undo key steps back in the document; typing after it must not cost the history
// the states it holds.
TEST_F(EditorTest, UndoKeyInTheEditorKeepsTheHistorysStates)
{
    RichTextBox *viewer = window->txtContent;
    QTest::keyClicks(viewer, QStringLiteral("ab"));
    QTest::keyClick(viewer, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(viewer->Text(), QStringLiteral("a"));
    QTest::keyClicks(viewer, QStringLiteral("c"));
    EXPECT_EQ(viewer->Text(), QStringLiteral("ac"));

    for (const QString &expected :
        { QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("a"), QString() }) {
        window->editToolBar().btnUndo->click();
        EXPECT_EQ(viewer->Text(), expected);
    }
    for (const QString &expected :
        { QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("a"), QStringLiteral("ac") }) {
        window->editToolBar().btnRedo->click();
        EXPECT_EQ(viewer->Text(), expected);
    }
}

// A form shown and left without a change is kept as its rich text, not as a whole document with
// its layout; one with changes keeps its document, for the steps back through them.
TEST_F(EditorTest, FormLeftWithoutAChangeIsKeptAsItsRichText)
{
    RichTextBox *viewer = window->txtContent;
    const UndoHistory &history = window->document().EditUndo;
    viewer->setTextRTF(rtfOf(QStringLiteral("First form")));
    viewer->setTextRTF(rtfOf(QStringLiteral("Second form")));
    EXPECT_FALSE(history.snapshot(history.Position - 1).document());
    QTest::keyClicks(viewer, QStringLiteral("ab"));
    viewer->setTextRTF(rtfOf(QStringLiteral("Third form")));
    EXPECT_TRUE(history.snapshot(history.Position - 1).document());

    for (const QString &expected : { QStringLiteral("abSecond form"), QStringLiteral("aSecond form"),
             QStringLiteral("Second form"), QStringLiteral("First form") }) {
        window->editToolBar().btnUndo->click();
        EXPECT_EQ(viewer->Text(), expected);
    }
}
