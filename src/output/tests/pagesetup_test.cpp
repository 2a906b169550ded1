#include "outputfixture.h"

#include "frmpagesetup.h"
#include "hyperlabel.h"
#include "mybutton.h"
#include "pagesetupcommands.h"

#include <QAccessible>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {

class PageSetupTest : public OutputTest {
protected:
    frmPageSetup &page() { return window->findChild<PageSetupCommands *>()->window(); }

    // The names of the paper-size items that carry the check mark.
    QStringList checkedSizes() const
    {
        QStringList names;
        const MainMenus &menus = window->menus();
        for (QAction *item :
            { menus.mnuLongSize, menus.mnuShortSize, menus.mnuA4Size, menus.mnuCustomSize }) {
            if (item->isChecked())
                names.append(item->objectName());
        }
        return names;
    }
};

TEST_F(PageSetupTest, LoadsHiddenWithTheDefaults)
{
    frmPageSetup &setup = page();
    EXPECT_FALSE(setup.isVisible());
    EXPECT_TRUE(setup.optLong->isChecked());
    EXPECT_EQ(setup.txtWidth->text(), "8.5");
    EXPECT_EQ(setup.txtHeight->text(), "13.0");
    EXPECT_FALSE(setup.txtWidth->isEnabled());
    EXPECT_FALSE(setup.vsHDown->isEnabled());
    EXPECT_TRUE(setup.txtLeft->isEnabled());
    EXPECT_EQ(checkedSizes(), QStringList { "mnuLongSize" });
}

