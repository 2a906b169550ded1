#include "libraryrules.h"

#include <gtest/gtest.h>

namespace {

TEST(StrayPlaceholders, OnlyLinesThatLookLikeAClauseMarkButAreNotOneOfTheSix)
{
    struct Case {
        const char *text;
        QStringList stray;
    };
    const QList<Case> cases {
        { "(JURAT)\n(ACKNOWLEDGMENT)\n(VERIFICATION)\n(CERTIFICATION OF NON-FORUM SHOPPING)\n"
          "(NOTICE OF HEARING)\n(EXPLANATION)",
            {} },
        { "  (JURAT)  ", {} },
        { "(JURATS)", { "(JURATS)" } },
        { "(ACKNOWLEDGEMENT)", { "(ACKNOWLEDGEMENT)" } },
        { "(Jurat)", { "(Jurat)" } },
        { "text\n(SEAL)\nmore", { "(SEAL)" } },
        { "Signed (JURAT) inline", {} },
        { "(Sgd.)\n(P 5,000.00)\n(citizenship)\n(SGD.)", {} },
    };
    for (const Case &c : cases)
        EXPECT_EQ(libraryrules::strayPlaceholders(QString::fromUtf8(c.text)), c.stray) << c.text;
}

} // namespace
