#include "clauses_fixture.h"

#include "closedown.h"
#include "fakedialogs.h"
#include "frmjurat.h"
#include "frmverification.h"
#include "hyperlabel.h"
#include "mybutton.h"

#include <QAction>
#include <QRadioButton>
#include <QScreen>
#include <QTextBlock>

namespace {

QString jurat(int number)
{
    return QStringLiteral("[Jurat %1]").arg(number);
}
// A caption as it lands at the head of a form: its own paragraphs, then an empty one.
QString caption(int number)
{
    return QStringLiteral("[Caption %1]\n\n").arg(number);
}
QString verification(int number)
{
    return QStringLiteral("[Verification %1]").arg(number);
}

} // namespace

TEST_F(ClausesTest, MenuItemsInsertTheirClause)
{
    const struct {
        QAction *MainMenus::*item;
        QString before;
        QString after;
        QString heading;
    } cases[] = {
        { &MainMenus::mnuJuratJoints, "Oath\n(jurat)\nEnd", "Oath\n" + jurat(2) + "\nEnd", "(JURAT)" },
        { &MainMenus::mnuAckMixed, "Deed (JURAT)", "Deed (JURAT)\n" + jurat(8), "(ACKNOWLEDGMENT)" },
        { &MainMenus::mnuCertification, "x\n(CERTIFICATION OF NON-FORUM SHOPPING)\ny",
            "x\n" + verification(4) + "\ny", "(CERTIFICATION OF NON-FORUM SHOPPING)" },
        { &MainMenus::mnuExplanation, "(EXPLANATION)", verification(6), "(EXPLANATION)" },
        { &MainMenus::mnuCaptionRTCCrim, "COMPLAINT", caption(4) + "COMPLAINT", "(EXPLANATION)" },
    };
    showTab(2);
    for (const auto &c : cases) {
        setTexts(c.before, QStringLiteral("mine"));
        QAction *item = window->menus().*c.item;
        SCOPED_TRACE(item->objectName().toStdString());
        item->trigger();
        EXPECT_EQ(window->txtContent->Text(), c.after);
        EXPECT_EQ(window->ClauseHeading, c.heading);
        EXPECT_EQ(window->txtMyContent->Text(), QStringLiteral("mine")) << c.item;
    }
    EXPECT_EQ(clauses->choice.JuratChoice, QStringLiteral("8"));
    EXPECT_EQ(clauses->choice.VerificationChoice, QStringLiteral("6"));
    EXPECT_EQ(clauses->choice.CaptionChoice, QStringLiteral("4"));
}

TEST_F(ClausesTest, ShortEditorsAreFilledAndTheTabPicksTheTarget)
{
    const struct {
        int tab;
        QString content;
        QString myContent;
        QString contentAfter;
        QString myContentAfter;
    } cases[] = {
        { 0, "", " ", "  " + jurat(1), "  " },
        { 5, " ", "", "  ", "  " + jurat(1) },
        { 5, "(JURAT)", "x", "(JURAT)", "x\n" + jurat(1) },
    };
    for (const auto &c : cases) {
        showTab(c.tab);
        setTexts(c.content, c.myContent);
        click(&MainMenus::mnuJuratIndividual);
        EXPECT_EQ(window->txtContent->Text(), c.contentAfter) << c.tab;
        EXPECT_EQ(window->txtMyContent->Text(), c.myContentAfter) << c.tab;
        EXPECT_EQ(window->HitPosition, 1);
    }
}

TEST_F(ClausesTest, TwoPlaceholdersTakeTwoInsertionsInOrder)
{
    showTab(2);
    setTexts(QStringLiteral("A\n(ACKNOWLEDGMENT)\nB\n(Acknowledgment)"), QStringLiteral("m"));
    click(&MainMenus::mnuAckIndividual1Party);
    EXPECT_EQ(window->HitPosition, 4);
    EXPECT_EQ(window->txtContent->SelStart(), 2 + int(jurat(4).size()));
    click(&MainMenus::mnuAckCorporation);
    EXPECT_EQ(window->txtContent->Text(), "A\n" + jurat(4) + "\nB\n" + jurat(7));
}

TEST_F(ClausesTest, CaptionsGoInFrontOfEverything)
{
    showTab(0);
    setTexts(QStringLiteral("PETITION"), QStringLiteral("m"));
    click(&MainMenus::mnuCaptionSC);
    click(&MainMenus::mnuCaptionMTCCCivil);
    EXPECT_EQ(window->txtContent->Text(), caption(7) + caption(1) + "PETITION");
}

