/*
 * Drives the My Forms buttons and the Add to My Forms menu through the MyFormsTest fixture. Each
 * outcome is checked in the stored rows, the panel layout, the focus, the message boxes and the
 * saved flag. Most tests start from sampleForms, whose three My Forms rows make a stored() size of
 * 3 the unchanged baseline. Questions are answered ahead of time with dialogs.answerNext. The
 * count of recorded boxes shows whether a check refused before or after the question.
 */
#include "myformsfixture.h"

#include "undocommands.h"

#include <QAction>

namespace {

TEST_F(MyFormsTest, NewStartsABlankFormInTheTitleBox)
{
    start(sampleForms());
    form->myFormsTab().btnNew->click();
    EXPECT_EQ(layout(), "new-form");
    EXPECT_TRUE(form->myFormsTab().txtMyTitle->text().isEmpty());
    EXPECT_TRUE(form->myFormsTab().cboMySubCategory->currentText().isEmpty());
    EXPECT_TRUE(form->txtMyContent->Text().isEmpty());
    EXPECT_EQ(form->txtMyContent->SelFontName(), "Times New Roman");
    EXPECT_EQ(form->txtMyContent->SelFontSize(), 12);
    EXPECT_EQ(focused(), form->myFormsTab().txtMyTitle);
    EXPECT_TRUE(form->NewMyFormMode);
    EXPECT_FALSE(form->MyFormLoaded);
    EXPECT_EQ(undoResets.last(), "ResetMyFormUndo");
}

TEST_F(MyFormsTest, NewFormHistoryStartsAtTheEmptyFormAndAddClearsIt)
{
    // Passing true attaches the real editing commands, so MyFormUndo holds real positions instead
    // of signal names recorded by the fixture.
    start(sampleForms(), true);
    const UndoHistory &history = form->document().MyFormUndo;
    form->myFormsTab().btnNew->click();
    EXPECT_EQ(history.Position, 1);
    form->myFormsTab().txtMyTitle->setText("Typed Form");
    form->myFormsTab().cboMySubCategory->setEditText("Typed");
    QTest::keyClicks(form->txtMyContent, "abc");
    // From position 1 after New, the title, the category and the three typed letters must leave
    // the history at 4, with undo enabled.
    EXPECT_EQ(history.Position, 4);
    EXPECT_TRUE(form->editToolBar().btnMyUndo->isEnabled());

    form->myFormsTab().btnAddNew->click();
    EXPECT_TRUE(stored().contains("Typed/Typed Form: abc"));
    // Add must empty the history: position and redo count drop to 0, and both undo controls turn
    // off.
    EXPECT_EQ(history.Position, 0);
    EXPECT_EQ(history.RedoCount, 0);
    EXPECT_FALSE(form->editToolBar().btnMyUndo->isEnabled());
    EXPECT_FALSE(form->menus().mnuUndo->isEnabled());
}

TEST_F(MyFormsTest, AddChecksRefuseInOrderAndStoreNothing)
{
    struct Case {
        const char *title;
        const char *subCategory;
        const char *text;
        QString message;
        const char *focus;
    };
    // Order matters, since each case passes the checks above it. The second case fails on a title
    // a library form holds in another letter case, and the message quotes that form's stored
    // spelling and sub-category.
    const Case cases[] = {
        { "", "", "", "The Form has no TITLE!   ", "txtMyTitle" },
        { "deed of ABSOLUTE sale", "", "",
            "A Form with the Title 'Deed of Absolute Sale'   \r\nalready exists under 'Deeds'.   \r\n\r\n"
            "Please change the Title of your New Form.   ",
            "txtMyTitle" },
        { "New Title", "", "", "Please enter the Form's Category!   ", "cboMySubCategory" },
        { "New Title", "Mine", "", "The Form is empty!   ", "txtMyContent" },
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.message.toStdString());
        start(sampleForms());
        form->myFormsTab().btnNew->click();
        fill(test.title, test.subCategory, test.text);
        // Marking the document unsaved lets the loop check that a refused Add does not set the
        // saved flag.
        form->document().setDocumentSaved(false);
        const qsizetype shown = dialogs.boxes().size();
        form->myFormsTab().btnAddNew->click();
        ASSERT_EQ(dialogs.boxes().size(), shown + 1);
        EXPECT_EQ(dialogs.boxes().last().text, test.message);
        EXPECT_EQ(dialogs.boxes().last().style, 64);
        EXPECT_EQ(dialogs.boxes().last().title, "My Forms");
        ASSERT_NE(focused(), nullptr);
        EXPECT_EQ(focused()->objectName(), test.focus);
        // Three is the count of My Forms rows in sampleForms, so nothing was added.
        EXPECT_EQ(stored().size(), 3);
        EXPECT_EQ(layout(), "new-form");
        EXPECT_FALSE(form->document().DocumentSaved());
    }
}

