#include "fontnames.h"

#include <gtest/gtest.h>

TEST(FontNames, FoundryTagsGoAndEachFamilyIsListedOnce)
{
    const QStringList installed { "C059 [UKWN]", "C059 [urw]", "DejaVu Sans", "Liberation Serif",
        "Liberation Sans [1ASC]", "Liberation Mono", "Nimbus Sans [UKWN]", "Odd [name] font" };
    EXPECT_EQ(fontnames::familyList(installed),
        (QStringList { "C059", "DejaVu Sans", "Liberation Serif", "Liberation Sans", "Liberation Mono",
            "Nimbus Sans", "Odd [name] font", "Times New Roman", "Arial", "Courier New" }));
}

TEST(FontNames, StandardFamiliesOnlyWhereTheirStandInIsInstalled)
{
    EXPECT_EQ(fontnames::familyList({ "DejaVu Serif", "Carlito" }),
        (QStringList { "DejaVu Serif", "Carlito", "Calibri" }));
    // A machine that has the real font lists it once.
    EXPECT_EQ(
        fontnames::familyList({ "Arial", "Liberation Sans" }), (QStringList { "Arial", "Liberation Sans" }));
}

TEST(FontNames, PlainFamily)
{
    EXPECT_EQ(fontnames::plainFamily("C059 [urw]"), "C059");
    EXPECT_EQ(fontnames::plainFamily("Times New Roman"), "Times New Roman");
    EXPECT_EQ(fontnames::plainFamily("[x]"), "[x]");
}
