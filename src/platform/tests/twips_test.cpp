#include "twips.h"

#include <gtest/gtest.h>

TEST(Twips, RoundsToNearestPixelAtFifteenPerPixel)
{
    struct Case {
        double twips;
        int pixels;
    };
    for (const Case &c : { Case { 0, 0 }, Case { 15, 1 }, Case { 1260, 84 }, Case { 10600, 707 },
             Case { 7, 0 }, Case { 8, 1 }, Case { -15, -1 } })
        EXPECT_EQ(twips::toPixels(c.twips), c.pixels) << c.twips;
}
