#include "mnemonics.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <gtest/gtest.h>

TEST(Mnemonics, EachCaptionGetsAFreeLetterPreferringTheStartOfAWord)
{
    struct Case {
        const char *what;
        QStringList captions, expected;
    };
    const Case cases[] = {
        { "word starts first", { "Page Setup...", "Print Setup...", "Print Preview" },
            { "&Page Setup...", "Print &Setup...", "P&rint Preview" } },
        { "marked ones keep theirs and take their letter", { "&New", "Next", "&Open...", "Notes" },
            { "&New", "N&ext", "&Open...", "No&tes" } },
        { "a separator stays", { "Cut", "-", "Copy" }, { "&Cut", "-", "C&opy" } },
        { "case does not make a second letter", { "Undo", "undo twice" }, { "&Undo", "undo &twice" } },
        { "a literal ampersand is no mnemonic", { "Spelling && Grammar", "Save" },
            { "&Spelling && Grammar", "S&ave" } },
        { "no letter left: the caption stays", { "A", "a" }, { "&A", "a" } },
        { "digits count", { "A4 (8.27 x 11.69)", "A5" }, { "&A4 (8.27 x 11.69)", "A&5" } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(mnemonics::assign(c.captions), c.expected) << c.what;
}

TEST(Mnemonics, MarkedLetter)
{
    EXPECT_EQ(mnemonics::marked("F&ormat"), QChar('o'));
    EXPECT_EQ(mnemonics::marked("Spelling && &Grammar"), QChar('g'));
    EXPECT_TRUE(mnemonics::marked("Spelling && Grammar").isNull());
    EXPECT_TRUE(mnemonics::marked("Trailing&").isNull());
}

TEST(Mnemonics, MenusAndTheirSubmenusGetLettersOfTheirOwn)
{
    QMenuBar bar;
    QMenu *file = bar.addMenu("&File");
    QMenu *paper = bar.addMenu("Paper Size");
    file->addAction("Page Setup...");
    file->addAction("Print Setup...");
    QMenu *case_ = paper->addMenu("Change Case");
    case_->addAction("Upper Case");
    case_->addAction("Lower Case");
    paper->addAction("Custom Size...");
    mnemonics::assignInMenus(&bar);
    EXPECT_EQ(paper->title(), "&Paper Size");
    EXPECT_EQ(file->actions().at(0)->text(), "&Page Setup...");
    EXPECT_EQ(case_->title(), "&Change Case");
    EXPECT_EQ(paper->actions().at(1)->text(), "Custom &Size...");
    EXPECT_EQ(case_->actions().at(0)->text(), "&Upper Case");
    EXPECT_EQ(case_->actions().at(1)->text(), "&Lower Case");
}
