#include "searchfixture.h"
#include "searchresults.h"

#include <QTimer>

namespace {

QList<FormRecord> numberedForms(int count, const QString &text)
{
    QList<FormRecord> forms;
    for (int n = 1; n <= count; ++n)
        forms.append(
            { "Sales", "Deeds", QStringLiteral("Form %1").arg(n, 2, 10, QLatin1Char('0')), rtfOf(text), 0 });
    return forms;
}

const QList<FormRecord> kLibrary {
    { "Sales", "Deeds", "Deed of Absolute Sale", rtfOf("This deed of absolute sale is made."), 0 },
    { "Sales", "Deeds", "Deed of Donation", rtfOf("A gift, given freely."), 0 },
    { "Lease", "Houses", "Contract of Lease", rtfOf("The lessor leases the house."), 0 },
    { "Affidavits", "Loss", "Owner's Affidavit", rtfOf("The owner's title, 100% his, was lost."), 0 },
    { "Affidavits", "Loss", "Percent Affidavit", rtfOf("A share of 100 percent."), 0 },
    { "Motions", "Court", "Motion to Dismiss", rtfOf("Under_score and sale"), 0 },
    { "Land", "Titles", "Lot Title", rtfOf("A LOT IN PARAÑAQUE CITY."), 0 },
    { "Affidavits", "Identity", "Identity Affidavit", rtfOf("Signed by señora Reyes."), 0 },
};

TEST_F(SearchTest, ResultsByModeOverTheFormsTextOnly)
{
    struct Case {
        QRadioButton *SearchTabControls::*mode;
        QString query;
        QStringList titles;
    };
    const Case cases[] = {
        { &SearchTabControls::optAND, "deed sale", { "Deed of Absolute Sale" } },
        { &SearchTabControls::optAND, "deed lessor", {} },
        { &SearchTabControls::optOR, "deed lessor", { "Contract of Lease", "Deed of Absolute Sale" } },
        { &SearchTabControls::optPHRASE, "absolute sale", { "Deed of Absolute Sale" } },
        { &SearchTabControls::optPHRASE, "sale absolute", {} },
        { &SearchTabControls::optAND, "OWNER'S", { "Owner's Affidavit" } },
        { &SearchTabControls::optOR, "100%", { "Owner's Affidavit" } },
        { &SearchTabControls::optOR, "e_s", {} },
        { &SearchTabControls::optOR, "sale -motion", { "Deed of Absolute Sale", "Motion to Dismiss" } },
        { &SearchTabControls::optOR, "sale -under", { "Deed of Absolute Sale" } },
        // Words of the stored RTF's markup are not the form's text.
        { &SearchTabControls::optOR, "fonttbl", {} },
        // Letter case is ignored beyond ASCII, both ways.
        { &SearchTabControls::optAND, "parañaque", { "Lot Title" } },
        { &SearchTabControls::optPHRASE, "SEÑORA REYES", { "Identity Affidavit" } },
        { &SearchTabControls::optOR, "PARA?AQUE SE*ORA", { "Identity Affidavit", "Lot Title" } },
    };
    ASSERT_NO_FATAL_FAILURE(start(kLibrary));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        (form->searchTab().*c.mode)->setChecked(true);
        search(c.query);
        EXPECT_EQ(entries(form->searchTab().lstSearch), c.titles);
    }
    EXPECT_EQ(form->searchTab().cboQuery->count(), int(std::size(cases)));
}

TEST_F(SearchTest, CaptionAndLayoutFollowTheCount)
{
    struct Case {
        int forms;
        QString caption;
        double frameHeight, listHeight, viewerTop;
    };
    const Case cases[] = {
        { 1, "1 Form Found!", 1035, 540, 3120 },
        { 2, "2 Forms Found!", 1035, 540, 3120 },
        { 3, "3 Forms Found!", 1275, 780, 3420 },
        { 4, "4 Forms Found!", 1515, 1020, 3660 },
        { 12, "12 Forms Found!", 1755, 1260, 3900 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.forms);
        ASSERT_NO_FATAL_FAILURE(start(numberedForms(c.forms, "a common word")));
        search("common");
        EXPECT_EQ(form->searchTab().fmeSearchResult->title(), c.caption);
        EXPECT_EQ(twipsOf(form->searchTab().fmeSearchResult->height()), c.frameHeight);
        EXPECT_FALSE(form->searchTab().lstSearch->isHidden());
        EXPECT_EQ(twipsOf(form->searchTab().lstSearch->height()), c.listHeight);
        EXPECT_EQ(twipsOf(form->txtContent->y()), c.viewerTop);
        EXPECT_EQ(form->SearchViewerTop, c.viewerTop);
        const QRect frame = form->searchTab().fmeSearchResult->geometry();
        EXPECT_EQ(twipsOf(form->searchTab().btnPreviousHit->geometry().bottom() + 1),
            twipsOf(frame.bottom() + 1) - 15);
        EXPECT_EQ(
            form->searchTab().lblDisplayHits->geometry().bottom() + 1, form->searchTab().btnPreviousHit->y());
        EXPECT_EQ(form->searchTab().btnNextHit->y(), form->searchTab().btnPreviousHit->y());
    }
}

