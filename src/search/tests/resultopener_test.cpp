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
    form->searchTab().optOR->setChecked(true);
    search("deed of zzz");
    ASSERT_EQ(entries(form->searchTab().lstSearch), QStringList { "Deed of Sale" });
    form->searchTab().lstSearch->setCurrentRow(0);
    emit ListClickEvents::of(form->searchTab().lstSearch)->Click();

    const QString text = form->txtContent->Text();
    EXPECT_EQ(text, "The deed of sale.\nThis Deed binds; a DEED.");
    for (int at : { 4, 7, 9, 10, 23, 37, 40 })
        EXPECT_TRUE(blueBoldAt(form->txtContent, at)) << at;
    for (int at : { 0, 3, 8, 12, 17, 41 })
        EXPECT_FALSE(blueBoldAt(form->txtContent, at)) << at;
    EXPECT_EQ(entries(form->searchTab().cboDisplayHit), QStringList({ "DEED", "OF" }));
    EXPECT_EQ(form->HitPosition, 1);
    EXPECT_EQ(entries(form->favoritesAndHistory().lstHistory), QStringList { "Deed of Sale" });
    EXPECT_TRUE(form->searchTab().btnNextHit->isVisibleTo(form.get()));
    EXPECT_TRUE(form->searchTab().lblDisplayHits->isVisibleTo(form.get()));
    EXPECT_TRUE(form->searchTab().btnPreviousHit->isVisibleTo(form.get()));
    EXPECT_FALSE(form->searchTab().btnPreviousHit->isEnabled());
}

TEST_F(SearchTest, HitButtonsStepThroughTheHitsAndStopAtEitherEnd)
{
    ASSERT_NO_FATAL_FAILURE(start(kLibrary));
    form->searchTab().optOR->setChecked(true);
    search("deed of");
    form->searchTab().lstSearch->setCurrentRow(0);
    emit ListClickEvents::of(form->searchTab().lstSearch)->Click();
    RichTextBox *viewer = form->txtContent;

    struct Step {
        MyButton *SearchTabControls::*button;
        int selStart;
        QString selected;
    };
    const Step steps[] = {
        { &SearchTabControls::btnNextHit, 4, "deed" },
        { &SearchTabControls::btnNextHit, 9, "of" },
        { &SearchTabControls::btnNextHit, 23, "Deed" },
        { &SearchTabControls::btnPreviousHit, 9, "of" },
        { &SearchTabControls::btnNextHit, 23, "Deed" },
        { &SearchTabControls::btnNextHit, 37, "DEED" },
        // Past the last hit nothing more is selected; back from there is the last hit.
        { &SearchTabControls::btnNextHit, 37, "DEED" },
        { &SearchTabControls::btnPreviousHit, 37, "DEED" },
        { &SearchTabControls::btnPreviousHit, 23, "Deed" },
        { &SearchTabControls::btnPreviousHit, 9, "of" },
        { &SearchTabControls::btnPreviousHit, 4, "deed" },
        // Before the first hit the selection stays and the next scan starts at the top.
        { &SearchTabControls::btnPreviousHit, 4, "deed" },
        { &SearchTabControls::btnNextHit, 4, "deed" },
    };
    for (const Step &step : steps) {
        (form->searchTab().*step.button)->click();
        EXPECT_EQ(viewer->SelStart(), step.selStart) << step.selected.toStdString();
        EXPECT_EQ(viewer->SelText(), step.selected);
        EXPECT_TRUE(form->searchTab().btnPreviousHit->isEnabled());
    }
}

TEST_F(SearchTest, OverlapsAreMarkedAndAnEmptiedBoxOpensWithoutMarks)
{
    ASSERT_NO_FATAL_FAILURE(start(kLibrary));
    search("aa");
    form->searchTab().lstSearch->setCurrentRow(0);
    emit ListClickEvents::of(form->searchTab().lstSearch)->Click();
    for (int at : { 0, 1, 2, 3 })
        EXPECT_TRUE(blueBoldAt(form->txtContent, at)) << at;
    EXPECT_EQ(entries(form->searchTab().cboDisplayHit), QStringList { "AA" });

    form->searchTab().cboQuery->setEditText(QString());
    form->searchTab().lstSearch->setCurrentRow(0);
    emit ListClickEvents::of(form->searchTab().lstSearch)->Click();
    EXPECT_FALSE(blueBoldAt(form->txtContent, 0));
    EXPECT_TRUE(entries(form->searchTab().cboDisplayHit).isEmpty());
    form->txtContent->setSelStart(0);
    form->searchTab().btnNextHit->click();
    EXPECT_EQ(form->txtContent->SelLength(), 0);
}

} // namespace
