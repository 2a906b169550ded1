#include "clausecatalog.h"
#include "clauseplacement.h"

#include <gtest/gtest.h>

using namespace clauses;

namespace {

struct PlacementCase {
    const char *name;
    QString text;
    QString heading;
    int selStart;
    int selLength;
    int hitPosition;
    bool ownParagraph = false;
};

const QString kJurat = QStringLiteral("(JURAT)");
const QString kAck = QStringLiteral("(ACKNOWLEDGMENT)");
const QString kCertification = QStringLiteral("(CERTIFICATION OF NON-FORUM SHOPPING)");

} // namespace

TEST(PlaceClause, ReplacesTheFirstPlaceholderOrAppends)
{
    const PlacementCase cases[] = {
        { "filled editor has no placeholder", QStringLiteral("  "), kJurat, 2, 0, 1 },
        { "one other character is not scanned", QStringLiteral("x"), kJurat, 1, 0, 1, true },
        { "lower-case placeholder", QStringLiteral("Oath\n(jurat)\nEnd"), kJurat, 5, 7, 7 },
        { "placeholder at the very start", QStringLiteral("(JURAT) signed"), kJurat, 0, 7, 2 },
        { "first of two placeholders", QStringLiteral("A (ACKNOWLEDGMENT) B (ACKNOWLEDGMENT)"), kAck, 2, 16,
            4 },
        { "other clause's placeholder stays", QStringLiteral("Deed\n(ACKNOWLEDGMENT)"), kJurat, 21, 0, 1,
            true },
        { "append after a paragraph break", QStringLiteral("Deed\n"), kJurat, 5, 0, 1, false },
        { "37-character certification whole", QStringLiteral("x\n(Certification of Non-Forum Shopping)"),
            kCertification, 2, 37, 4 },
        { "sharp s before it keeps the offset", QStringLiteral("Straße (JURAT)"), kJurat, 7, 7, 9 },
        { "placeholder ending the text", QStringLiteral("ab(JURAT)"), kJurat, 2, 7, 4 },
        { "no heading appends", QStringLiteral("text (JURAT)"), QString(), 12, 0, 1, true },
    };
    for (const PlacementCase &c : cases) {
        const ClausePlacement placement = PlaceClause(c.text, c.heading);
        EXPECT_EQ(placement.selStart, c.selStart) << c.name;
        EXPECT_EQ(placement.selLength, c.selLength) << c.name;
        EXPECT_EQ(placement.hitPosition, c.hitPosition) << c.name;
        EXPECT_EQ(placement.ownParagraph, c.ownParagraph) << c.name;
    }
}

TEST(PlaceClause, OnlyEmptyAndOneSpaceEditorsAreFilled)
{
    EXPECT_TRUE(NeedsFilling(QString()));
    EXPECT_TRUE(NeedsFilling(QStringLiteral(" ")));
    EXPECT_FALSE(NeedsFilling(QStringLiteral("  ")));
    EXPECT_FALSE(NeedsFilling(QStringLiteral("x")));
}

TEST(ClauseCatalog, CaptionsLeaveTheHeadingAndOtherChoicesAlone)
{
    ClauseChoice choice { QStringLiteral("3"), QString(), QStringLiteral("2") };
    QString heading = QStringLiteral("(JURAT)");
    choose(allClauses()[11], choice, heading); // Caption "4"
    EXPECT_EQ(choice.CaptionChoice, QStringLiteral("4"));
    EXPECT_EQ(choice.JuratChoice, QStringLiteral("3"));
    EXPECT_EQ(heading, QStringLiteral("(JURAT)"));

    choose(pleadingClauses()[11], choice, heading); // Verification "4"
    EXPECT_EQ(choice.VerificationChoice, QStringLiteral("4"));
    EXPECT_EQ(heading, kCertification);
    EXPECT_EQ(choice.CaptionChoice, QStringLiteral("4"));
}
