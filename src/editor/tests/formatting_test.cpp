#include "editor_fixture.h"
#include "fontboxes.h"

#include <QFontDatabase>
#include <QTextCursor>

namespace {

enum class Rule { Formatting, ForTab, ContentAlways };

struct CommandCase {
    WindowControl control;
    Rule rule;
};

const CommandCase kCommands[] = {
    { &EditToolBarControls::btnBold, Rule::Formatting },
    { &MainMenus::mnuItalic, Rule::Formatting },
    { &MainMenus::mnuUnderline, Rule::Formatting },
    { &EditToolBarControls::btnCenter, Rule::Formatting },
    { &EditToolBarControls::btnIncrease, Rule::Formatting },
    { &MainMenus::mnuUpperCase, Rule::Formatting },
    { &EditToolBarControls::btnLower, Rule::Formatting },
    { &MainMenus::mnucolor, Rule::Formatting },
    { &EditToolBarControls::cboFontSize, Rule::Formatting },
    { &MainMenus::mnuFontDialog, Rule::ForTab },
    { &MainMenus::mnuPopFonts, Rule::ForTab },
    { &MainMenus::mnuRight, Rule::ContentAlways },
    { &MainMenus::mnuBullet, Rule::ContentAlways },
};

const dialogs::FontChoice kArial20Bold { QStringLiteral("Arial"), 20, true, false, false, false, Qt::red };

} // namespace

TEST_F(EditorTest, EachCommandChangesTheEditorItsRuleGivesOnEachTab)
{
    for (const CommandCase &command : kCommands) {
        for (int tab = 0; tab <= 5; ++tab) {
            SCOPED_TRACE(
                testing::Message() << command.control.name(*window).toStdString() << " on tab " << tab);
            prepareBoth(tab, QStringLiteral("Alpha Beta"));
            const QByteArray content = window->txtContent->TextRTF();
            const QByteArray myContent = window->txtMyContent->TextRTF();
            const QString event = command.control.name(*window);
            if (event == QLatin1String("mnucolor"))
                fake.pickColor(Qt::red);
            if (event.contains(QLatin1String("Fonts")) || event.contains(QLatin1String("FontDialog")))
                fake.pickFont(kArial20Bold);
            window->editToolBar().cboFontSize->setEditText(QStringLiteral("20"));

            click(command.control);

            bool contentChanges = false;
            bool myContentChanges = false;
            switch (command.rule) {
            case Rule::Formatting:
                contentChanges = tab == 2;
                myContentChanges = tab == 5;
                break;
            case Rule::ForTab:
                contentChanges = tab != 5;
                myContentChanges = tab == 5;
                break;
            case Rule::ContentAlways:
                contentChanges = true;
                break;
            }
            EXPECT_EQ(window->txtContent->TextRTF() != content, contentChanges);
            EXPECT_EQ(window->txtMyContent->TextRTF() != myContent, myContentChanges);
        }
    }
    // The colour dialog shows on every tab, also where no editor takes the colour.
    EXPECT_EQ(fake.colorDialogs().size(), 6);
}