TEST_F(MyFormsTest, AddedFormIsStoredAndThePanelShowsTheFirstTitle)
{
    start(sampleForms());
    form->myFormsTab().btnNew->click();
    fill("Zoning Affidavit", "Zoning", "  Sworn statement.");
    form->document().setDocumentSaved(false);
    form->myFormsTab().btnAddNew->click();

    EXPECT_TRUE(dialogs.boxes().isEmpty());
    EXPECT_TRUE(stored().contains("Zoning/Zoning Affidavit: Sworn statement."));
    // After Add, the panel shows the first title of the first sorted sub-category, here Affidavit
    // of Loss, with Zoning now listed third.
    EXPECT_EQ(form->myFormsTab().txtMyTitle->text(), "Affidavit of Loss");
    EXPECT_EQ(
        entries(form->myFormsTab().lstMySubCategory), QStringList({ "Affidavits", "Letters", "Zoning" }));
    EXPECT_EQ(layout(), "browse");
    EXPECT_TRUE(form->document().DocumentSaved());
    EXPECT_FALSE(form->NewMyFormMode);
    EXPECT_EQ(undoResets.last(), "ClearMyFormUndo");

    restart();
    EXPECT_EQ(stored().size(), 4);
    // The FormText row joined to the new form must hold its text, and the test expects it in
    // lowercase.
    const Recordset shadow = form->database().query(
        u"SELECT Text FROM FormText JOIN Forms ON FormText.FormId = Forms.rowid WHERE Title = ?1",
        { "Zoning Affidavit" });
    EXPECT_TRUE(shadow.text(u"Text").contains("sworn statement.")) << "the search sees the new form";
}

TEST_F(MyFormsTest, RefusedAddKeepsTheNewFormAndSaysSo)
{
    start(sampleForms());
    form->myFormsTab().btnNew->click();
    fill("Zoning Affidavit", "Zoning", "Sworn statement.");
    form->document().setDocumentSaved(false);
    // The trigger aborts every insert into Forms, so Add fails at the database after all input
    // checks have passed.
    sql("CREATE TRIGGER Refuse BEFORE INSERT ON Forms BEGIN SELECT RAISE(ABORT, 'full'); END");
    form->myFormsTab().btnAddNew->click();

    ASSERT_EQ(dialogs.boxes().size(), 1);
    EXPECT_EQ(dialogs.boxes().at(0).style, 16);
    EXPECT_EQ(dialogs.boxes().at(0).title, "My Forms");
    // Only the trailing spaces are checked, not the wording.
    EXPECT_TRUE(dialogs.boxes().at(0).text.endsWith("   "));
    EXPECT_EQ(form->myFormsTab().txtMyTitle->text(), "Zoning Affidavit");
    EXPECT_EQ(form->myFormsTab().cboMySubCategory->currentText(), "Zoning");
    EXPECT_EQ(form->txtMyContent->Text(), "Sworn statement.");
    EXPECT_EQ(layout(), "new-form");
    EXPECT_FALSE(form->document().DocumentSaved());

    // With the trigger gone, the same click succeeds, which shows the refused Add left the new
    // form ready to retry.
    sql("DROP TRIGGER Refuse");
    form->myFormsTab().btnAddNew->click();
    EXPECT_TRUE(stored().contains("Zoning/Zoning Affidavit: Sworn statement."));
    EXPECT_TRUE(form->document().DocumentSaved());
}

