#include "browserfixture.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>

namespace {

const QList<FormRecord> kLibrary {
    { "Acknowledgment / Jurat", "Jurat", "Jurat for an Individual", boldRtf("JURAT", "Subscribed and sworn."),
        0 },
    { "Acknowledgment / Jurat", "Acknowledgment", "Acknowledgment by a Corporation", rtfOf("Corporation"),
        0 },
    { "Sales", "Deeds", "Deed of Absolute Sale", boldRtf("DEED OF ABSOLUTE SALE", "Sales copy"), 0 },
    { "Sales", "deeds", "Heir's Deed of Sale", rtfOf("Heir"), 0 },
    { "Sales", "Deeds", "Deed of Conditional Sale", rtfOf("Repeated row"), 0 },
    { "Sales", "Buyer's Papers", "Seller's Warranty", rtfOf("Warranty"), 0 },
    { "Owner's Forms", "Owner's Papers", "Owner's Affidavit", rtfOf("Owner"), 0 },
    { "Lease", "Houses", "Lease of a House", rtfOf("Lease copy"), 0 },
};

TEST_F(BrowserTest, EveryCategoryButtonPressesItselfAloneAndListsItsForms)
{
    QList<FormRecord> library;
    for (const LibraryBrowser::Category &category : LibraryBrowser::categories()) {
        const QString text = QString::fromUtf8(category.category);
        library.append({ text, text + " sub", text + " title", rtfOf(text), 0 });
    }
    start(library);
    EXPECT_TRUE(form->libraryTab().btnAcknowledgment->Value());
    EXPECT_EQ(entries(form->libraryTab().lstTitle), QStringList { "Acknowledgment / Jurat title" });

    for (const LibraryBrowser::Category &category : LibraryBrowser::categories()) {
        MyButton *button = form->libraryTab().*category.button;
        SCOPED_TRACE(button->objectName().toStdString());
        button->click();
        for (const LibraryBrowser::Category &other : LibraryBrowser::categories())
            EXPECT_EQ((form->libraryTab().*other.button)->Value(), other.button == category.button);
        const QString text = QString::fromUtf8(category.category);
        EXPECT_EQ(form->CurrentCategory, text);
        EXPECT_EQ(entries(form->libraryTab().lstSubCategory), QStringList { text + " sub" });
        EXPECT_EQ(form->libraryTab().lstSubCategory->currentRow(), 0);
        EXPECT_EQ(entries(form->libraryTab().lstTitle), QStringList { text + " title" });
    }
    EXPECT_TRUE(dialogs.boxes().isEmpty());
}

TEST_F(BrowserTest, ALongSubCategoryKeepsItsLanguageMarkerInView)
{
    // Enough entries for a vertical scroll bar, which narrows the list after its first layout.
    QList<FormRecord> library { { "Affidavits", "Mga Sinumpaang Salaysay at Pinagsamang Salaysay (Filipino)",
        "Sinumpaang Salaysay ng Pagkawala", rtfOf("Salaysay"), 0 } };
    for (const char *sub :
        { "Affidavits of Loss", "Civil Status", "Heirship", "Property", "Support", "Undertakings" })
        library.append({ "Affidavits", sub, QString::fromLatin1(sub) + " form", rtfOf("Body"), 0 });
    start(library);
    form->libraryTab().btnAffidavits->click();
    QListWidget *list = form->libraryTab().lstSubCategory;
    ASSERT_EQ(list->count(), 7);
    ASSERT_TRUE(list->verticalScrollBar()->isVisible());
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    // The text the list's delegate draws: the entry's width less the margins of its text.
    const QRect entry = list->visualItemRect(list->findItems("Mga", Qt::MatchStartsWith).value(0));
    EXPECT_LE(entry.width(), list->viewport()->width()) << "the entry runs past the list's edge";
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const QString full = QStringLiteral("Mga Sinumpaang Salaysay at Pinagsamang Salaysay (Filipino)");
    const QString shown
        = QFontMetrics(list->font()).elidedText(full, list->textElideMode(), entry.width() - 2 * margin);
    ASSERT_NE(shown, full) << "the name fits: the case shows nothing";
    EXPECT_TRUE(shown.endsWith("(Filipino)")) << shown.toStdString();
}

TEST_F(BrowserTest, RepeatsListedOnceCaseVariantsBothAndApostrophesAlike)
{
    start(kLibrary);
    form->searchTab().cboQuery->setEditText("deed");
    form->libraryTab().btnSales->click();
    EXPECT_EQ(
        entries(form->libraryTab().lstSubCategory), QStringList({ "Buyer's Papers", "Deeds", "deeds" }));
    EXPECT_EQ(entries(form->libraryTab().lstTitle), QStringList { "Seller's Warranty" });
    EXPECT_TRUE(form->searchTab().cboQuery->currentText().isEmpty());

    // Sub-categories compare without regard to case in the database, as the library always did.
    clickEntry(form->libraryTab().lstSubCategory, "Deeds");
    EXPECT_EQ(entries(form->libraryTab().lstTitle),
        QStringList({ "Deed of Absolute Sale", "Deed of Conditional Sale", "Heir's Deed of Sale" }));
    clickEntry(form->libraryTab().lstTitle, "Deed of Conditional Sale");
    QTest::keyClick(form->libraryTab().lstTitle, Qt::Key_Down);
    EXPECT_EQ(form->txtContent->Text().trimmed(), "Heir");
    EXPECT_EQ(entries(form->favoritesAndHistory().lstHistory),
        QStringList({ "Deed of Conditional Sale", "Heir's Deed of Sale" }));

    form->CurrentCategory = "Owner's Forms";
    emit form->LoadSubCategories();
    EXPECT_EQ(entries(form->libraryTab().lstSubCategory), QStringList { "Owner's Papers" });
    clickEntry(form->libraryTab().lstTitle, "Owner's Affidavit");
    EXPECT_EQ(form->txtContent->Text().trimmed(), "Owner");

    // Pressing the pressed button again lists afresh and chooses the first sub-category.
    form->libraryTab().btnSales->click();
    clickEntry(form->libraryTab().lstSubCategory, "deeds");
    form->libraryTab().btnSales->click();
    EXPECT_EQ(form->libraryTab().lstSubCategory->currentItem()->text(), "Buyer's Papers");
    EXPECT_EQ(entries(form->libraryTab().lstTitle), QStringList { "Seller's Warranty" });
}

TEST_F(BrowserTest, TitleClickShowsTheFirstRowFormattedAndRecordsHistory)
{
    start(kLibrary);
    form->rtfContent->setTextRTF(boldRtf("LEFT OVER", "result"));
    showHitNavigation();
    form->libraryTab().btnSales->click();
    clickEntry(form->libraryTab().lstSubCategory, "Deeds");
    clickEntry(form->libraryTab().lstTitle, "Deed of Absolute Sale");

    EXPECT_TRUE(form->txtContent->Text().startsWith("DEED OF ABSOLUTE SALE"));
    form->txtContent->setSelStart(0);
    form->txtContent->setSelLength(4);
    EXPECT_EQ(form->txtContent->SelBold(), true);
    EXPECT_TRUE(form->rtfContent->Text().isEmpty());
    EXPECT_EQ(form->rtfContent->SelBold(), false);
    EXPECT_EQ(form->rtfContent->SelFontSize(), 10);
    EXPECT_EQ(form->rtfContent->SelColor(), QColor(Qt::black));
    EXPECT_TRUE(hitNavigationHidden());
    EXPECT_TRUE(form->txtContent->hasFocus());

    // The chosen entry clicked again counts again; tab 4 then shows each title once.
    clickEntry(form->libraryTab().lstTitle, "Deed of Absolute Sale");
    form->libraryTab().btnAcknowledgment->click();
    clickEntry(form->libraryTab().lstSubCategory, "Jurat");
    clickEntry(form->libraryTab().lstTitle, "Jurat for an Individual");
    EXPECT_EQ(entries(form->favoritesAndHistory().lstHistory),
        QStringList({ "Deed of Absolute Sale", "Deed of Absolute Sale", "Jurat for an Individual" }));
    form->SSTab->setCurrentIndex(4);
    EXPECT_EQ(entries(form->favoritesAndHistory().lstHistory),
        QStringList({ "Deed of Absolute Sale", "Jurat for an Individual" }));
}

TEST_F(BrowserTest, TitleClickWithNothingChosenOnlyHidesNavigationAndFocusesViewer)
{
    start(kLibrary);
    form->txtContent->setText("kept");
    form->libraryTab().lstSubCategory->setFocus();
    showHitNavigation();
    ASSERT_EQ(form->libraryTab().lstTitle->currentItem(), nullptr);
    emit ListClickEvents::of(form->libraryTab().lstTitle)->Click();
    EXPECT_EQ(form->txtContent->Text(), "kept");
    EXPECT_EQ(form->favoritesAndHistory().lstHistory->count(), 0);
    EXPECT_TRUE(hitNavigationHidden());
    EXPECT_TRUE(form->txtContent->hasFocus());
}

TEST_F(BrowserTest, TitleNoLongerStoredKeepsViewerButEntersHistory)
{
    start(kLibrary);
    form->txtContent->setText("kept");
    form->libraryTab().lstTitle->AddItem("Deleted Meanwhile");
    clickEntry(form->libraryTab().lstTitle, "Deleted Meanwhile");
    EXPECT_EQ(form->txtContent->Text(), "kept");
    EXPECT_EQ(entries(form->favoritesAndHistory().lstHistory), QStringList { "Deleted Meanwhile" });
}

TEST_F(BrowserTest, EmptyCategoryOffersANewFormOfYourOwn)
{
    struct Case {
        const char *what;
        dialogs::Answer answer;
        int tab;
        int newFormCalls;
    };
    const Case cases[] = {
        { "yes starts a new form on tab 5", dialogs::Answer::Yes, 5, 1 },
        { "no stays on tab 0", dialogs::Answer::No, 0, 0 },
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.what);
        start(kLibrary);
        dialogs.answerNext(test.answer);
        const QStringList titles = entries(form->libraryTab().lstTitle);
        form->libraryTab().btnMyForms->click();
        EXPECT_TRUE(form->libraryTab().btnMyForms->Value());
        EXPECT_EQ(form->libraryTab().lstSubCategory->count(), 0);
        EXPECT_EQ(entries(form->libraryTab().lstTitle), titles);
        ASSERT_FALSE(dialogs.boxes().isEmpty());
        const FakeDialogs::Box &box = dialogs.boxes().constLast();
        EXPECT_EQ(box.text, "Would you like to add a new Form to your Collection?   ");
        EXPECT_EQ(box.style, dialogs::Question);
        EXPECT_EQ(box.title, "Quillory PRO");
        EXPECT_EQ(form->SSTab->currentIndex(), test.tab);
        EXPECT_EQ(newFormCalls, test.newFormCalls);
    }
}

TEST_F(BrowserTest, DatabaseNotOpenLeavesListsEmptyAndAsks)
{
    start({});
    ASSERT_EQ(dialogs.boxes().size(), 1);
    EXPECT_TRUE(dialogs.boxes().constFirst().text.contains("was not found")) << "the load said why";
    form->libraryTab().btnSales->click();
    EXPECT_EQ(form->libraryTab().lstSubCategory->count(), 0);
    EXPECT_EQ(form->libraryTab().lstTitle->count(), 0);
    ASSERT_EQ(dialogs.boxes().size(), 2);
    EXPECT_EQ(dialogs.boxes().constLast().text, "Would you like to add a new Form to your Collection?   ");
    form->libraryTab().lstTitle->AddItem("Anything");
    clickEntry(form->libraryTab().lstTitle, "Anything");
    EXPECT_TRUE(form->txtContent->Text().isEmpty());
}

} // namespace
