#include "formmarkup.h"

#include "rtfunits.h"

#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

TEST(FormMarkup, EachLinePrefixGivesItsParagraph)
{
    struct Case {
        const char *line;
        const char *text;
        Qt::Alignment alignment;
        int leftMarginTwips;
        int firstLineTwips;
        bool bold;
    };
    const QList<Case> cases {
        { "# AFFIDAVIT OF LOSS", "AFFIDAVIT OF LOSS", Qt::AlignHCenter, 0, 0, true },
        { "^ (Philippine Passport)", "(Philippine Passport)", Qt::AlignHCenter, 0, 0, false },
        { "> That I am of legal age", "That I am of legal age", Qt::AlignJustify, 0, 720, false },
        { "| WHEREAS, the parties", "WHEREAS, the parties", Qt::AlignJustify, 720, 0, false },
        { "|| Affiant", "Affiant", Qt::AlignLeft, 4320, 0, false },
        { "< CITY OF MANILA ) S.S.", "CITY OF MANILA ) S.S.", Qt::AlignLeft, 0, 0, false },
        { "Plain text", "Plain text", Qt::AlignJustify, 0, 0, false },
        { "#3 is not a heading", "#3 is not a heading", Qt::AlignJustify, 0, 0, false },
        { "#", "", Qt::AlignHCenter, 0, 0, true },
        { "", "", Qt::AlignJustify, 0, 0, false },
    };
    for (const Case &c : cases) {
        QTextDocument document;
        formmarkup::render(QString::fromUtf8(c.line), document);
        const QTextBlock block = document.firstBlock();
        SCOPED_TRACE(c.line);
        EXPECT_EQ(document.blockCount(), 1);
        EXPECT_EQ(block.text(), c.text);
        EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, c.alignment);
        EXPECT_EQ(rtf::unitsToTwips(block.blockFormat().leftMargin()), c.leftMarginTwips);
        EXPECT_EQ(rtf::unitsToTwips(block.blockFormat().textIndent()), c.firstLineTwips);
        EXPECT_EQ(block.charFormat().fontWeight() == QFont::Bold, c.bold);
    }
}

TEST(FormMarkup, InlineTagsTabsAndFont)
{
    QTextDocument document;
    formmarkup::render(
        "Sold to [b]JUAN[/b], [i]a minor[/i] [u]here[/u]\\tend\tx\n\n# Head [b]x[/b] y\n", document);
    ASSERT_EQ(document.blockCount(), 3);
    const QTextBlock first = document.firstBlock();
    EXPECT_EQ(first.text(), "Sold to JUAN, a minor here\tend\tx");
    struct Run {
        QString text;
        bool bold;
        bool italic;
        bool underline;
    };
    QList<Run> runs;
    for (auto it = first.begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        EXPECT_EQ(format.fontFamilies().toStringList(), QStringList { "Times New Roman" });
        EXPECT_EQ(format.fontPointSize(), 12);
        runs.append({ it.fragment().text(), format.fontWeight() == QFont::Bold, format.fontItalic(),
            format.fontUnderline() });
    }
    ASSERT_EQ(runs.size(), 7);
    EXPECT_TRUE(runs[1].bold && runs[1].text == "JUAN");
    EXPECT_TRUE(runs[3].italic && runs[3].text == "a minor");
    EXPECT_TRUE(runs[5].underline && runs[5].text == "here");
    EXPECT_FALSE(runs[6].bold || runs[6].italic || runs[6].underline);

    EXPECT_EQ(first.next().text(), "");
    const QTextBlock heading = first.next().next();
    EXPECT_EQ(heading.text(), "Head x y");
    for (auto it = heading.begin(); !it.atEnd(); ++it)
        EXPECT_EQ(it.fragment().charFormat().fontWeight(), QFont::Bold) << "a heading stays bold";
}

} // namespace