TEST_F(SearchTest, EmptyBoxAndNoLetterQueriesKeepOrClearTheResults)
{
    ASSERT_NO_FATAL_FAILURE(start(kLibrary));
    search("deed");
    ASSERT_EQ(entries(form->searchTab().lstSearch), QStringList { "Deed of Absolute Sale" });
    form->searchTab().lstSearch->setCurrentRow(0);
    emit ListClickEvents::of(form->searchTab().lstSearch)->Click();
    ASSERT_TRUE(form->searchTab().btnNextHit->isVisibleTo(form.get()));

    search("");
    EXPECT_EQ(form->searchTab().fmeSearchResult->title(), "Please enter something!");
    EXPECT_EQ(twipsOf(form->searchTab().fmeSearchResult->height()), 435);
    EXPECT_TRUE(form->searchTab().lstSearch->isHidden());
    EXPECT_EQ(entries(form->searchTab().lstSearch), QStringList { "Deed of Absolute Sale" });
    EXPECT_EQ(twipsOf(form->txtContent->y()), 2580);
    EXPECT_EQ(form->SearchViewerTop, 2580);
    EXPECT_TRUE(form->searchTab().btnNextHit->isVisibleTo(form.get()));
    EXPECT_EQ(form->searchTab().cboQuery->count(), 1);

    search("?!");
    EXPECT_EQ(form->searchTab().fmeSearchResult->title(), "No Forms Found!!");
    EXPECT_TRUE(form->searchTab().lstSearch->isHidden());
    EXPECT_TRUE(entries(form->searchTab().lstSearch).isEmpty());
    EXPECT_EQ(twipsOf(form->txtContent->y()), 2550);
    EXPECT_FALSE(form->searchTab().btnNextHit->isVisibleTo(form.get()));
    EXPECT_EQ(entries(form->searchTab().cboQuery), QStringList({ "deed", "?!" }));

    search("deed");
    search("deed");
    EXPECT_EQ(entries(form->searchTab().cboQuery), QStringList({ "deed", "?!", "deed", "deed" }));
    EXPECT_TRUE(dialogs.boxes().isEmpty());
}

TEST_F(SearchTest, CaptionBlinksBlueAndGreenThenRestsDarkBlue)
{
    ASSERT_NO_FATAL_FAILURE(start(kLibrary));
    // The end of the blink is due five seconds after the load even without a search.
    EXPECT_TRUE(form->Timer2->isActive());
    search("deed");
    EXPECT_TRUE(form->Timer1->isActive());
    auto captionColor
        = [this] { return form->searchTab().fmeSearchResult->palette().color(QPalette::WindowText); };
    SearchResults *results = form->findChild<SearchResults *>();
    ASSERT_NE(results, nullptr);
    results->Timer1_Timer();
    EXPECT_EQ(captionColor(), QColor(0, 0, 255));
    EXPECT_EQ(form->searchTab().fmeSearchResult->font().pointSize(), 10);
    EXPECT_TRUE(form->searchTab().fmeSearchResult->font().bold());
    EXPECT_FALSE(form->searchTab().lstSearch->font().bold());
    results->Timer1_Timer();
    EXPECT_EQ(captionColor(), QColor(0, 255, 0));
    results->Timer1_Timer();
    EXPECT_EQ(captionColor(), QColor(0, 0, 255));

    results->Timer2_Timer();
    EXPECT_EQ(captionColor(), QColor(0, 0, 0xc0));
    EXPECT_EQ(form->searchTab().fmeSearchResult->font().pointSize(), 9);
    EXPECT_FALSE(form->searchTab().fmeSearchResult->font().bold());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_FALSE(form->Timer2->isActive());
    EXPECT_EQ(form->searchTab().fmeSearchResult->title(), "1 Form Found!");
}

TEST_F(SearchTest, SearchAgainGoesToTheQueryWithTheCaretAtItsEnd)
{
    ASSERT_NO_FATAL_FAILURE(start(kLibrary));
    form->searchTab().cboQuery->setEditText("deed of");
    form->SSTab->setCurrentIndex(0);
    form->libraryTab().cmdSearchAgain->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->SSTab->currentIndex(), 1);
    EXPECT_TRUE(box()->hasFocus());
    EXPECT_EQ(box()->cursorPosition(), 7);
}

} // namespace
