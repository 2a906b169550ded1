#include "searchfixture.h"

#include <QListWidget>

namespace {

const QList<FormRecord> kLibrary {
    { "Sales", "Deeds", "Deed of Sale", rtfOf("The deed of sale.\nThis Deed binds; a DEED."), 0 },
    { "Sales", "Deeds", "Pairs", rtfOf("AAAA b"), 0 },
};

struct Marked {
    bool blueBold;
    int at;
};

// Whether the one character at position is blue and bold in the viewer.
bool blueBoldAt(RichTextBox *viewer, int position)
{
    viewer->setSelStart(position);
    viewer->setSelLength(1);
    return viewer->SelColor() == QColor(0, 0, 255) && viewer->SelBold() == std::optional<bool>(true);
}

TEST_F(SearchTest, OpeningAResultMarksEveryTermAndRecordsTheHistory)
{
    ASSERT_NO_FATAL_FAILURE(start(kLibrary));
    form->optOR->setChecked(true);
    search("deed of zzz");
    ASSERT_EQ(entries(form->lstSearch), QStringList { "Deed of Sale" });
    form->lstSearch->setCurrentRow(0);
    emit ListClickEvents::of(form->lstSearch)->Click();

    const QString text = form->txtContent->Text();
    EXPECT_EQ(text, "The deed of sale.\nThis Deed binds; a DEED.");
    for (int at : { 4, 7, 9, 10, 23, 37, 40 })
        EXPECT_TRUE(blueBoldAt(form->txtContent, at)) << at;
    for (int at : { 0, 3, 8, 12, 17, 41 })
        EXPECT_FALSE(blueBoldAt(form->txtContent, at)) << at;
    EXPECT_EQ(entries(form->cboDisplayHit), QStringList({ "DEED", "OF" }));
    EXPECT_EQ(form->HitPosition, 1);
    EXPECT_EQ(entries(form->lstHistory), QStringList { "Deed of Sale" });
    EXPECT_TRUE(form->btnNextHit->isVisibleTo(form.get()));
    EXPECT_TRUE(form->lblDisplayHits->isVisibleTo(form.get()));
    EXPECT_TRUE(form->btnPreviousHit->isVisibleTo(form.get()));
    EXPECT_FALSE(form->btnPreviousHit->isEnabled());
}

TEST_F(SearchTest, HitButtonsStepThroughTheHitsAndStopAtEitherEnd)
{
    ASSERT_NO_FATAL_FAILURE(start(kLibrary));
    form->optOR->setChecked(true);
    search("deed of");
    form->lstSearch->setCurrentRow(0);
    emit ListClickEvents::of(form->lstSearch)->Click();
    RichTextBox *viewer = form->txtContent;

    struct Step {
        MyButton *frmMain::*button;
        int selStart;
        QString selected;
    };
    const Step steps[] = {
        { &frmMain::btnNextHit, 4, "deed" },
        { &frmMain::btnNextHit, 9, "of" },
        { &frmMain::btnNextHit, 23, "Deed" },
        { &frmMain::btnPreviousHit, 9, "of" },
        { &frmMain::btnNextHit, 23, "Deed" },
        { &frmMain::btnNextHit, 37, "DEED" },
        // Past the last hit nothing more is selected; back from there is the last hit.
        { &frmMain::btnNextHit, 37, "DEED" },
        { &frmMain::btnPreviousHit, 37, "DEED" },
        { &frmMain::btnPreviousHit, 23, "Deed" },
        { &frmMain::btnPreviousHit, 9, "of" },
        { &frmMain::btnPreviousHit, 4, "deed" },
        // Before the first hit the selection stays and the next scan starts at the top.
        { &frmMain::btnPreviousHit, 4, "deed" },
        { &frmMain::btnNextHit, 4, "deed" },
    };
    for (const Step &step : steps) {
        (form.get()->*step.button)->click();
        EXPECT_EQ(viewer->SelStart(), step.selStart) << step.selected.toStdString();
        EXPECT_EQ(viewer->SelText(), step.selected);
        EXPECT_TRUE(form->btnPreviousHit->isEnabled());
    }
}

TEST_F(SearchTest, OverlapsAreMarkedAndAnEmptiedBoxOpensWithoutMarks)
{
    ASSERT_NO_FATAL_FAILURE(start(kLibrary));
    search("aa");
    form->lstSearch->setCurrentRow(0);
    emit ListClickEvents::of(form->lstSearch)->Click();
    for (int at : { 0, 1, 2, 3 })
        EXPECT_TRUE(blueBoldAt(form->txtContent, at)) << at;
    EXPECT_EQ(entries(form->cboDisplayHit), QStringList { "AA" });

    form->cboQuery->setEditText(QString());
    form->lstSearch->setCurrentRow(0);
    emit ListClickEvents::of(form->lstSearch)->Click();
    EXPECT_FALSE(blueBoldAt(form->txtContent, 0));
    EXPECT_TRUE(entries(form->cboDisplayHit).isEmpty());
    form->txtContent->setSelStart(0);
    form->btnNextHit->click();
    EXPECT_EQ(form->txtContent->SelLength(), 0);
}

} // namespace
