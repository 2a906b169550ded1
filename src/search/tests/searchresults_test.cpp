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
        QRadioButton *frmMain::*mode;
        QString query;
        QStringList titles;
    };
    const Case cases[] = {
        { &frmMain::optAND, "deed sale", { "Deed of Absolute Sale" } },
        { &frmMain::optAND, "deed lessor", {} },
        { &frmMain::optOR, "deed lessor", { "Contract of Lease", "Deed of Absolute Sale" } },
        { &frmMain::optPHRASE, "absolute sale", { "Deed of Absolute Sale" } },
        { &frmMain::optPHRASE, "sale absolute", {} },
        { &frmMain::optAND, "OWNER'S", { "Owner's Affidavit" } },
        { &frmMain::optOR, "100%", { "Owner's Affidavit" } },
        { &frmMain::optOR, "e_s", {} },
        { &frmMain::optOR, "sale -motion", { "Deed of Absolute Sale", "Motion to Dismiss" } },
        { &frmMain::optOR, "sale -under", { "Deed of Absolute Sale" } },
        // Words of the stored RTF's markup are not the form's text.
        { &frmMain::optOR, "fonttbl", {} },
        // Letter case is ignored beyond ASCII, both ways.
        { &frmMain::optAND, "parañaque", { "Lot Title" } },
        { &frmMain::optPHRASE, "SEÑORA REYES", { "Identity Affidavit" } },
        { &frmMain::optOR, "PARA?AQUE SE*ORA", { "Identity Affidavit", "Lot Title" } },
    };
    ASSERT_NO_FATAL_FAILURE(start(kLibrary));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        (form.get()->*c.mode)->setChecked(true);
        search(c.query);
        EXPECT_EQ(entries(form->lstSearch), c.titles);
    }
    EXPECT_EQ(form->cboQuery->count(), int(std::size(cases)));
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
        EXPECT_EQ(form->fmeSearchResult->title(), c.caption);
        EXPECT_EQ(twipsOf(form->fmeSearchResult->height()), c.frameHeight);
        EXPECT_FALSE(form->lstSearch->isHidden());
        EXPECT_EQ(twipsOf(form->lstSearch->height()), c.listHeight);
        EXPECT_EQ(twipsOf(form->txtContent->y()), c.viewerTop);
        EXPECT_EQ(form->SearchViewerTop, c.viewerTop);
        const QRect frame = form->fmeSearchResult->geometry();
        EXPECT_EQ(twipsOf(form->btnPreviousHit->geometry().bottom() + 1), twipsOf(frame.bottom() + 1) - 15);
        EXPECT_EQ(form->lblDisplayHits->geometry().bottom() + 1, form->btnPreviousHit->y());
        EXPECT_EQ(form->btnNextHit->y(), form->btnPreviousHit->y());
    }
}

TEST_F(SearchTest, EmptyBoxAndNoLetterQueriesKeepOrClearTheResults)
{
    ASSERT_NO_FATAL_FAILURE(start(kLibrary));
    search("deed");
    ASSERT_EQ(entries(form->lstSearch), QStringList { "Deed of Absolute Sale" });
    form->lstSearch->setCurrentRow(0);
    emit ListClickEvents::of(form->lstSearch)->Click();
    ASSERT_TRUE(form->btnNextHit->isVisibleTo(form.get()));

    search("");
    EXPECT_EQ(form->fmeSearchResult->title(), "Please enter something!");
    EXPECT_EQ(twipsOf(form->fmeSearchResult->height()), 435);
    EXPECT_TRUE(form->lstSearch->isHidden());
    EXPECT_EQ(entries(form->lstSearch), QStringList { "Deed of Absolute Sale" });
    EXPECT_EQ(twipsOf(form->txtContent->y()), 2580);
    EXPECT_EQ(form->SearchViewerTop, 2580);
    EXPECT_TRUE(form->btnNextHit->isVisibleTo(form.get()));
    EXPECT_EQ(form->cboQuery->count(), 1);

    search("?!");
    EXPECT_EQ(form->fmeSearchResult->title(), "No Forms Found!!");
    EXPECT_TRUE(form->lstSearch->isHidden());
    EXPECT_TRUE(entries(form->lstSearch).isEmpty());
    EXPECT_EQ(twipsOf(form->txtContent->y()), 2550);
    EXPECT_FALSE(form->btnNextHit->isVisibleTo(form.get()));
    EXPECT_EQ(entries(form->cboQuery), QStringList({ "deed", "?!" }));

    search("deed");
    search("deed");
    EXPECT_EQ(entries(form->cboQuery), QStringList({ "deed", "?!", "deed", "deed" }));
    EXPECT_TRUE(dialogs.boxes().isEmpty());
}

TEST_F(SearchTest, CaptionBlinksBlueAndGreenThenRestsDarkBlue)
{
    ASSERT_NO_FATAL_FAILURE(start(kLibrary));
    // The end of the blink is due five seconds after the load even without a search.
    EXPECT_TRUE(form->Timer2->isActive());
    search("deed");
    EXPECT_TRUE(form->Timer1->isActive());
    auto captionColor = [this] { return form->fmeSearchResult->palette().color(QPalette::WindowText); };
    SearchResults *results = form->findChild<SearchResults *>();
    ASSERT_NE(results, nullptr);
    results->Timer1_Timer();
    EXPECT_EQ(captionColor(), QColor(0, 0, 255));
    EXPECT_EQ(form->fmeSearchResult->font().pointSize(), 10);
    EXPECT_TRUE(form->fmeSearchResult->font().bold());
    EXPECT_FALSE(form->lstSearch->font().bold());
    results->Timer1_Timer();
    EXPECT_EQ(captionColor(), QColor(0, 255, 0));
    results->Timer1_Timer();
    EXPECT_EQ(captionColor(), QColor(0, 0, 255));

    results->Timer2_Timer();
    EXPECT_EQ(captionColor(), QColor(0, 0, 0xc0));
    EXPECT_EQ(form->fmeSearchResult->font().pointSize(), 9);
    EXPECT_FALSE(form->fmeSearchResult->font().bold());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_FALSE(form->Timer2->isActive());
    EXPECT_EQ(form->fmeSearchResult->title(), "1 Form Found!");
}

TEST_F(SearchTest, SearchAgainGoesToTheQueryWithTheCaretAtItsEnd)
{
    ASSERT_NO_FATAL_FAILURE(start(kLibrary));
    form->cboQuery->setEditText("deed of");
    form->SSTab->setCurrentIndex(0);
    form->cmdSearchAgain->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->SSTab->currentIndex(), 1);
    EXPECT_TRUE(box()->hasFocus());
    EXPECT_EQ(box()->cursorPosition(), 7);
}

} // namespace
