#include "frmmain_fixture.h"

#include "authorsettings.h"
#include "mainstatusbar.h"

#include <QLabel>

TEST_F(MainWindowTest, StatusPanelsShowNoticeMailAndAboutWithMatchingTips)
{
    ASSERT_EQ(form->StatusBar1->panelCount(), 3);
    EXPECT_EQ(
        form->StatusBar1->panel(2)->text(), QLatin1Char(' ') + authorsettings::email() + QLatin1Char(' '));
    EXPECT_EQ(form->StatusBar1->panel(3)->text(), QStringLiteral(" About Atty. Corvane... "));
    for (int index = 1; index <= 3; ++index)
        EXPECT_EQ(form->StatusBar1->panel(index)->toolTip(), form->StatusBar1->panel(index)->text());
}

TEST_F(MainWindowTest, ClickOnMailPanelStartsAMessageToTheAuthor)
{
    QTest::mouseClick(form->StatusBar1->panel(2), Qt::LeftButton);
    EXPECT_EQ(m_opener.opened, QStringList { QStringLiteral("mailto:") + authorsettings::email() });

    // The other panels and indexes outside the bar open no link.
    for (int index : { 1, 3, 0, 4 })
        form->StatusBar1_PanelClick(index);
    EXPECT_EQ(m_opener.opened.size(), 1);
}

TEST_F(MainWindowTest, ExplorerLinksOpenTheAuthorsPages)
{
    form->libraryTab().HyperLabel1->click();
    form->libraryTab().HyperLabel2->click();
    EXPECT_EQ(m_opener.opened, QStringList({ authorsettings::webSiteUrl(), authorsettings::socialUrl() }));
}