TEST_F(MyFormsTest, UpdateMovesTheFormToItsNewSubCategory)
{
    start(sampleForms());
    showForm("Letters", "Demand Letter");
    form->myFormsTab().btnEdit->click();
    fill("Final Demand", "Demands", "Pay today.");
    form->document().setDocumentSaved(false);
    dialogs.answerNext(dialogs::Answer::Yes);
    // Answered Yes, Update rewrites the form under its new sub-category and replaces the old row
    // rather than adding one.
    form->myFormsTab().btnUpdate->click();

    ASSERT_EQ(dialogs.boxes().size(), 1);
    EXPECT_EQ(dialogs.boxes().at(0).text, "Save Changes to the Current Form?   ");
    EXPECT_EQ(dialogs.boxes().at(0).style, 36);
    EXPECT_TRUE(stored().contains("Demands/Final Demand: Pay today."));
    EXPECT_FALSE(stored().contains("Letters/Demand Letter: Pay within five days."));
    EXPECT_EQ(
        entries(form->myFormsTab().lstMySubCategory), QStringList({ "Affidavits", "Demands", "Letters" }));
    // The category combo box must list the same sub-categories as the list, Demands included.
    EXPECT_EQ(entries(form->myFormsTab().cboMySubCategory), entries(form->myFormsTab().lstMySubCategory));
    EXPECT_EQ(layout(), "browse");
    EXPECT_TRUE(form->document().DocumentSaved());
    EXPECT_EQ(undoResets.last(), "ClearMyFormUndo");

    restart();
    EXPECT_TRUE(stored().contains("Demands/Final Demand: Pay today."));
}

TEST_F(MyFormsTest, UpdateAnsweredNoDropsTheEdits)
{
    start(sampleForms());
    showForm("Letters", "Demand Letter");
    const QStringList before = stored();
    fill("Final Demand", "Demands", "Pay today.");
    form->document().setDocumentSaved(false);
    dialogs.answerNext(dialogs::Answer::No);
    // Answered No, Update stores nothing and the panel goes back to Affidavit of Loss, while the
    // document stays unsaved.
    form->myFormsTab().btnUpdate->click();

    EXPECT_EQ(stored(), before);
    EXPECT_EQ(form->myFormsTab().txtMyTitle->text(), "Affidavit of Loss");
    EXPECT_FALSE(form->document().DocumentSaved());
}

// Every form opens by its title: a second holder of one, in any letter case, would be
// unreachable and Delete on it would remove the first.
TEST_F(MyFormsTest, UpdateRefusesATitleAnotherFormHoldsAndKeepsTheEdits)
{
    start(sampleForms());
    showForm("Letters", "Demand Letter");
    const QStringList before = stored();
    const struct {
        const char *typed;
        myforms::TitleOwner owner;
    } cases[] = {
        { "COLLECTION LETTER", { "Collection Letter", "Letters" } },
        { "deed of absolute sale", { "Deed of Absolute Sale", "Deeds" } },
    };
    // Each typed title matches another stored form in a different letter case, one user form and
    // one library form. The message must name the holder's stored title and sub-category.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const qsizetype shown = dialogs.boxes().size();
        fill(c.typed, "Letters", "Pay today.");
        const qsizetype resets = undoResets.size();
        form->myFormsTab().btnUpdate->click();

        // One new box, not two: the clash is found before the save question, so no answer needs to
        // be queued.
        ASSERT_EQ(dialogs.boxes().size(), shown + 1) << "refused before the question";
        EXPECT_EQ(dialogs.boxes().last().text, myforms::titleUsedMessage(c.owner));
        EXPECT_EQ(dialogs.boxes().last().title, "My Forms");
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(form->myFormsTab().txtMyTitle->text(), c.typed);
        EXPECT_EQ(form->txtMyContent->Text(), "Pay today.");
        EXPECT_EQ(focused(), form->myFormsTab().txtMyTitle);
        // A refused Update must send no undo signal, so the typed edits stay undoable.
        EXPECT_EQ(undoResets.size(), resets) << "the undo state is kept";
    }

    // Its own title in another letter case is no clash.
    form->myFormsTab().txtMyTitle->setText("DEMAND LETTER");
    dialogs.answerNext(dialogs::Answer::Yes);
    form->myFormsTab().btnUpdate->click();
    EXPECT_TRUE(stored().contains("Letters/DEMAND LETTER: Pay today."));
    // Still three rows, so the shown form was renamed in place.
    EXPECT_EQ(stored().size(), 3);
}