// The head of a motion is its centred bold title, often with tab stops of its own; a caption put in
// front of it keeps the caption's layout and leaves the title's alone.
TEST_F(ClausesTest, ACaptionKeepsItsOwnLayoutAndTheTitleKeepsItsOwn)
{
    SqlStatement rtc(window->database().handle(), u"UPDATE Caption SET Content = ?1 WHERE CaptionNo = '3'");
    ASSERT_TRUE(rtc.bindText(1,
        QStringLiteral("REGIONAL TRIAL COURT\n____,\n\t\t\tPlaintiff,\n\t- versus -\tCivil Case No. ___\n"
                       "x - - - - x\n")));
    ASSERT_TRUE(rtc.exec());
    showTab(2);
    RichTextBox *editor = window->txtContent;
    editor->setTextRTF(
        "{\\rtf1{\\fonttbl{\\f0 Times New Roman;}}\\pard\\qc\\tx2880\\b\\fs28 MOTION TO DISMISS\\par"
        "\\pard\\qj\\b0\\fs24 Defendant moves.\\par}");
    const QTextBlockFormat titleFormat = editor->document()->firstBlock().blockFormat();

    click(&MainMenus::mnuCaptionRTCCivil);

    const QStringList paragraphs = editor->Text().split(QLatin1Char('\n'));
    ASSERT_EQ(paragraphs.mid(4, 3), QStringList({ "x - - - - x", "", "MOTION TO DISMISS" }));
    const auto selectBlock = [editor](const QTextBlock &block) {
        editor->setSelStart(block.position());
        editor->setSelLength(block.length() - 1);
    };
    QTextBlock block = editor->document()->firstBlock();
    for (int n = 0; n < 5; ++n, block = block.next()) {
        SCOPED_TRACE(block.text().toStdString());
        EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        EXPECT_TRUE(block.blockFormat().tabPositions().isEmpty());
        selectBlock(block);
        EXPECT_EQ(editor->SelBold(), false);
    }
    EXPECT_TRUE(block.text().isEmpty());
    EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    block = block.next();
    EXPECT_EQ(block.blockFormat(), titleFormat);
    selectBlock(block);
    EXPECT_EQ(editor->SelBold(), true);
    EXPECT_EQ(editor->SelFontSize(), 14);

    // One change, undone in one step, and the close-down asks about it.
    click(&MainMenus::mnuUndo);
    EXPECT_EQ(editor->Text(), QStringLiteral("MOTION TO DISMISS\nDefendant moves."));
    EXPECT_EQ(editor->document()->firstBlock().blockFormat(), titleFormat);
}

