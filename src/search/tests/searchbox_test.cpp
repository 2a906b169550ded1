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
        QRadioButton *SearchTabControls::*mode;
        QString typed, box, guideMode, guideQuery;
    };
    const Case cases[] = {
        { &SearchTabControls::optAND, "deed and ", "deed ",
            "Find Forms that have ALL the words:", "DEED + " },
        { &SearchTabControls::optAND, "or deed", "deed", "Find Forms that have ALL the words:", "DEED" },
        { &SearchTabControls::optAND, "and ", "", "Find Forms that have ALL the words:", "" },
        { &SearchTabControls::optOR, "Deed  of   sale", "Deed  of   sale",
            "Find Forms that have ANY of the words:", "DEED or OF or SALE" },
        { &SearchTabControls::optPHRASE, "or deed and ", "or deed and ",
            "Find Forms that have the PHRASE:", "\"OR DEED AND \"" },
        { &SearchTabControls::optAND, " deed", "deed", "Find Forms that have ALL the words:", "DEED" },
        { &SearchTabControls::optAND, " ", "", "Find Forms that have ALL the words:", "" },
        { &SearchTabControls::optOR, "deed or sale", "deed sale",
            "Find Forms that have ANY of the words:", "DEED or SALE" },
        { &SearchTabControls::optAND, "deed NOT sale", "deed sale",
            "Find Forms that have ALL the words:", "DEED + SALE" },
    };
    ASSERT_NO_FATAL_FAILURE(start(kLibrary));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        (form->searchTab().*c.mode)->setChecked(true);
        form->searchTab().cboQuery->setEditText(QString());
        form->TypedKeys.clear();
        type(c.typed);
        EXPECT_EQ(query(), c.box);
        EXPECT_EQ(form->searchTab().lblSearchGuide->text(), c.guideMode);
        EXPECT_EQ(form->searchTab().lblSearchGuide1->text(), c.guideQuery);
        EXPECT_EQ(box()->cursorPosition(), c.box.size());
    }
    EXPECT_TRUE(form->searchTab().fmeSearchMode->isHidden());
    EXPECT_TRUE(dialogs.boxes().isEmpty());
}

TEST_F(SearchTest, KeyFilterCancelsPunctuationAndTheClipboardChordButNotAMenuPaste)
{
    ASSERT_NO_FATAL_FAILURE(start(kLibrary));
    EXPECT_FALSE(form->searchTab().fmeSearchMode->isHidden());
    type("+-\"%");
    EXPECT_EQ(query(), "");
    // A refused key leaves the first-use aid up.
    EXPECT_FALSE(form->searchTab().fmeSearchMode->isHidden());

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
    EXPECT_EQ(form->searchTab().lblSearchGuide1->text(), "DEED + OF\" + -SALE");
}

TEST_F(SearchTest, PastedMarkupIsShownAsTypedInTheGuide)
{
    ASSERT_NO_FATAL_FAILURE(start(kLibrary));
    form->searchTab().optOR->setChecked(true);
    QApplication::clipboard()->setText("<b>deed</b> <img src=x>");
    QTest::keyClick(box(), Qt::Key_Insert, Qt::ShiftModifier);
    settle();
    EXPECT_EQ(form->searchTab().lblSearchGuide1->textFormat(), Qt::PlainText);
}

TEST_F(SearchTest, ModeOptionsTwinEachOtherAndCutADanglingOperator)
{
    ASSERT_NO_FATAL_FAILURE(start(kLibrary));
    form->searchTab().optPHRASE1->setChecked(true);
    EXPECT_TRUE(form->searchTab().optPHRASE->isChecked());
    form->searchTab().cboQuery->setEditText("or deed or");
    form->searchTab().optAND->click();
    settle();
    EXPECT_TRUE(form->searchTab().optAND1->isChecked());
    EXPECT_EQ(query(), "deed ");
    EXPECT_EQ(form->searchTab().lblSearchGuide->text(), "Find Forms that have ALL the words:");
    EXPECT_EQ(box()->cursorPosition(), 5);

    form->searchTab().optOR1->setChecked(true);
    EXPECT_TRUE(form->searchTab().optOR->isChecked());
    EXPECT_EQ(form->searchTab().lblSearchGuide1->text(), "DEED or ");
}

// Lawyers type possessives and names with accents: the box takes them as typed, and the search
// finds them as the forms spell them, in either letter case.
TEST_F(SearchTest, ApostrophesAndAccentedLettersAreTypedAndSearchedAsTheFormsHaveThem)
{
    const QList<FormRecord> forms {
        { "Affidavits", "Loss", "Owner's Affidavit", rtfOf("The owner's title was lost."), 0 },
        { "Affidavits", "Loss", "Joint Affidavit", rtfOf("The owners met."), 0 },
        { "Lease", "Stores", "Store Lease", rtfOf("The Café Ñora of Parañaque."), 0 },
    };
    const struct {
        QString typed;
        QStringList titles;
    } cases[] = {
        { "owner's", { "Owner's Affidavit" } },
        { "owners", { "Joint Affidavit" } },
        { "CAFÉ", { "Store Lease" } },
        { "café ñora", { "Store Lease" } },
    };
    ASSERT_NO_FATAL_FAILURE(start(forms));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        form->searchTab().cboQuery->setEditText(QString());
        for (QChar character : c.typed) {
            const auto key = Qt::Key(character.toUpper().unicode());
            const Qt::KeyboardModifiers shift = character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, QString(character), shift);
            settle();
        }
        EXPECT_EQ(query(), c.typed);
        pressKey(Qt::Key_Return);
        EXPECT_EQ(entries(form->searchTab().lstSearch), c.titles);
    }
}

TEST_F(SearchTest, EnterSearchesOnceWithoutTypingALineBreak)
{
    ASSERT_NO_FATAL_FAILURE(start(kLibrary));
    type("deed");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(query(), "deed");
    EXPECT_EQ(entries(form->searchTab().cboQuery), QStringList { "deed" });
    EXPECT_EQ(entries(form->searchTab().lstSearch), QStringList { "Deed of Sale" });
}

} // namespace
