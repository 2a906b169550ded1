#include "appearance_fixture.h"

#include "frmtheme.h"
#include "hyperlabel.h"
#include "mybutton.h"

#include <QLabel>

namespace {

QColor nameBack(const frmTheme &selector)
{
    return selector.lblTheme->palette().color(QPalette::Window);
}
QColor nameFore(const frmTheme &selector)
{
    return selector.lblTheme->palette().color(QPalette::WindowText);
}

} // namespace

class ThemeSelectorTest : public AppearanceTest {
protected:
    // The selector opened on a stored number, the main window loaded with theme 7.
    std::unique_ptr<frmTheme> open(int stored)
    {
        makeDatabase(7);
        load();
        window->database().setTheme(stored);
        auto selector = std::make_unique<frmTheme>(*window);
        selector->Form_Load();
        return selector;
    }
};

TEST_F(ThemeSelectorTest, ShowsTheStoredThemeInItsOwnColoursWithoutRepaintingTheMainWindow)
{
    const auto selector = open(20);
    EXPECT_EQ(selector->windowTitle(), QStringLiteral("Color Theme Selector"));
    EXPECT_EQ(selector->lblTheme->text(), QStringLiteral("Deep Rose"));
    EXPECT_EQ(nameBack(*selector), QColor(243, 209, 233));
    EXPECT_EQ(nameFore(*selector), QColor(204, 51, 153));
    EXPECT_EQ(selector->palette().color(QPalette::Window), QColor(204, 51, 153));
    expectPainted(7);
}

// On a disk that filled up, the previews still paint, and the user learns once that the theme will
// not be the one of the next start.
TEST_F(ThemeSelectorTest, ThemeOnAFullDiskIsToldOnce)
{
    SmallFileSystem disk(2048, folder.path());
    if (!disk.isMounted())
        GTEST_SKIP() << disk.why();
    makeDatabase(20);
    load();
    auto selector = std::make_unique<frmTheme>(*window);
    selector->Form_Load();
    ASSERT_TRUE(disk.fill());
    selector->btnNext->click();
    selector->btnNext->click();
    expectPainted(22);
    ASSERT_EQ(fake.boxes().size(), 1);
    EXPECT_EQ(fake.boxes().last().text,
        "The Color Theme could not be saved; Quillory PRO will start with the earlier one.   \r\n"
        "The disk is full: please free some space, then choose the theme again.   ");
    EXPECT_EQ(fake.boxes().last().style, dialogs::Critical);
    EXPECT_EQ(storedTheme(), 20);

    window->menus().mnuWindowsDefaultTheme->trigger();
    EXPECT_EQ(fake.boxes().size(), 2);
    // The selector goes before its window, and the window before the disk that holds its library.
    selector.reset();
    window.reset();
}

TEST_F(ThemeSelectorTest, StepsWrapStoreAndPaintAtEveryClickAndCancelRestores)
{
    const auto selector = open(32);
    for (const int expected : { 33, 34, 1, 2, 3 }) {
        selector->btnNext->click();
        EXPECT_EQ(selector->PreviewThemeNumber, expected);
        EXPECT_EQ(storedTheme(), expected);
        expectPainted(expected);
        EXPECT_EQ(defaultChecked(), expected == 1);
    }
    for (const int expected : { 2, 1, 34 }) {
        selector->btnPrevious->click();
        EXPECT_EQ(storedTheme(), expected);
        EXPECT_EQ(selector->lblTheme->text(), QString::fromLatin1(themes::themeEntry(expected).Name));
    }
    selector->btnCancel->click();
    EXPECT_EQ(storedTheme(), 32);
    expectPainted(32);
    EXPECT_EQ(selector->result(), QDialog::Rejected);
}

TEST_F(ThemeSelectorTest, DefaultShowsWindowsDefaultInBlackAndCancelGoesBack)
{
    const auto selector = open(7);
    window->menus().mnuWindowsDefaultTheme->setChecked(false);
    selector->btnItalic->click();
    EXPECT_EQ(selector->lblTheme->text(), QStringLiteral("Windows Default"));
    EXPECT_EQ(nameFore(*selector), QColor(Qt::black));
    EXPECT_EQ(nameBack(*selector), color(themes::kSystemWindow));
    EXPECT_EQ(selector->palette().color(QPalette::Window), color(themes::kSystemButtonFace));
    EXPECT_TRUE(defaultChecked());
    EXPECT_EQ(storedTheme(), 1);
    expectPainted(1);

    selector->btnCancel->click();
    EXPECT_EQ(storedTheme(), 7);
    expectPainted(7);
    EXPECT_FALSE(defaultChecked());
}

TEST_F(ThemeSelectorTest, AnOutOfRangeStoredNumberOpensOnItsWrappedThemeAndStoresIt)
{
    const auto selector = open(40);
    EXPECT_EQ(selector->lblTheme->text(), QStringLiteral("Windows Default"));
    EXPECT_EQ(storedTheme(), 1);
    selector->btnCancel->click();
    EXPECT_EQ(storedTheme(), 1);
}

TEST_F(ThemeSelectorTest, AppliedThroughThePopUpMenuItKeepsTheLinksAndLastsAfterARestart)
{
    makeDatabase(3);
    load();
    const QColor linkBack = window->libraryTab().HyperLabel1->BackColor();
    QString shownTitle;
    onModal([&shownTitle](QWidget *modal) {
        auto *selector = qobject_cast<frmTheme *>(modal);
        if (!selector)
            return;
        shownTitle = selector->windowTitle();
        selector->btnNext->click();
        selector->btnNext->click();
        selector->btnOk->click();
    });
    window->menus().mnuChangeColor->trigger();
    EXPECT_EQ(shownTitle, QStringLiteral("Color Theme Selector"));
    EXPECT_EQ(storedTheme(), 5);
    expectPainted(5);
    EXPECT_EQ(window->libraryTab().HyperLabel1->BackColor(), linkBack);
    EXPECT_EQ(window->libraryTab().HyperLabel2->ForeColor(), QColor(0, 0, 255));

    load();
    EXPECT_EQ(window->ThemeNumber, 5);
    expectPainted(5);
}