TEST_F(ClausesTest, AnInsertedClauseMakesTheCloseDownAsk)
{
    FakeDialogs fake;
    for (QAction *MainMenus::*item : { &MainMenus::mnuJuratIndividual, &MainMenus::mnuCaptionSC }) {
        SCOPED_TRACE((window->menus().*item)->objectName().toStdString());
        showTab(2);
        setTexts(QStringLiteral("Affidavit\n(JURAT)"), QStringLiteral("m"));
        window->document().setDocumentSaved(true);
        click(item);
        EXPECT_FALSE(window->document().DocumentSaved());
        window->menus().mnuExit->trigger();
        ASSERT_FALSE(fake.boxes().isEmpty());
        EXPECT_EQ(fake.boxes().last().text, QStringLiteral("Are you sure you want to exit Quillory PRO?   "));
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(ClausesTest, AClauseMissingFromTheDatabaseLeavesThePlaceholder)
{
    SqlStatement drop(window->database().handle(), u"DELETE FROM Verification WHERE VerificationNo = '5'");
    ASSERT_TRUE(drop.exec());
    showTab(2);
    setTexts(QStringLiteral("Motion\n(NOTICE OF HEARING)"), QStringLiteral("m"));
    click(&MainMenus::mnuNoticeHearing);
    EXPECT_EQ(window->txtContent->Text(), QStringLiteral("Motion\n(NOTICE OF HEARING)"));
}

TEST_F(ClausesTest, AnInsertionIsUndoneInOneStep)
{
    showTab(2);
    setTexts(QStringLiteral("Sworn\n(JURAT)"), QStringLiteral("m"));
    click(&MainMenus::mnuJuratMultiple);
    ASSERT_EQ(window->txtContent->Text(), "Sworn\n" + jurat(3));
    click(&MainMenus::mnuUndo);
    EXPECT_EQ(window->txtContent->Text(), QStringLiteral("Sworn\n(JURAT)"));
}

TEST_F(ClausesTest, JuratChooserSetsOneChoiceAcrossItsFrames)
{
    showTab(2);
    setTexts(QStringLiteral("Affidavit\n(ACKNOWLEDGMENT)"), QStringLiteral("m"));
    answerChooser([](ChooserWindow &chooser) {
        EXPECT_EQ(chooser.objectName(), QStringLiteral("frmJurat"));
        EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Add Jurat / Acknowledgment"));
        const QPoint offCentre = chooser.frameGeometry().center() - chooser.screen()->geometry().center();
        EXPECT_LE(offCentre.manhattanLength(), 6);
        chooser.label(2)->click();
        EXPECT_TRUE(chooser.option(2)->isChecked());
        chooser.label(6)->click();
        for (int number = 1; number <= chooser.optionCount(); ++number)
            EXPECT_EQ(chooser.option(number)->isChecked(), number == 6) << number;
        chooser.OKButton->click();
    });
    window->leftToolBar().cmdAddJurat->click();
    EXPECT_EQ(clauses->choice.JuratChoice, QStringLiteral("6"));
    EXPECT_EQ(window->ClauseHeading, QStringLiteral("(ACKNOWLEDGMENT)"));
    EXPECT_EQ(window->txtContent->Text(), "Affidavit\n" + jurat(6));
}

TEST_F(ClausesTest, CancelAfterAnEarlierChoiceInsertsNothingAndKeepsTheSelection)
{
    showTab(2);
    setTexts(QStringLiteral("Affidavit"), QStringLiteral("m"));
    answerChooser([](ChooserWindow &chooser) {
        chooser.label(1)->click();
        chooser.OKButton->click();
    });
    click(&LeftToolBarControls::cmdAddJurat);
    ASSERT_EQ(window->txtContent->Text(), "Affidavit\n" + jurat(1));

    answerChooser([](ChooserWindow &chooser) {
        EXPECT_TRUE(chooser.option(1)->isChecked());
        chooser.CancelButton->click();
    });
    click(&LeftToolBarControls::cmdAddJurat);
    EXPECT_EQ(window->txtContent->Text(), "Affidavit\n" + jurat(1));
    EXPECT_TRUE(clauses->choice.JuratChoice.isEmpty());
    EXPECT_NE(clauses->juratChooser(), nullptr);
}

TEST_F(ClausesTest, ClosingAChooserUnloadsIt)
{
    showTab(2);
    setTexts(QStringLiteral("Affidavit"), QStringLiteral("m"));
    answerChooser([](ChooserWindow &chooser) {
        chooser.label(3)->click();
        chooser.close();
    });
    click(&LeftToolBarControls::cmdAddJurat);
    EXPECT_EQ(window->txtContent->Text(), QStringLiteral("Affidavit"));
    EXPECT_EQ(clauses->juratChooser(), nullptr);

    answerChooser([](ChooserWindow &chooser) {
        for (int number = 1; number <= chooser.optionCount(); ++number)
            EXPECT_FALSE(chooser.option(number)->isChecked()) << number;
        chooser.OKButton->click();
    });
    click(&LeftToolBarControls::cmdAddJurat);
    EXPECT_EQ(window->txtContent->Text(), QStringLiteral("Affidavit"));
}

TEST_F(ClausesTest, PleadingChooserInsertsOnlyWhatWasChosen)
{
    const struct {
        std::vector<int> clicks;
        QString after;
    } cases[] = {
        // The first showing has nothing selected; later ones offer the last selection.
        { {}, "MOTION\n(NOTICE OF HEARING)" },
        { { 2 }, caption(2) + "MOTION\n(NOTICE OF HEARING)" },
        { { 3, 13 }, "MOTION\n" + verification(5) },
        { { 9, 11 }, "MOTION\n(NOTICE OF HEARING)\n" + verification(3) },
    };
    showTab(2);
    for (const auto &c : cases) {
        setTexts(QStringLiteral("MOTION\n(NOTICE OF HEARING)"), QStringLiteral("m"));
        answerChooser([&c](ChooserWindow &chooser) {
            for (int number : c.clicks)
                chooser.label(number)->click();
            int checked = 0;
            for (int number = 1; number <= chooser.optionCount(); ++number)
                checked += chooser.option(number)->isChecked() ? 1 : 0;
            EXPECT_EQ(checked, c.clicks.empty() ? 0 : 1);
            chooser.OKButton->click();
        });
        window->leftToolBar().AddVerification->click();
        EXPECT_EQ(window->txtContent->Text(), c.after);
    }
}

TEST_F(ClausesTest, CloseDownUnloadsAHiddenChooser)
{
    answerChooser([](ChooserWindow &chooser) { chooser.CancelButton->click(); });
    click(&LeftToolBarControls::AddVerification);
    ASSERT_NE(clauses->pleadingChooser(), nullptr);
    CloseDown::unloadWindows(window.get());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(clauses->pleadingChooser(), nullptr);
}
