#include "infowindowrules.h"

#include <gtest/gtest.h>

using namespace infowindows;

TEST(TitleGlow, RedFadesToAlmostBlackAndBackOverFiftyTwoTicks)
{
    const struct {
        int tick;
        int shade;
        int red;
    } cases[] = { { 1, 10, 246 }, { 25, 250, 6 }, { 26, 260, 4 }, { 51, 510, 254 }, { 52, 0, 255 },
        { 53, 10, 246 } };
    int shade = 0;
    int tick = 0;
    for (const auto &c : cases) {
        while (tick < c.tick) {
            shade = nextTitleShade(shade);
            ++tick;
        }
        EXPECT_EQ(shade, c.shade) << "tick " << c.tick;
        const themes::OleColor color = titleShadeColor(shade);
        EXPECT_EQ(themes::redOf(color), c.red) << "tick " << c.tick;
        EXPECT_EQ(themes::greenOf(color), 3);
        EXPECT_EQ(themes::blueOf(color), 12);
    }
}

TEST(CreditsScroll, MovesUpAndReentersAtTheBottomOnceWhollyOut)
{
    EXPECT_EQ(nextCreditsTop(4, 753, 353), 3);
    EXPECT_EQ(nextCreditsTop(-751, 753, 353), -752);
    // The bottom edge passes the top of the viewport.
    EXPECT_EQ(nextCreditsTop(-752, 753, 353), 353);
}

TEST(CreditsScroll, CentresInWholePixelsWhateverTheTwipsPerPixel)
{
    EXPECT_EQ(centredCreditsLeft(7410, 15, 485), 4);
    // 12 twips per pixel (120 dpi): the viewport is 617 pixels wide.
    EXPECT_EQ(centredCreditsLeft(7410, 12, 606), 5);
}

TEST(FlatButton, ModeOneTrimsTheEdgesOthersKeepTheWholeButton)
{
    // The far corner is taken half-even: 80 - 0.5 rounds to 80, 81 - 0.5 to 80 as well.
    EXPECT_EQ(flatButtonRegion(1, 80, 25), QRect(QPoint(2, 2), QPoint(79, 23)));
    EXPECT_EQ(flatButtonRegion(1, 81, 26), QRect(QPoint(2, 2), QPoint(79, 25)));
    EXPECT_EQ(flatButtonRegion(0, 80, 25), QRect(0, 0, 80, 25));
    EXPECT_EQ(flatButtonRegion(2, 80, 25), QRect(0, 0, 80, 25));
}
