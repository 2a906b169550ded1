#include "searchfixture.h"

#include <QApplication>
#include <QClipboard>

namespace {

const QList<FormRecord> kLibrary { { "Sales", "Deeds", "Deed of Sale", rtfOf("A deed of sale."), 0 } };

// Every key goes to the widget that has the focus, as the keyboard sends it: the editable combo box
// takes the keys itself and hands them on to its line edit directly.
TEST_F(SearchTest, TypedOperatorWordsGoAsTheyAreFinishedOutsidePhraseMode)
{
    struct Case {
        QRadioButton *frmMain::*mode;
        QString typed, box, guideMode, guideQuery;
    };
    const Case cases[] = {
        { &frmMain::optAND, "deed and ", "deed ", "Find Forms that have ALL the words:", "DEED + " },
        { &frmMain::optAND, "or deed", "deed", "Find Forms that have ALL the words:", "DEED" },
        { &frmMain::optAND, "and ", "", "Find Forms that have ALL the words:", "" },
        { &frmMain::optOR, "Deed  of   sale", "Deed  of   sale",
            "Find Forms that have ANY of the words:", "DEED or OF or SALE" },
        { &frmMain::optPHRASE, "or deed and ", "or deed and ",
            "Find Forms that have the PHRASE:", "\"OR DEED AND \"" },
        { &frmMain::optAND, " deed", "deed", "Find Forms that have ALL the words:", "DEED" },
        { &frmMain::optAND, " ", "", "Find Forms that have ALL the words:", "" },
        { &frmMain::optOR, "deed or sale", "deed sale",
            "Find Forms that have ANY of the words:", "DEED or SALE" },
        { &frmMain::optAND, "deed NOT sale", "deed sale",
            "Find Forms that have ALL the words:", "DEED + SALE" },
    };
    ASSERT_NO_FATAL_FAILURE(start(kLibrary));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        (form.get()->*c.mode)->setChecked(true);
        form->cboQuery->setEditText(QString());
        form->TypedKeys.clear();
        type(c.typed);
        EXPECT_EQ(query(), c.box);
        EXPECT_EQ(form->lblSearchGuide->text(), c.guideMode);
        EXPECT_EQ(form->lblSearchGuide1->text(), c.guideQuery);
        EXPECT_EQ(box()->cursorPosition(), c.box.size());
    }
    EXPECT_TRUE(form->fmeSearchMode->isHidden());
    EXPECT_TRUE(dialogs.boxes().isEmpty());
}

TEST_F(SearchTest, KeyFilterCancelsPunctuationAndTheClipboardChordButNotAMenuPaste)
{
    ASSERT_NO_FATAL_FAILURE(start(kLibrary));
    EXPECT_FALSE(form->fmeSearchMode->isHidden());
    type("+-\"%'");
    EXPECT_EQ(query(), "");
    // A refused key leaves the first-use aid up.
    EXPECT_FALSE(form->fmeSearchMode->isHidden());

    QApplication::clipboard()->setText("\"deed of\" -sale");
    pressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(query(), "");
    pressKey(Qt::Key_Insert, Qt::ShiftModifier);
    settle();
    EXPECT_EQ(query(), "\"deed of\" -sale");

    // Delete refreshes the guide although it types no character.
    box()->setCursorPosition(0);
    pressKey(Qt::Key_Delete);
    settle();
    EXPECT_EQ(form->lblSearchGuide1->text(), "DEED + OF\" + -SALE");
}

TEST_F(SearchTest, PastedMarkupIsShownAsTypedInTheGuide)
{
    ASSERT_NO_FATAL_FAILURE(start(kLibrary));
    form->optOR->setChecked(true);
    QApplication::clipboard()->setText("<b>deed</b> <img src=x>");
    QTest::keyClick(box(), Qt::Key_Insert, Qt::ShiftModifier);
    settle();
    EXPECT_EQ(form->lblSearchGuide1->textFormat(), Qt::PlainText);
}

TEST_F(SearchTest, ModeOptionsTwinEachOtherAndCutADanglingOperator)
{
    ASSERT_NO_FATAL_FAILURE(start(kLibrary));
    form->optPHRASE1->setChecked(true);
    EXPECT_TRUE(form->optPHRASE->isChecked());
    form->cboQuery->setEditText("or deed or");
    form->optAND->click();
    settle();
    EXPECT_TRUE(form->optAND1->isChecked());
    EXPECT_EQ(query(), "deed ");
    EXPECT_EQ(form->lblSearchGuide->text(), "Find Forms that have ALL the words:");
    EXPECT_EQ(box()->cursorPosition(), 5);

    form->optOR1->setChecked(true);
    EXPECT_TRUE(form->optOR->isChecked());
    EXPECT_EQ(form->lblSearchGuide1->text(), "DEED or ");
}

TEST_F(SearchTest, EnterSearchesOnceWithoutTypingALineBreak)
{
    ASSERT_NO_FATAL_FAILURE(start(kLibrary));
    type("deed");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(query(), "deed");
    EXPECT_EQ(entries(form->cboQuery), QStringList { "deed" });
    EXPECT_EQ(entries(form->lstSearch), QStringList { "Deed of Sale" });
}

} // namespace
