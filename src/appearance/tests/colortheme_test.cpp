#include "appearance_fixture.h"

#include "hyperlabel.h"
#include "richtextbox.h"
#include "sortedlists.h"
#include "sqlstatement.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

TEST_F(AppearanceTest, LoadPaintsTheStoredThemeAndWritesBackTheWrappedNumber)
{
    const struct {
        int stored;
        int painted;
    } cases[] = { { 7, 7 }, { 2, 2 }, { 34, 34 }, { 35, 1 }, { 0, 34 }, { -3, 34 } };
    for (const auto &c : cases) {
        makeDatabase(c.stored);
        load();
        EXPECT_EQ(window->ThemeNumber, c.painted) << "stored " << c.stored;
        EXPECT_EQ(storedTheme(), c.painted) << "stored " << c.stored;
        expectPainted(c.painted);
    }
}

TEST_F(AppearanceTest, BlackAndWhitePaintsOnlyTheWindowTabControlAndLists)
{
    makeDatabase(2);
    load();
    EXPECT_EQ(back(window.get()), QColor(Qt::black));
    EXPECT_EQ(back(window->SSTab), QColor(Qt::black));
    EXPECT_EQ(base(window->libraryTab().lstTitle), QColor(Qt::white));
    EXPECT_EQ(base(window->myFormsTab().txtMyTitle), QColor(Qt::white));

    const QPalette system = QApplication::palette();
    EXPECT_EQ(back(window->libraryTab().fmeSubject), system.color(QPalette::Window));
    EXPECT_EQ(back(window->libraryTab().lblQuillory), system.color(QPalette::Window));
    EXPECT_EQ(base(window->txtContent), system.color(QPalette::Base));
    EXPECT_EQ(base(window->txtMyContent), system.color(QPalette::Base));
    // The web links look like links on every theme.
    EXPECT_EQ(window->libraryTab().HyperLabel1->ForeColor(), QColor(0, 0, 255));
    EXPECT_EQ(window->libraryTab().HyperLabel2->BackColor(), color(themes::kSystemButtonFace));
}

TEST_F(AppearanceTest, WindowsDefaultRepaintsRecoloursTheLinksAndStoresOne)
{
    makeDatabase(5);
    load();
    EXPECT_FALSE(defaultChecked());
    // Chosen twice: the second time, already checked, does it all again.
    for (int round = 0; round < 2; ++round) {
        window->database().setTheme(9);
        window->menus().mnuWindowsDefaultTheme->trigger();
        EXPECT_TRUE(defaultChecked());
        expectPainted(1);
        EXPECT_EQ(storedTheme(), 1);
        for (const HyperLabel *link :
            { window->libraryTab().HyperLabel1, window->libraryTab().HyperLabel2 }) {
            EXPECT_EQ(link->BackColor(), color(themes::kSystemButtonFace));
            EXPECT_EQ(link->ForeColor(), QColor(0, 0, 255));
            EXPECT_EQ(link->HoverColor(), QColor(0, 0, 255));
        }
    }
    // The load's number is not changed by the menu.
    EXPECT_EQ(window->ThemeNumber, 5);
}

TEST_F(AppearanceTest, WithoutAThemeRowTheLastThemeIsPaintedAndNothingStored)
{
    makeDatabase(7);
    {
        FormsDatabase database;
        ASSERT_TRUE(database.open(databasePath(), kTestPassword));
        SqlStatement clear(database.handle(), u"DELETE FROM Theme");
        ASSERT_TRUE(clear.exec());
    }
    load();
    EXPECT_EQ(window->ThemeNumber, 34);
    expectPainted(34);
    EXPECT_FALSE(window->database().theme().has_value());
    EXPECT_EQ(window->database().rowCount(FormsDatabase::Table::Theme), 0);
}

TEST_F(AppearanceTest, LoadFlattensTheViewerAndSixListsOnly)
{
    makeDatabase(7);
    load();
    const int flat = QFrame::Box | QFrame::Plain;
    for (const QFrame *control : std::initializer_list<const QFrame *> { window->txtContent,
             window->libraryTab().lstTitle, window->libraryTab().lstSubCategory,
             window->searchTab().lstSearch, window->favoritesAndHistory().lstFavorites,
             window->favoritesAndHistory().lstHistory, window->myFormsTab().lstMyTitle }) {
        EXPECT_EQ(control->frameStyle(), flat) << control->objectName().toStdString();
        EXPECT_EQ(control->frameWidth(), 1) << control->objectName().toStdString();
    }
    EXPECT_NE(window->txtMyContent->frameStyle(), flat);
    EXPECT_NE(window->rtfContent->frameStyle(), flat);
    EXPECT_NE(window->myFormsTab().lstMySubCategory->frameStyle(), flat);

    // A second pass leaves the same frame.
    emit window->FlattenControls();
    EXPECT_EQ(window->libraryTab().lstTitle->frameStyle(), flat);
    EXPECT_EQ(window->libraryTab().lstTitle->frameWidth(), 1);
}
