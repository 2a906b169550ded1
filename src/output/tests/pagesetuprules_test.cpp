#include "pagesetuprules.h"

#include <gtest/gtest.h>

using namespace pagesettings;

TEST(PageSettingsRules, TextToNumberReadsTheLeadingNumber)
{
    const struct {
        const char *text;
        double value;
    } cases[] = {
        { "8.5", 8.5 }, { " 8.6", 8.6 }, { "8.50", 8.5 },
        { "1 3", 13 }, // blanks are ignored, also between digits
        { "-.1", -0.1 }, { "+2", 2 }, { "11.69in", 11.69 }, { "1.2.3", 1.2 }, { "1e2", 100 }, { "1D2", 100 },
        { "1e", 1 }, { "2e+", 2 }, { "abc", 0 }, { "", 0 }, { ".", 0 }, { "-", 0 },
        { "1e999", 0 }, // overflow reads as nothing rather than infinity
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(textToNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(PageSettingsRules, NumberToTextIsThePlainNumericForm)
{
    const struct {
        double value;
        const char *text;
    } cases[] = {
        { 1.1, " 1.1" },
        { 0.9, " .9" },
        { -0.1, "-.1" },
        { 0, " 0" },
        { -0.0, " 0" },
        { 13, " 13" },
        { 8.6, " 8.6" },
        { 0.1 + 0.2, " .3" }, // 15 significant digits hide the binary rounding
        { 1e15, " 1E+15" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(numberToText(c.value), QString::fromUtf8(c.text)) << c.value;
}

TEST(PageSettingsRules, ArrowStepsWalkThroughZeroWithoutDrift)
{
    QString text = QStringLiteral("1.0");
    for (int click = 0; click < 11; ++click)
        text = numberToText(textToNumber(text) - 0.1);
    EXPECT_EQ(text, "-.1");
    text = numberToText(textToNumber(QStringLiteral(" .1")) - 0.1);
    EXPECT_EQ(text, " 0");
}

TEST(PageSettingsRules, PresetsMatchExactlyInOrder)
{
    EXPECT_EQ(presetFor(8.5, 13), PaperSize::Long);
    EXPECT_EQ(presetFor(8.5, 11), PaperSize::Short);
    EXPECT_EQ(presetFor(8.27, 11.69), PaperSize::A4);
    EXPECT_EQ(presetFor(textToNumber("8.50"), textToNumber("13.0")), PaperSize::Long);
    EXPECT_EQ(presetFor(8.6, 13), std::nullopt);
    EXPECT_EQ(presetFor(11, 8.5), std::nullopt);
    EXPECT_EQ(presetFor(0, 0), std::nullopt);
}