TEST_F(EditorTest, BoldTogglesOnlyAUniformSelection)
{
    struct Case {
        const char *name;
        int boldLength; // of "alpha beta", from its start
        std::optional<bool> after;
        bool pressed;
    };
    const Case cases[] = {
        { "plain", 0, true, true },
        { "wholly bold", 10, false, false },
        { "partly bold", 5, std::nullopt, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        prepareBoth(2);
        RichTextBox *editor = window->txtContent;
        select(editor, 0, c.boldLength);
        editor->setSelBold(true);
        select(editor, 0, 10);
        const QByteArray before = editor->TextRTF();
        window->editToolBar().btnBold->setValue(true);

        window->editToolBar().btnBold->click();

        EXPECT_EQ(editor->SelBold(), c.after);
        if (!c.after) {
            EXPECT_EQ(editor->TextRTF(), before);
        }
        EXPECT_EQ(window->editToolBar().btnBold->Value(), c.pressed);
    }
}

TEST_F(EditorTest, AlignmentButtonsShowTheSelectedParagraphs)
{
    prepareBoth(2, QStringLiteral("left\nright"));
    RichTextBox *editor = window->txtContent;
    select(editor, 6, 1);
    editor->setSelAlignment(1);
    select(editor, 0, 1);
    EXPECT_TRUE(window->editToolBar().btnLeft->Value());

    select(editor, 0, 10);
    EXPECT_FALSE(window->editToolBar().btnLeft->Value());
    EXPECT_FALSE(window->editToolBar().btnCenter->Value());
    EXPECT_FALSE(window->editToolBar().btnRight->Value());

    // Already centred: the other two are released all the same.
    editor->setSelAlignment(2);
    window->editToolBar().btnLeft->setValue(true);
    window->editToolBar().btnRight->setValue(true);
    window->editToolBar().btnCenter->click();
    EXPECT_EQ(editor->SelAlignment(), 2);
    EXPECT_FALSE(window->editToolBar().btnLeft->Value());
    EXPECT_FALSE(window->editToolBar().btnRight->Value());
    select(editor, 2, 0);
    EXPECT_TRUE(window->editToolBar().btnCenter->Value());
}

// A click or a menu item shows its alignment at once, before the caret moves; justified text, which
// no button stands for, shows none pressed.
TEST_F(EditorTest, AlignmentButtonsShowTheNewAlignmentAtOnce)
{
    struct Case {
        WindowControl control;
        bool left, center, right;
    };
    const Case cases[] = {
        { &EditToolBarControls::btnRight, false, false, true },
        { &EditToolBarControls::btnCenter, false, true, false },
        { &EditToolBarControls::btnLeft, true, false, false },
        { &MainMenus::mnuRight, false, false, true },
        { &MainMenus::mnuCenter, false, true, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control.name(*window).toStdString());
        prepareBoth(2);
        select(window->txtContent, 2, 0);
        click(c.control);
        EXPECT_EQ(window->editToolBar().btnLeft->Value(), c.left);
        EXPECT_EQ(window->editToolBar().btnCenter->Value(), c.center);
        EXPECT_EQ(window->editToolBar().btnRight->Value(), c.right);
    }

    prepareBoth(2, QStringLiteral("justified body"));
    QTextCursor cursor(window->txtContent->document());
    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    cursor.setBlockFormat(justified);
    select(window->txtContent, 3, 0);
    EXPECT_FALSE(window->editToolBar().btnLeft->Value());
    EXPECT_FALSE(window->editToolBar().btnCenter->Value());
    EXPECT_FALSE(window->editToolBar().btnRight->Value());
}

TEST_F(EditorTest, IndentStepsAndStopsAtTheMargin)
{
    struct Case {
        int start;
        WindowControl control;
        int after;
    };
    const Case cases[] = {
        { 0, &EditToolBarControls::btnIncrease, 700 },
        { 1400, &MainMenus::mnuDecreaseIndent, 700 },
        { 0, &EditToolBarControls::btnDecrease, 0 },
        { 300, &MainMenus::mnuDecreaseIndent, 300 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.control.name(*window).toStdString() << " from " << c.start);
        prepareBoth(2);
        window->txtContent->setSelIndent(c.start);
        click(c.control);
        EXPECT_EQ(window->txtContent->SelIndent(), c.after);
    }
}

TEST_F(EditorTest, BulletTogglesWithItsIndent)
{
    prepareBoth(2, QStringLiteral("one\ntwo"));
    RichTextBox *editor = window->txtContent;
    select(editor, 0, 2);
    editor->setSelBullet(true);
    select(editor, 0, 7);
    ASSERT_EQ(editor->SelBullet(), std::nullopt);
    const int before = window->document().EditUndo.Position;

    window->menus().mnuBullet->trigger();
    EXPECT_EQ(editor->SelBullet(), true);
    EXPECT_EQ(editor->BulletIndent(), 350);
    EXPECT_EQ(window->document().EditUndo.Position, before + 1);

    window->menus().mnuBullet->trigger();
    EXPECT_EQ(editor->SelBullet(), false);
    EXPECT_EQ(editor->SelIndent(), 0);
}

TEST_F(EditorTest, CaseChangeKeepsTheSelectionAndItsFormats)
{
    struct Case {
        WindowControl control;
        const char *after;
    };
    const Case cases[] = {
        { &EditToolBarControls::btnUpper, "the QUICK BROWN fox" },
        { &MainMenus::mnuLowerCase, "the quick brown fox" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control.name(*window).toStdString());
        prepareBoth(2, QStringLiteral("the qUick Brown fox"));
        RichTextBox *editor = window->txtContent;
        select(editor, 10, 5);
        editor->setSelBold(true);
        select(editor, 4, 11);

        click(c.control);

        EXPECT_EQ(editor->Text(), QString::fromUtf8(c.after));
        EXPECT_EQ(editor->SelStart(), 4);
        EXPECT_EQ(editor->SelLength(), 11);
        select(editor, 10, 5);
        EXPECT_EQ(editor->SelBold(), true);
        select(editor, 4, 5);
        EXPECT_EQ(editor->SelBold(), false);
    }

    // A letter whose capital is two letters: the selection grows with it.
    prepareBoth(5, QStringLiteral("die Straße hier"));
    select(window->txtMyContent, 4, 6);
    click(&MainMenus::mnuUpperCase);
    EXPECT_EQ(window->txtMyContent->SelText(), QStringLiteral("STRASSE"));

    RichTextBox *editor = window->txtContent;
    const QString before = editor->Text();
    const int position = window->document().EditUndo.Position;
    select(editor, 6, 0);
    click(&EditToolBarControls::btnUpper);
    EXPECT_EQ(editor->Text(), before);
    EXPECT_EQ(editor->SelStart(), 6);
    EXPECT_EQ(window->document().EditUndo.Position, position);
}

TEST_F(EditorTest, FontDialogPresetsFromAUniformSelection)
{
    prepareBoth(2);
    RichTextBox *editor = window->txtContent;
    editor->setSelFontSize(14);
    editor->setSelItalic(true);
    editor->setSelColor(QColor(0, 0, 128));

    // Cancelled: the preset is what the dialog saw, the text stays as it was.
    const QByteArray before = editor->TextRTF();
    click(&EditToolBarControls::btnFontDialog);
    ASSERT_EQ(fake.fontDialogs().size(), 1);
    const dialogs::FontChoice preset { QStringLiteral("Times New Roman"), 14, false, true, false, false,
        QColor(0, 0, 128) };
    EXPECT_EQ(fake.fontDialogs().at(0), preset);
    EXPECT_EQ(editor->TextRTF(), before);

    // OK without changes leaves the text as it was.
    fake.pickFont(preset);
    click(&MainMenus::mnuFontDialog);
    EXPECT_EQ(editor->Text(), QStringLiteral("alpha beta"));
    EXPECT_EQ(editor->SelFontSize(), 14);
    EXPECT_EQ(editor->SelItalic(), true);

    // Every value written, as one undo step, and the size box follows.
    const int position = window->document().EditUndo.Position;
    fake.pickFont(kArial20Bold);
    click(&MainMenus::mnuFontDialog);
    EXPECT_EQ(editor->SelFontName(), QStringLiteral("Arial"));
    EXPECT_EQ(editor->SelFontSize(), 20);
    EXPECT_EQ(editor->SelBold(), true);
    EXPECT_EQ(editor->SelItalic(), false);
    EXPECT_EQ(editor->SelColor(), QColor(Qt::red));
    EXPECT_EQ(window->document().EditUndo.Position, position + 1);
    EXPECT_EQ(window->editToolBar().cboFontSize->currentText(), QStringLiteral("20"));
}

// As in the word processors: what the selection mixes opens blank, and what is left blank keeps
// each character's own.
TEST_F(EditorTest, FontDialogOnAMixedSelectionOpensWithTheMixedValuesBlank)
{
    prepareBoth(2);
    RichTextBox *editor = window->txtContent;
    select(editor, 0, 5);
    editor->setSelFontName(QStringLiteral("Courier New"));
    editor->setSelFontSize(20);
    editor->setSelBold(true);
    editor->setSelColor(QColor(0, 0, 128));
    select(editor, 0, 10);
    editor->setSelUnderline(true);

    // Only the italic and the size picked: the fonts, bold and colours stay as they were.
    const dialogs::FontChoice picked { QString(), 16, std::nullopt, true, false, true, QColor() };
    fake.pickFont(picked);
    click(&MainMenus::mnuPopFonts);

    ASSERT_EQ(fake.fontDialogs().size(), 1);
    const dialogs::FontChoice blank { QString(), 0, std::nullopt, false, false, true, QColor() };
    EXPECT_EQ(fake.fontDialogs().at(0), blank);
    EXPECT_EQ(editor->SelFontSize(), 16);
    EXPECT_EQ(editor->SelItalic(), true);
    EXPECT_EQ(editor->SelFontName(), std::nullopt);
    EXPECT_EQ(editor->SelBold(), std::nullopt);
    select(editor, 0, 5);
    EXPECT_EQ(editor->SelFontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(editor->SelColor(), QColor(0, 0, 128));
    select(editor, 6, 4);
    EXPECT_EQ(editor->SelFontName(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(editor->SelColor(), QColor(Qt::black));
    EXPECT_EQ(editor->SelBold(), false);

    // OK on the blank preset changes nothing, and so asks nothing at Quit.
    select(editor, 0, 10);
    const QByteArray before = editor->TextRTF();
    window->document().setDocumentSaved(true);
    fake.pickFont(picked);
    click(&MainMenus::mnuFontDialog);
    ASSERT_EQ(fake.fontDialogs().size(), 2);
    EXPECT_EQ(fake.fontDialogs().at(1), picked);
    EXPECT_EQ(editor->TextRTF(), before);
    EXPECT_TRUE(window->document().DocumentSaved());
}

// The font box offers the forms' own fonts by their names, each once and without foundry tags, and
// a name typed into it (Enter goes to the box, which has the focus) is applied to the selection.
TEST_F(EditorTest, FontBoxOffersStandardNamesAndTakesATypedOne)
{
    if (!QFontDatabase::families().contains(QStringLiteral("Liberation Serif")))
        GTEST_SKIP() << "Liberation Serif, the stand-in for Times New Roman, is not installed";
    QStringList entries;
    for (int i = 0; i < window->editToolBar().cboFonts->count(); ++i)
        entries << window->editToolBar().cboFonts->itemText(i);
    EXPECT_EQ(entries.count(QStringLiteral("Times New Roman")), 1);
    EXPECT_EQ(entries.filter(QStringLiteral("[")), QStringList());
    EXPECT_EQ(entries.removeDuplicates(), 0);

    prepareBoth(2);
    RichTextBox *editor = window->txtContent;
    editor->setSelFontName(QStringLiteral("Courier New"));
    editing::showInFontBox(*window->editToolBar().cboFonts, QStringLiteral("Courier New"));
    window->editToolBar().cboFonts->setFocus();
    QApplication::processEvents();
    QWidget *focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    ASSERT_TRUE(
        window->editToolBar().cboFonts->isAncestorOf(focus) || focus == window->editToolBar().cboFonts);
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focus, QStringLiteral("Times New Roman"));
    QTest::keyClick(focus, Qt::Key_Return);
    settle();
    EXPECT_EQ(editor->SelFontName(), QStringLiteral("Times New Roman"));
}

TEST_F(EditorTest, CancelledColourKeepsTheColour)
{
    prepareBoth(2);
    RichTextBox *editor = window->txtContent;
    editor->setSelColor(QColor(0, 128, 0));
    click(&EditToolBarControls::btnFontColor);
    EXPECT_EQ(editor->SelColor(), QColor(0, 128, 0));

    fake.pickColor(QColor(128, 0, 0));
    click(&MainMenus::mnuPopColor);
    EXPECT_EQ(editor->SelColor(), QColor(128, 0, 0));
}

TEST_F(EditorTest, FontBoxesFollowTheSelectionAndApplyAPick)
{
    prepareBoth(2);
    RichTextBox *editor = window->txtContent;
    select(editor, 0, 5);
    editor->setSelFontSize(20);
    editor->setSelBold(true);
    select(editor, 1, 0);
    EXPECT_TRUE(window->editToolBar().btnBold->Value());
    EXPECT_EQ(window->editToolBar().cboFontSize->currentText(), QStringLiteral("20"));

    // Caret into plain text; then a selection of two sizes keeps the box's text.
    select(editor, 7, 0);
    EXPECT_FALSE(window->editToolBar().btnBold->Value());
    EXPECT_EQ(window->editToolBar().cboFontSize->currentText(), QStringLiteral("12"));
    QTextCursor backwards = editor->textCursor();
    backwards.setPosition(10);
    backwards.setPosition(0, QTextCursor::KeepAnchor);
    editor->setTextCursor(backwards);
    EXPECT_EQ(window->editToolBar().cboFontSize->currentText(), QStringLiteral("12"));

    // Picking the entry the box already shows still applies it.
    window->editToolBar().cboFontSize->setCurrentIndex(
        window->editToolBar().cboFontSize->findText(QStringLiteral("12")));
    EXPECT_EQ(editor->SelFontSize(), 12);

    const int fontIndex = window->editToolBar().cboFonts->findText(QStringLiteral("Liberation Sans"));
    ASSERT_GE(fontIndex, 0);
    for (int tab : { 2, 5 }) {
        prepareBoth(tab);
        window->editToolBar().cboFonts->setCurrentIndex(fontIndex);
        RichTextBox *changed = tab == 5 ? window->txtMyContent : window->txtContent;
        RichTextBox *kept = tab == 5 ? window->txtContent : window->txtMyContent;
        EXPECT_EQ(changed->SelFontName(), QStringLiteral("Liberation Sans"));
        EXPECT_EQ(kept->SelFontName(), QStringLiteral("Times New Roman"));
    }
}

// A name or size the box has no entry for is refused at Enter; the box then shows what the
// selection has, not the refused text.
TEST_F(EditorTest, FontBoxesShowTheSelectionAfterARefusedEntry)
{
    ASSERT_TRUE(showActive(*window));
    prepareBoth(2);
    RichTextBox *editor = window->txtContent;
    editor->setSelFontSize(14);
    struct Case {
        QComboBox *box;
        const char *typed;
        const char *shown;
    };
    const Case cases[] = {
        { window->editToolBar().cboFonts, "NoSuchFontXYZ", "Times New Roman" },
        { window->editToolBar().cboFontSize, "abc", "14" },
        { window->editToolBar().cboFontSize, "9", "14" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        c.box->setFocus();
        QApplication::processEvents();
        pressKey(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(c.typed));
        pressKey(Qt::Key_Return);
        settle();
        EXPECT_EQ(c.box->currentText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(editor->SelFontName(), QStringLiteral("Times New Roman"));
        EXPECT_EQ(editor->SelFontSize(), 14);
    }
}
