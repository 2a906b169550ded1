/*
 * Checks how the My Forms panel loads, lists, opens for editing and writes the shown form back
 * when another sub-category is clicked. Layouts are read from the visibility pattern the fixture
 * maps to names such as browse, edit, new-form and empty. stored() compares the rows before and
 * after each step. Write-back asks no question, so a box appears only when it is refused.
 */
#include "myformsfixture.h"

#include <functional>

namespace {

TEST_F(MyFormsTest, LoadShowsTheFirstTitleOfTheFirstSubCategory)
{
    start(sampleForms());
    EXPECT_EQ(entries(form->myFormsTab().lstMySubCategory), QStringList({ "Affidavits", "Letters" }));
    EXPECT_EQ(entries(form->myFormsTab().cboMySubCategory), entries(form->myFormsTab().lstMySubCategory));
    // Only the first sub-category's titles are listed, and its first title is opened in the boxes
    // and the editor.
    EXPECT_EQ(entries(form->myFormsTab().lstMyTitle), QStringList({ "Affidavit of Loss" }));
    EXPECT_EQ(form->myFormsTab().txtMyTitle->text(), "Affidavit of Loss");
    EXPECT_EQ(form->myFormsTab().cboMySubCategory->currentText(), "Affidavits");
    EXPECT_EQ(form->txtMyContent->Text().trimmed(), "I lost my ID.");
    EXPECT_EQ(layout(), "browse");
    EXPECT_TRUE(form->MyFormLoaded);
    EXPECT_EQ(undoResets.last(), "ResetMyFormUndo");
    EXPECT_TRUE(dialogs.boxes().isEmpty());

    // With only a library form there is no user form to show, so the panel is empty and nothing
    // counts as loaded.
    start({ sampleForms().first() });
    EXPECT_EQ(layout(), "empty");
    EXPECT_FALSE(form->MyFormLoaded);
}

TEST_F(MyFormsTest, SubCategoriesDifferingInCaseAreBothListed)
{
    // Deeds and deeds are kept apart: three forms give two sub-category entries, and the combo box
    // must match the list.
    start({ { "My Forms", "Deeds", "A", rtfOf("a"), 0 }, { "My Forms", "deeds", "B", rtfOf("b"), 0 },
        { "My Forms", "Deeds", "C", rtfOf("c"), 0 } });
    EXPECT_EQ(entries(form->myFormsTab().lstMySubCategory).size(), 2);
    EXPECT_EQ(entries(form->myFormsTab().cboMySubCategory), entries(form->myFormsTab().lstMySubCategory));
}

TEST_F(MyFormsTest, EditingOpensTheBoxesByTheRuleOfThePanel)
{
    struct Case {
        const char *what;
        bool storedForms;
        std::function<void()> act;
        const char *expected;
    };
    const Case cases[] = {
        { "Edit button", true, [this] { form->myFormsTab().btnEdit->click(); }, "edit" },
        { "double click on a title", true,
            [this] {
                const QRect entry
                    = form->myFormsTab().lstMyTitle->visualItemRect(form->myFormsTab().lstMyTitle->item(0));
                // As the platform delivers a double click: a whole click, then the second press.
                QWidget *viewport = form->myFormsTab().lstMyTitle->viewport();
                QTest::mouseClick(viewport, Qt::LeftButton, {}, entry.center());
                QTest::mouseDClick(viewport, Qt::LeftButton, {}, entry.center());
                QTest::mouseRelease(viewport, Qt::LeftButton, {}, entry.center());
            },
            "edit" },
        { "click into the editor", true,
            [this] { QTest::mouseClick(form->txtMyContent->viewport(), Qt::LeftButton); }, "edit" },
        { "New", true, [this] { form->myFormsTab().btnNew->click(); }, "new-form" },
        { "click into the editor of a new form", true,
            [this] {
                form->myFormsTab().btnNew->click();
                QTest::mouseClick(form->txtMyContent->viewport(), Qt::LeftButton);
            },
            "new-form" },
        { "click into the editor with no form", false,
            [this] { QTest::mouseClick(form->txtMyContent->viewport(), Qt::LeftButton); }, "empty" },
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        // Cases with no stored forms start from the library deed alone, so the panel begins empty
        // and stored() stays at 0.
        start(test.storedForms ? sampleForms() : QList<FormRecord> { sampleForms().first() });
        test.act();
        EXPECT_EQ(layout(), test.expected);
        EXPECT_EQ(stored().size(), test.storedForms ? 3 : 0) << "editing changes no data";
    }
}

// Typed as the keyboard sends the keys, to whichever widget has the focus by then: the editable
// category box takes them itself, not in its line edit.
TEST_F(MyFormsTest, EnterMovesFromTitleToCategoryToEditor)
{
    start(sampleForms());
    form->myFormsTab().btnNew->click();
    // Focus is set by hand after New; from then on the keys go wherever the focus has moved.
    form->myFormsTab().txtMyTitle->setFocus();
    const auto type = [](const char *text) {
        for (const char *key = text; *key; ++key)
            typeKey(*key);
    };
    type("Kbd Title");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(focused(), form->myFormsTab().cboMySubCategory);
    type("Kbd Cat");
    // Key_Enter, the keypad key, must act like Return in the category box.
    pressKey(Qt::Key_Enter);
    EXPECT_EQ(focused(), form->txtMyContent);
    type("typed");
    EXPECT_EQ(form->myFormsTab().txtMyTitle->text(), "Kbd Title");
    EXPECT_EQ(form->myFormsTab().cboMySubCategory->currentText(), "Kbd Cat");
    EXPECT_EQ(form->txtMyContent->Text(), "typed");

    form->myFormsTab().txtMyTitle->setFocus();
    // Tab from the title followed by a letter must not land in the content editor; only Return and
    // Enter take that path.
    pressKey(Qt::Key_Tab);
    pressKey(Qt::Key_A);
    EXPECT_NE(focused(), form->txtMyContent);
}

TEST_F(MyFormsTest, ClickingASubCategoryWritesTheShownFormBackWithoutAQuestion)
{
    start(sampleForms());
    showForm("Letters", "Demand Letter");
    form->document().setDocumentSaved(false);
    // The category is changed too, but the row must stay under Letters: write-back stores the
    // typed title and text, not the typed sub-category.
    fill("Final Demand Letter", "Changed Category", "Pay within three days.");
    clickEntry(form->myFormsTab().lstMySubCategory, "Letters");

    EXPECT_TRUE(dialogs.boxes().isEmpty());
    EXPECT_EQ(stored(),
        QStringList({ "Affidavits/Affidavit of Loss: I lost my ID.",
            "Letters/Collection Letter: Your account is past due.",
            "Letters/Final Demand Letter: Pay within three days." }));
    EXPECT_EQ(
        entries(form->myFormsTab().lstMyTitle), QStringList({ "Collection Letter", "Final Demand Letter" }));
    // Write-back is not a save, so the document stays unsaved.
    EXPECT_FALSE(form->document().DocumentSaved());

    // A restart shows the write-back reached the database. There are still three rows, so Demand
    // Letter was replaced.
    restart();
    EXPECT_EQ(stored().size(), 3);
    EXPECT_TRUE(stored().contains("Letters/Final Demand Letter: Pay within three days."));
}

TEST_F(MyFormsTest, NothingIsWrittenBackWithoutATitleANewFormOrInAReload)
{
    struct Case {
        const char *what;
        std::function<void()> act;
    };
    // Each case edits the shown form and then loses it in a way that must store nothing and ask
    // nothing.
    const Case cases[] = {
        { "cleared title",
            [this] {
                fill("", "Letters", "Changed");
                clickEntry(form->myFormsTab().lstMySubCategory, "Affidavits");
            } },
        { "new form dropped by a sub-category click",
            [this] {
                form->myFormsTab().btnNew->click();
                fill("Brand New", "Letters", "New text");
                clickEntry(form->myFormsTab().lstMySubCategory, "Affidavits");
                // Clicking a sub-category drops the unsaved new form and opens Affidavit of Loss
                // instead.
                EXPECT_EQ(form->myFormsTab().txtMyTitle->text(), "Affidavit of Loss");
            } },
        { "reload of the panel",
            [this] {
                fill("Renamed", "Letters", "Changed");
                // Emitting LoadMyForms reloads the panel and discards the typed edits.
                emit form->LoadMyForms();
                EXPECT_EQ(form->myFormsTab().txtMyTitle->text(), "Affidavit of Loss");
            } },
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        start(sampleForms());
        const QStringList before = stored();
        test.act();
        EXPECT_EQ(stored(), before);
        EXPECT_TRUE(dialogs.boxes().isEmpty());
    }
}

TEST_F(MyFormsTest, RefusedWriteBackKeepsTheEditsAndSaysSo)
{
    start(sampleForms());
    showForm("Letters", "Demand Letter");
    // The trigger aborts every update to Forms, so the write-back itself fails.
    sql("CREATE TRIGGER Refuse BEFORE UPDATE ON Forms BEGIN SELECT RAISE(ABORT, 'refused'); END");
    fill("Final Demand Letter", "Letters", "Pay within three days.");
    clickEntry(form->myFormsTab().lstMySubCategory, "Affidavits");

    ASSERT_EQ(dialogs.boxes().size(), 1);
    EXPECT_EQ(dialogs.boxes().at(0).style, 48);
    EXPECT_EQ(dialogs.boxes().at(0).title, "My Forms");
    EXPECT_TRUE(dialogs.boxes().at(0).text.endsWith("   "));
    // On refusal the click has no effect: the edits stay and Letters stays selected, ready for a
    // retry.
    EXPECT_EQ(form->myFormsTab().txtMyTitle->text(), "Final Demand Letter");
    EXPECT_EQ(form->txtMyContent->Text(), "Pay within three days.");
    EXPECT_EQ(form->myFormsTab().lstMySubCategory->currentItem()->text(), "Letters");
    EXPECT_TRUE(stored().contains("Letters/Demand Letter: Pay within five days."));

    sql("DROP TRIGGER Refuse");
    // Once the trigger is dropped, the same click writes the edits and then moves to Affidavits.
    clickEntry(form->myFormsTab().lstMySubCategory, "Affidavits");
    EXPECT_TRUE(stored().contains("Letters/Final Demand Letter: Pay within three days."));
    EXPECT_EQ(form->myFormsTab().txtMyTitle->text(), "Affidavit of Loss");
}

// Renaming "Demand Letter" to "collection letter" used to be stored without a word: the form was
// then unreachable and Delete on it removed Collection Letter.
TEST_F(MyFormsTest, WriteBackRefusesATitleAnotherFormHolds)
{
    start(sampleForms());
    showForm("Letters", "Demand Letter");
    const QStringList before = stored();
    fill("collection letter", "Letters", "Pay within three days.");
    clickEntry(form->myFormsTab().lstMySubCategory, "Affidavits");

    // The clash is found before writing: one box names the holder, nothing is stored and the focus
    // goes back to the title.
    ASSERT_EQ(dialogs.boxes().size(), 1);
    EXPECT_EQ(dialogs.boxes().at(0).text, myforms::titleUsedMessage({ "Collection Letter", "Letters" }));
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(form->myFormsTab().txtMyTitle->text(), "collection letter");
    EXPECT_EQ(form->txtMyContent->Text(), "Pay within three days.");
    EXPECT_EQ(form->myFormsTab().lstMySubCategory->currentItem()->text(), "Letters");
    EXPECT_EQ(focused(), form->myFormsTab().txtMyTitle);
}

} // namespace
