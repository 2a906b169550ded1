#include "browserfixture.h"

namespace {

const QList<FormRecord> kLibrary {
    { "Acknowledgment / Jurat", "Jurat", "Jurat for an Individual", rtfOf("Jurat"), 0 },
    { "Sales", "Deeds", "Heir's Deed of Sale", boldRtf("DEED", "Heir"), 0 },
    { "Sales", "Deeds", "Deed of Absolute Sale", rtfOf("Absolute"), 0 },
    { "Affidavits", "Loss", "Affidavit of Loss", rtfOf("Loss"), 1 },
};

constexpr int kFavoritesTab = 3;
constexpr int kHistoryTab = 4;

TEST_F(BrowserTest, MarkingWithNothingChosenSaysSoAndFocusesTheList)
{
    start(kLibrary);
    struct Case {
        MyButton *button;
        QListWidget *source;
        int tab;
        const char *message;
    };
    const Case cases[] = {
        { form->libraryTab().cmdAddtoFavs, form->libraryTab().lstTitle, 0,
            "Please Select a Form to Add to the Favorites List!   " },
        { form->favoritesAndHistory().cmdAddtoFavs2, form->favoritesAndHistory().lstHistory, kHistoryTab,
            "Please Select a Form to Add to the Favorites List!   " },
        { form->favoritesAndHistory().cmdRemove, form->favoritesAndHistory().lstFavorites, kFavoritesTab,
            "Click the Form to Remove from the Favorites List!   " },
    };
    for (int i = 0; i < 3; ++i) {
        const Case &test = cases[i];
        QListWidget *source = test.source;
        SCOPED_TRACE(test.message);
        form->SSTab->setCurrentIndex(test.tab);
        source->setCurrentRow(-1);
        form->txtContent->setFocus();
        test.button->click();
        ASSERT_EQ(dialogs.boxes().size(), i + 1);
        EXPECT_EQ(dialogs.boxes().constLast().text, test.message);
        EXPECT_EQ(dialogs.boxes().constLast().style, dialogs::Information);
        EXPECT_EQ(dialogs.boxes().constLast().title, "No Form Selected");
        EXPECT_TRUE(source->hasFocus());
    }
}

// A mark that cannot be written (the disk filled up while the program ran) is told, as an added
// user form is, and the list shows what is stored.
TEST_F(BrowserTest, MarkOnAFullDiskIsToldAndNotShown)
{
    SmallFileSystem disk(2048, folder.path());
    if (!disk.isMounted())
        GTEST_SKIP() << disk.why();
    start(kLibrary);
    form->libraryTab().btnSales->click();
    clickEntry(form->libraryTab().lstTitle, "Heir's Deed of Sale");
    ASSERT_TRUE(disk.fill());
    form->libraryTab().cmdAddtoFavs->click();
    form->SSTab->setCurrentIndex(kFavoritesTab);
    clickEntry(form->favoritesAndHistory().lstFavorites, "Affidavit of Loss");
    form->favoritesAndHistory().cmdRemove->click();

    ASSERT_EQ(dialogs.boxes().size(), 2);
    EXPECT_EQ(dialogs.boxes().at(0).text,
        "The Form 'Heir's Deed of Sale' could not be added to the Favorites List.   \r\n"
        "The disk is full: please free some space, then try again.   ");
    EXPECT_EQ(dialogs.boxes().at(0).style, dialogs::Critical);
    EXPECT_EQ(dialogs.boxes().at(1).text,
        "The Form 'Affidavit of Loss' could not be removed from the Favorites List.   \r\n"
        "The disk is full: please free some space, then try again.   ");
    EXPECT_EQ(entries(form->favoritesAndHistory().lstFavorites), QStringList { "Affidavit of Loss" });
    form.reset();
}

TEST_F(BrowserTest, FavoritesSurviveARestartAndTheLastRemovalEmptiesTheList)
{
    start(kLibrary);
    form->libraryTab().btnSales->click();
    clickEntry(form->libraryTab().lstTitle, "Heir's Deed of Sale");
    form->libraryTab().cmdAddtoFavs->click();
    form->libraryTab().cmdAddtoFavs->click();
    clickEntry(form->libraryTab().lstTitle, "Deed of Absolute Sale");
    form->SSTab->setCurrentIndex(kHistoryTab);
    clickEntry(form->favoritesAndHistory().lstHistory, "Deed of Absolute Sale");
    form->favoritesAndHistory().cmdAddtoFavs2->click();
    EXPECT_TRUE(dialogs.boxes().isEmpty());

    restart();
    form->SSTab->setCurrentIndex(kFavoritesTab);
    EXPECT_EQ(entries(form->favoritesAndHistory().lstFavorites),
        QStringList({ "Affidavit of Loss", "Deed of Absolute Sale", "Heir's Deed of Sale" }));

    for (const char *title : { "Heir's Deed of Sale", "Affidavit of Loss", "Deed of Absolute Sale" }) {
        clickEntry(form->favoritesAndHistory().lstFavorites, title);
        form->favoritesAndHistory().cmdRemove->click();
    }
    EXPECT_EQ(form->favoritesAndHistory().lstFavorites->count(), 0);
    EXPECT_TRUE(dialogs.boxes().isEmpty());
    restart();
    form->SSTab->setCurrentIndex(kFavoritesTab);
    EXPECT_EQ(form->favoritesAndHistory().lstFavorites->count(), 0);
}

TEST_F(BrowserTest, FavoriteOpensIntoHistoryAndHistoryReopensWithoutAdding)
{
    start(kLibrary);
    form->SSTab->setCurrentIndex(kFavoritesTab);
    form->rtfContent->setText("search buffer");
    showHitNavigation();
    clickEntry(form->favoritesAndHistory().lstFavorites, "Affidavit of Loss");
    EXPECT_EQ(form->txtContent->Text().trimmed(), "Loss");
    EXPECT_TRUE(form->rtfContent->Text().isEmpty());
    EXPECT_TRUE(hitNavigationHidden());
    EXPECT_TRUE(form->txtContent->hasFocus());

    form->libraryTab().btnSales->click();
    for (int i = 0; i < 3; ++i)
        clickEntry(form->libraryTab().lstTitle, "Heir's Deed of Sale");
    form->SSTab->setCurrentIndex(kHistoryTab);
    EXPECT_EQ(entries(form->favoritesAndHistory().lstHistory),
        QStringList({ "Affidavit of Loss", "Heir's Deed of Sale" }));

    form->rtfContent->setText("search buffer");
    showHitNavigation();
    clickEntry(form->favoritesAndHistory().lstHistory, "Affidavit of Loss");
    EXPECT_EQ(form->txtContent->Text().trimmed(), "Loss");
    EXPECT_EQ(form->rtfContent->Text(), "search buffer");
    EXPECT_TRUE(hitNavigationHidden());
    EXPECT_EQ(form->favoritesAndHistory().lstHistory->count(), 2);

    form->favoritesAndHistory().cmdClearHist->click();
    form->SSTab->setCurrentIndex(0);
    form->SSTab->setCurrentIndex(kHistoryTab);
    EXPECT_EQ(form->favoritesAndHistory().lstHistory->count(), 0);
}

TEST_F(BrowserTest, RepeatRemovalOnTabFourDoesNotReopenTheChosenEntry)
{
    start(kLibrary);
    form->libraryTab().btnSales->click();
    for (const char *title : { "Deed of Absolute Sale", "Heir's Deed of Sale", "Deed of Absolute Sale" })
        clickEntry(form->libraryTab().lstTitle, title);
    form->SSTab->setCurrentIndex(kHistoryTab);
    clickEntry(form->favoritesAndHistory().lstHistory, "Heir's Deed of Sale");
    form->txtContent->setText("edited");
    form->SSTab->setCurrentIndex(0);
    clickEntry(form->libraryTab().lstTitle, "Deed of Absolute Sale");
    form->txtContent->setText("edited");
    form->SSTab->setCurrentIndex(kHistoryTab);
    EXPECT_EQ(form->txtContent->Text(), "edited");
    EXPECT_EQ(entries(form->favoritesAndHistory().lstHistory),
        QStringList({ "Deed of Absolute Sale", "Heir's Deed of Sale" }));
}

} // namespace
