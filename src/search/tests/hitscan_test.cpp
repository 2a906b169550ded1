#include "hitscan.h"

#include <gtest/gtest.h>

using namespace hitscan;

namespace {

TEST(HighlightStarts, OverlapsInnerWordsAndTheStopBeforeTheEnd)
{
    struct Case {
        QString text, term;
        QList<int> starts;
    };
    const Case cases[] = {
        { "AAAA", "aa", { 0, 1, 2 } },
        { "a deed, deeds", "DEED", { 2, 8 } },
        { "xaa", "a", { 1 } }, // the hit before the last character leaves the scan at the end
        { "xya", "a", { 2 } },
        { "a", "a", {} },
        { "deed", "sale", {} },
        { "deed", "", {} },
    };
    for (const Case &c : cases)
        EXPECT_EQ(HighlightStarts(c.text, c.term), c.starts) << c.text.toStdString();
}

TEST(NextHit, NearestEntryFirstInListWinsTiesAndTheLastCharacterIsNeverReached)
{
    const QString text = "the deed of sale, a deed.";
    const QStringList entries { "DEED", "DEED OF SALE" };
    Hit hit = NextHit(text, entries, 1);
    ASSERT_TRUE(hit.found);
    EXPECT_EQ(hit.term, "DEED");
    EXPECT_EQ(hit.selStart, 4);
    EXPECT_EQ(hit.hitPosition, 6);

    hit = NextHit(text, entries, hit.hitPosition);
    ASSERT_TRUE(hit.found);
    EXPECT_EQ(hit.selStart, 20);

    hit = NextHit(text, entries, hit.hitPosition);
    EXPECT_FALSE(hit.found);
    EXPECT_GT(hit.hitPosition, text.size());
    EXPECT_FALSE(NextHit(text, entries, hit.hitPosition).found);

    EXPECT_FALSE(NextHit("a sale", { "SALE" }, 1).found);
    EXPECT_FALSE(NextHit("deed", { "DEED" }, 1).found);
}

TEST(PreviousHit, LastOccurrenceEndingBeforeTheCurrentHit)
{
    const QString text = "deed x deed y deed z";
    const QStringList entries { "DEED" };
    Hit hit = PreviousHit(text, entries, 16); // at the third deed
    ASSERT_TRUE(hit.found);
    EXPECT_EQ(hit.selStart, 7);
    EXPECT_EQ(hit.hitPosition, 9);

    hit = PreviousHit(text, entries, hit.hitPosition);
    ASSERT_TRUE(hit.found);
    EXPECT_EQ(hit.selStart, 0);

    hit = PreviousHit(text, entries, hit.hitPosition);
    EXPECT_FALSE(hit.found);
    EXPECT_EQ(hit.hitPosition, 1);

    // Past the end after the last next hit: the last hit is found again.
    EXPECT_EQ(PreviousHit(text, entries, 100).selStart, 14);
    // A one-character hit finds itself.
    EXPECT_EQ(PreviousHit("xaxa.", { "A" }, 5).selStart, 3);
}

} // namespace
