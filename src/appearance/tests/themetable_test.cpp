#include "themetable.h"

#include <gtest/gtest.h>

using namespace themes;

TEST(ThemeTable, ColoursKeepRedInTheLowByte)
{
    EXPECT_EQ(rgb(255, 0, 0), 0x0000FFu);
    EXPECT_EQ(rgb(0, 0, 128), 0x800000u);
    EXPECT_EQ(rgb(255, 255, 0), 0x00FFFFu);
    const OleColor rose = rgb(204, 51, 153);
    EXPECT_EQ(redOf(rose), 204);
    EXPECT_EQ(greenOf(rose), 51);
    EXPECT_EQ(blueOf(rose), 153);
    EXPECT_FALSE(isSystemColor(rose));
    EXPECT_TRUE(isSystemColor(kSystemButtonFace));
    EXPECT_EQ(systemIndex(kSystemButtonFace), 15);
    EXPECT_EQ(systemIndex(kSystemWindow), 5);
}

TEST(ThemeTable, WrapsOutOfRangeNumbersToTheOtherEnd)
{
    const struct {
        int number;
        int wrapped;
    } cases[]
        = { { 1, 1 }, { 34, 34 }, { 35, 1 }, { 40, 1 }, { 32767, 1 }, { 0, 34 }, { -1, 34 }, { -32768, 34 } };
    for (const auto &c : cases)
        EXPECT_EQ(wrapThemeNumber(c.number), c.wrapped) << c.number;
}

TEST(ThemeTable, EntriesAreNumberedInOrderWithTheirColours)
{
    for (int number = 1; number <= kThemeCount; ++number)
        EXPECT_EQ(themeEntry(number).Number, number);

    const struct {
        int number;
        const char *name;
        OleColor window;
        OleColor list;
    } cases[] = {
        { 1, "Windows Default", kSystemButtonFace, kSystemWindow },
        { 2, "Black and White", rgb(0, 0, 0), rgb(255, 255, 255) },
        { 7, "Blue Ice", rgb(0, 197, 204), rgb(228, 247, 248) },
        { 20, "Deep Rose", rgb(204, 51, 153), rgb(243, 209, 233) },
        { 32, "Aqua", rgb(29, 107, 176), rgb(218, 236, 244) },
        { 34, "Deep Blue", rgb(0, 0, 128), rgb(240, 245, 245) },
        // Picked after the wrap.
        { 35, "Windows Default", kSystemButtonFace, kSystemWindow },
        { 0, "Deep Blue", rgb(0, 0, 128), rgb(240, 245, 245) },
    };
    for (const auto &c : cases) {
        const ThemeEntry &entry = themeEntry(c.number);
        EXPECT_STREQ(entry.Name, c.name) << c.number;
        EXPECT_EQ(entry.WindowColor, c.window) << c.number;
        EXPECT_EQ(entry.ListColor, c.list) << c.number;
    }
}
