#include "appearance_fixture.h"

#include "authorsettings.h"
#include "frmabout.h"
#include "frmcontact.h"
#include "hyperlabel.h"
#include "infowindows.h"
#include "mainstatusbar.h"
#include "mybutton.h"

#include <QLabel>

class InfoWindowsTest : public AppearanceTest {
protected:
    void SetUp() override
    {
        AppearanceTest::SetUp();
        makeDatabase(7);
        load();
    }

    // Opens a window the way the main window does and returns the title it showed with.
    QString openAndClose(const std::function<void()> &opener)
    {
        QString title;
        onModal([&title](QWidget *modal) { title = modal->windowTitle(); });
        opener();
        return title;
    }
};

TEST_F(InfoWindowsTest, EveryEntryOpensItsWindowModally)
{
    const QString about = QStringLiteral(" Click to pause the display!");
    const QString contact = QStringLiteral("Contact Atty. Corvane");
    const auto click
        = [this](QAction *MainMenus::*item) { return [this, item] { (window->menus().*item)->trigger(); }; };
    EXPECT_EQ(openAndClose(click(&MainMenus::mnuAbout)), about);
    EXPECT_EQ(openAndClose(click(&MainMenus::mnuPopAbout)), about);
    EXPECT_EQ(openAndClose([this] { window->StatusBar1_PanelClick(3); }), about);
    EXPECT_EQ(openAndClose(click(&MainMenus::mnuContact)), contact);
    EXPECT_EQ(openAndClose([this] { window->StatusBar1_PanelClick(1); }), contact);
}

TEST(AboutWindow, CreditsScrollUpReenterFromBelowAndRestartAtEachOpening)
{
    frmAbout about;
    about.Form_Load();
    about.show();
    EXPECT_TRUE(about.tmrCredits->isActive());
    EXPECT_EQ(about.picCredits1->geometry(), QRect(0, 0, about.width(), about.height()));
    EXPECT_EQ(about.picCredits2->pos(), QPoint(4, 4));

    about.tmrCredits_Timer();
    EXPECT_EQ(about.picCredits2->y(), 3);
    const int height = about.picCredits2->height();
    while (about.picCredits2->y() > -height + 1)
        about.tmrCredits_Timer();
    about.tmrCredits_Timer();
    EXPECT_EQ(about.picCredits2->y(), about.picCredits1->height());

    about.close();
    EXPECT_FALSE(about.tmrCredits->isActive());
    about.Form_Load();
    EXPECT_EQ(about.picCredits2->pos(), QPoint(4, 4));
    EXPECT_TRUE(about.tmrCredits->isActive());
}

// One pixel a tick at the designed pace of about 64 ticks a second, and the whole ownership notice
// ("All rights reserved." included) inside the scrolling credits.
TEST(AboutWindow, CreditsMoveAtTheDesignedPaceAndShowTheWholeNotice)
{
    frmAbout about;
    about.Form_Load();
    EXPECT_GE(about.tmrCredits->interval(), 15);
    EXPECT_LE(about.tmrCredits->interval(), 17);
    EXPECT_GE(about.lblNotice->height(), about.lblNotice->heightForWidth(about.lblNotice->width()));
    EXPECT_LE(about.lblNotice->geometry().bottom(), about.picCredits2->height());
}

TEST(AboutWindow, ClicksPauseAndResumeExceptOnTheAuthorLineAndTheLink)
{
    RecordingOpener opener;
    frmAbout about;
    about.Form_Load();
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    for (QWidget *item :
        { about.picCredits2, static_cast<QWidget *>(about.Image1), static_cast<QWidget *>(about.Label1),
            static_cast<QWidget *>(about.Label8), static_cast<QWidget *>(about.lblNotice) }) {
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_FALSE(about.tmrCredits->isActive()) << item->objectName().toStdString();
        const int paused = about.picCredits2->y();
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_TRUE(about.tmrCredits->isActive()) << item->objectName().toStdString();
        EXPECT_EQ(about.picCredits2->y(), paused);
    }
    QTest::mouseClick(about.lblSelfTaught, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(about.tmrCredits->isActive());
    QTest::mouseClick(about.lblWebsite, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(about.tmrCredits->isActive());
    EXPECT_EQ(opener.opened, QStringList { authorsettings::webSiteUrl() });
}

TEST(ContactWindow, TitleGlowsOnFromWhereTheLastOpeningLeftIt)
{
    frmContact contact;
    contact.Form_Load();
    contact.show();
    EXPECT_EQ(contact.lblTitle->text(), QStringLiteral("Atty. ") + authorsettings::authorName());
    EXPECT_TRUE(contact.Timer1->isActive());
    EXPECT_EQ(contact.Timer1->interval(), 50);
    contact.Timer1_Timer();
    EXPECT_EQ(contact.lblTitle->palette().color(QPalette::WindowText), QColor(246, 3, 12));

    contact.cmdOK->click();
    EXPECT_FALSE(contact.isVisible());
    EXPECT_FALSE(contact.Timer1->isActive());
    contact.Form_Load();
    contact.Timer1_Timer();
    EXPECT_EQ(contact.TitleShade, 20);
    EXPECT_EQ(contact.lblTitle->palette().color(QPalette::WindowText), QColor(236, 3, 12));
}

TEST(ContactWindow, LinksOpenTheirTargetsAndLeaveTheWindowOpen)
{
    RecordingOpener opener;
    frmContact contact;
    contact.Form_Load();
    contact.show();
    for (HyperLabel *link : { contact.HyperLabel1, contact.HyperLabel2, contact.HyperLabel3 })
        link->click();
    EXPECT_EQ(opener.opened,
        QStringList({ QStringLiteral("mailto:") + authorsettings::email(), authorsettings::webSiteUrl(),
            authorsettings::socialUrl() }));
    EXPECT_TRUE(contact.isVisible());
    EXPECT_EQ(contact.Label11->text(), authorsettings::socialNetworkName() + QLatin1Char(':'));
}