TEST_F(PageSetupTest, PaperSizeMenuSetsTheSizeWithoutShowingTheWindow)
{
    const struct {
        QAction *MainMenus::*command;
        const char *item;
        const char *width;
        const char *height;
    } cases[] = {
        { &MainMenus::mnuShortSize, "mnuShortSize", "8.5", "11" },
        { &MainMenus::mnuA4Size, "mnuA4Size", "8.27", "11.69" },
        { &MainMenus::mnuLongSize, "mnuLongSize", "8.5", "13" },
        { &MainMenus::mnuLongSize, "mnuLongSize", "8.5",
            "13" }, // again: a checkable item must not untick itself
    };
    page().txtLeft->setText(QStringLiteral("0.75"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        menu(c.command)->trigger();
        EXPECT_EQ(checkedSizes(), QStringList { QString::fromLatin1(c.item) });
        EXPECT_EQ(page().txtWidth->text(), c.width);
        EXPECT_EQ(page().txtHeight->text(), c.height);
        EXPECT_FALSE(page().txtWidth->isEnabled());
        EXPECT_FALSE(page().isVisible());
    }
    EXPECT_EQ(page().txtLeft->text(), "0.75");
    EXPECT_EQ(currentPageSettings(*window).left, 0.75);
    EXPECT_EQ(currentPageSettings(*window).height, 13);
}

TEST_F(PageSetupTest, OkMatchesTheTypedSizeWithThePresets)
{
    const struct {
        const char *width;
        const char *height;
        const char *checked;
        const char *customCaption;
    } cases[] = {
        { "8.50", "13", "mnuLongSize", "Custom Size..." },
        { "8.27", "11.69", "mnuA4Size", "Custom Size..." },
        { "8.5", "11.0", "mnuShortSize", "Custom Size..." },
        { " 8.6", "13", "mnuCustomSize", "Custom (8.6 x 13)..." },
        { "abc", "13", "mnuCustomSize", "Custom (abc x 13)..." },
    };
    for (const auto &c : cases) {
        frmPageSetup &setup = page();
        menu(&MainMenus::mnuCustomSize)->setText(QStringLiteral("Custom Size..."));
        setup.HyperCustom->click();
        ASSERT_TRUE(setup.txtWidth->isEnabled());
        setup.txtWidth->setText(QString::fromUtf8(c.width));
        setup.txtHeight->setText(QString::fromUtf8(c.height));
        setup.btnOk->click();
        EXPECT_EQ(checkedSizes(), QStringList { QString::fromLatin1(c.checked) }) << c.width;
        EXPECT_EQ(menu(&MainMenus::mnuCustomSize)->text(), c.customCaption) << c.width;
        const bool custom = QString::fromLatin1(c.checked) == "mnuCustomSize";
        EXPECT_EQ(setup.optCustom->isChecked(), custom) << c.width;
        EXPECT_EQ(setup.txtWidth->isEnabled(), custom) << c.width;
    }
    EXPECT_EQ(page().txtWidth->text(), "abc");
}

TEST_F(PageSetupTest, LongPresetRewritesTheTypedTexts)
{
    page().HyperCustom->click();
    page().txtWidth->setText(QStringLiteral("8.50"));
    page().btnOk->click();
    EXPECT_EQ(page().txtWidth->text(), "8.5");
    EXPECT_EQ(page().txtHeight->text(), "13");
    EXPECT_TRUE(page().optLong->isChecked());
}

TEST_F(PageSetupTest, ArrowsStepByATenthWithoutBounds)
{
    frmPageSetup &setup = page();
    setup.vsLDown->click();
    EXPECT_EQ(setup.txtLeft->text(), " .9");
    for (int click = 0; click < 10; ++click)
        setup.vsLDown->click();
    EXPECT_EQ(setup.txtLeft->text(), "-.1");
    setup.vsTUp->click();
    EXPECT_EQ(setup.txtTop->text(), " 1.1");
    setup.HyperCustom->click();
    setup.vsWUp->click();
    EXPECT_EQ(setup.txtWidth->text(), " 8.6");
}

TEST_F(PageSetupTest, CustomMenuShowsTheWindowAndOkHidesIt)
{
    bool shown = false;
    whenModal([&](QWidget *modal) {
        auto *setup = qobject_cast<frmPageSetup *>(modal);
        ASSERT_NE(setup, nullptr);
        shown = true;
        EXPECT_TRUE(setup->optCustom->isChecked());
        EXPECT_TRUE(setup->txtHeight->isEnabled());
        setup->vsWUp->click();
        setup->btnOk->click();
    });
    menu(&MainMenus::mnuCustomSize)->trigger();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(page().isVisible());
    EXPECT_EQ(checkedSizes(), QStringList { "mnuCustomSize" });
    // The height box keeps the "13.0" of the load step.
    EXPECT_EQ(menu(&MainMenus::mnuCustomSize)->text(), "Custom (8.6 x 13.0)...");
}

TEST_F(PageSetupTest, CloseBoxDiscardsTheSettingsButNotTheMenuCheck)
{
    whenModal([](QWidget *modal) {
        auto *setup = qobject_cast<frmPageSetup *>(modal);
        ASSERT_NE(setup, nullptr);
        setup->txtLeft->setText(QStringLiteral("2"));
        setup->close();
    });
    menu(&MainMenus::mnuCustomSize)->trigger();
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(checkedSizes(), QStringList { "mnuCustomSize" });
    EXPECT_EQ(page().txtLeft->text(), "1.0");
    EXPECT_TRUE(page().optLong->isChecked());
    EXPECT_FALSE(page().txtWidth->isEnabled());
}

} // namespace

// A screen reader tells the six number boxes and their arrows apart by name.
TEST_F(PageSetupTest, EveryBoxAndArrowHasANameOfItsOwn)
{
    frmPageSetup &setup = page();
    QStringList names;
    for (QWidget *control :
        std::initializer_list<QWidget *> { setup.txtWidth, setup.txtHeight, setup.txtLeft, setup.txtRight,
            setup.txtTop, setup.txtBottom, setup.vsWUp, setup.vsWDown, setup.vsBUp, setup.vsBDown })
        names << QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
    EXPECT_EQ(names,
        (QStringList { "Paper width", "Paper height", "Left margin", "Right margin", "Top margin",
            "Bottom margin", "Increase paper width", "Decrease paper width", "Increase bottom margin",
            "Decrease bottom margin" }));
}