TEST_F(MyFormsTest, UpdateOnAFullDiskSaysSoAndKeepsTheEdits)
{
    // A small filesystem is mounted over the test folder; where mounting is not possible, the test
    // is skipped with the reason disk.why() gives.
    SmallFileSystem disk(2048, folder.path());
    if (!disk.isMounted())
        GTEST_SKIP() << disk.why();
    start(sampleForms());
    showForm("Letters", "Demand Letter");
    const QStringList before = stored();
    // The disk is filled only after start, so loading works and only the later write runs out of
    // room.
    ASSERT_TRUE(disk.fill());
    QString longText;
    // About 180,000 characters: 4000 lines of 42 to 45 characters each, enough that the write
    // needs new space on the full disk.
    for (int line = 0; line < 4000; ++line)
        longText += QStringLiteral("Line %1 of the demand, to be paid in full.\n").arg(line);
    fill("Demand Letter", "Letters", longText);
    dialogs.answerNext(dialogs::Answer::Yes);
    form->myFormsTab().btnUpdate->click();

    // Two boxes: the save question answered Yes, then the failure. The failure must speak of the
    // full disk and must not read as a title clash.
    ASSERT_EQ(dialogs.boxes().size(), 2);
    const QString said = dialogs.boxes().at(1).text;
    EXPECT_TRUE(said.contains("The disk is full")) << said.toStdString();
    EXPECT_FALSE(said.contains("already exists"));
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(form->txtMyContent->Text().startsWith("Line 0 of the demand"));
    EXPECT_EQ(focused(), form->myFormsTab().txtMyTitle);
    // Destroying the window here, while disk still exists, keeps TearDown from destroying it after
    // disk's destructor has run at the end of this scope.
    form.reset();
}

TEST_F(MyFormsTest, UpdateChecksNameWhatIsMissing)
{
    start(sampleForms());
    // Clearing the content of the shown form is enough for Update to refuse on the empty text and
    // put the focus in the editor.
    form->txtMyContent->setText(QString());
    form->myFormsTab().btnUpdate->click();
    ASSERT_EQ(dialogs.boxes().size(), 1);
    EXPECT_EQ(dialogs.boxes().at(0).text, "The Form is empty!   ");
    EXPECT_EQ(focused(), form->txtMyContent);
}

TEST_F(MyFormsTest, DeletingTheLastFormLeavesAnEmptyPanel)
{
    // Only the library deed and Demand Letter, so there is a single user form to delete.
    start({ sampleForms().first(), sampleForms().at(1) });
    form->document().setDocumentSaved(false);
    dialogs.answerNext(dialogs::Answer::No);
    form->myFormsTab().btnDelete->click();
    EXPECT_EQ(stored().size(), 1);
    EXPECT_FALSE(form->document().DocumentSaved());

    dialogs.answerNext(dialogs::Answer::Yes);
    form->myFormsTab().btnDelete->click();
    // The second box is this question; the first was the one answered No.
    EXPECT_EQ(dialogs.boxes().at(1).text, "Delete Current Form?   ");
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(layout(), "empty");
    EXPECT_TRUE(form->myFormsTab().txtMyTitle->text().isEmpty());
    EXPECT_TRUE(form->myFormsTab().cboMySubCategory->currentText().isEmpty());
    EXPECT_TRUE(form->txtMyContent->Text().isEmpty());
    EXPECT_TRUE(form->document().DocumentSaved());
    // Delete removes only My Forms rows, so the library deed is still in Forms.
    EXPECT_EQ(form->database().rowCount(FormsDatabase::Table::Forms), 1) << "the library form stays";

    // With nothing shown, a third Delete asks nothing and only reports that no form was found.
    form->myFormsTab().btnDelete->click();
    EXPECT_EQ(dialogs.boxes().last().text, "No Form was Found!   ");
    EXPECT_EQ(dialogs.boxes().last().style, 64);
}

TEST_F(MyFormsTest, CancelDropsTheNewForm)
{
    start(sampleForms());
    form->myFormsTab().btnNew->click();
    fill("Draft", "Drafts", "Draft text");
    form->myFormsTab().btnCancelNew->click();
    EXPECT_EQ(form->myFormsTab().txtMyTitle->text(), "Affidavit of Loss");
    EXPECT_EQ(layout(), "browse");
    EXPECT_EQ(stored().size(), 3);

    // With no user forms, Cancel shows the empty layout and leaves new-form mode, but the typed
    // title and text stay in the boxes.
    start({ sampleForms().first() });
    form->myFormsTab().btnNew->click();
    fill("Draft", "Drafts", "Draft text");
    form->myFormsTab().btnCancelNew->click();
    EXPECT_EQ(layout(), "empty");
    EXPECT_EQ(form->myFormsTab().txtMyTitle->text(), "Draft");
    EXPECT_EQ(form->txtMyContent->Text(), "Draft text");
    EXPECT_FALSE(form->NewMyFormMode);
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(MyFormsTest, AddToMyFormsFromTheEditTabCopiesTheDocumentAndAsksForATitle)
{
    start(sampleForms());
    // Starting away from index 5, the menu command must switch there and copy txtContent into
    // txtMyContent. With no title yet, it refuses at once.
    form->SSTab->setCurrentIndex(2);
    form->txtContent->setText("Contract of lease.");
    form->menus().mnuAddToMyForms->trigger();

    EXPECT_EQ(form->SSTab->currentIndex(), 5);
    EXPECT_EQ(form->txtMyContent->Text(), "Contract of lease.");
    ASSERT_EQ(dialogs.boxes().size(), 1);
    EXPECT_EQ(dialogs.boxes().at(0).text, "The Form has no TITLE!   ");
    EXPECT_EQ(focused(), form->myFormsTab().txtMyTitle);
    EXPECT_EQ(layout(), "new-form");
    EXPECT_FALSE(form->document().DocumentSaved());

    form->myFormsTab().txtMyTitle->setText("Lease of a House");
    form->myFormsTab().cboMySubCategory->setEditText("Leases");
    form->myFormsTab().btnAddNew->click();
    EXPECT_TRUE(stored().contains("Leases/Lease of a House: Contract of lease."));
    EXPECT_TRUE(form->document().DocumentSaved());
}

TEST_F(MyFormsTest, AddToMyFormsOnTheTabUpdatesTheShownFormAndLeavesItUnsaved)
{
    start(sampleForms());
    fill("Affidavit of Loss", "Affidavits", "I lost my passport.");
    dialogs.answerNext(dialogs::Answer::Yes);
    // On the My Forms tab the command acts as Update on the shown form: it asks, then stores the
    // new text. Unlike the Update button, it leaves the document unsaved.
    form->menus().mnuAddToMyForms->trigger();
    ASSERT_EQ(dialogs.boxes().size(), 1);
    EXPECT_EQ(dialogs.boxes().at(0).text, "Save Changes to the Current Form?   ");
    EXPECT_TRUE(stored().contains("Affidavits/Affidavit of Loss: I lost my passport."));
    EXPECT_FALSE(form->document().DocumentSaved());
}

} // namespace
