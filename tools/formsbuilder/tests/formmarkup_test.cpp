#include "formmarkup.h"

#include "rtfunits.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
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

QString tabsOf(const QTextBlock &block)
{
    QStringList stops;
    for (const QTextOption::Tab &tab : block.blockFormat().tabPositions()) {
        const char *kind = tab.type == QTextOption::CenterTab ? "c"
            : tab.type == QTextOption::RightTab               ? "r"
            : tab.type == QTextOption::DelimiterTab           ? "d"
                                                              : "";
        stops.append(kind + QString::number(rtf::unitsToTwips(tab.position)));
    }
    return stops.join(' ');
}

TEST(FormMarkup, TabStopsApplyToTheirParagraphOnly)
{
    struct Case {
        const char *line;
        const char *text;
        const char *tabs; // kind letter and twips
        Qt::Alignment alignment;
    };
    const QList<Case> cases {
        { "< {tabs: 1.75 3.5 r6.5} Name:\\t___\\tDate:\\t___", "Name:\t___\tDate:\t___", "2520 5040 r9360",
            Qt::AlignLeft },
        { "{tabs: .5 c3.25 d5} x", "x", "720 c4680 d7200", Qt::AlignJustify },
        { "^ {tabs: c3.25} \\tCentred", "\tCentred", "c4680", Qt::AlignHCenter },
        { "< {tabs: 6.5}", "", "9360", Qt::AlignLeft },
        { "< {tabs} is text", "{tabs} is text", "", Qt::AlignLeft },
    };
    for (const Case &c : cases) {
        QTextDocument document;
        SCOPED_TRACE(c.line);
        EXPECT_EQ(formmarkup::render(QString::fromUtf8(c.line) + "\nnext\\tline", document), QStringList());
        ASSERT_EQ(document.blockCount(), 2);
        EXPECT_EQ(document.firstBlock().text(), c.text);
        EXPECT_EQ(tabsOf(document.firstBlock()), c.tabs);
        EXPECT_EQ(document.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, c.alignment);
        EXPECT_EQ(tabsOf(document.lastBlock()), "") << "the next line keeps the default stops";
    }
}

TEST(FormMarkup, SignatureBlockCentresEachLabelUnderItsLine)
{
    struct Case {
        const char *line;
        const char *labels;
        const char *tabs;
    };
    const QList<Case> cases {
        { "%% Affiant", "\tAffiant", "c7020" }, // the right half
        { "%% Vendor | Vendee", "\tVendor\tVendee", "c2340 c7020" },
        { "%% [b]Lessor[/b] |  Lessee ", "\tLessor\tLessee", "c2340 c7020" },
        { "%% Witness | Witness | Witness", "\tWitness\tWitness\tWitness", "c1560 c4680 c7800" },
    };
    for (const Case &c : cases) {
        QTextDocument document;
        SCOPED_TRACE(c.line);
        EXPECT_EQ(formmarkup::render(QString::fromUtf8(c.line), document), QStringList());
        ASSERT_EQ(document.blockCount(), 2);
        const QTextBlock lines = document.firstBlock();
        const QTextBlock labels = lines.next();
        EXPECT_EQ(labels.text(), c.labels);
        EXPECT_EQ(tabsOf(lines), c.tabs);
        EXPECT_EQ(tabsOf(labels), c.tabs);
        const QStringList rules = lines.text().split('\t', Qt::SkipEmptyParts);
        EXPECT_EQ(rules.size(), labels.text().count('\t'));
        for (const QString &rule : rules)
            EXPECT_TRUE(rule.size() >= 20 && rule.count('_') == rule.size()) << rule.toStdString();
        EXPECT_EQ(lines.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    }

    // Laid out at the text width, each label's centre is its line's centre.
    QTextDocument document;
    formmarkup::render("%% Vendor | Vendee", document);
    document.setDocumentMargin(0);
    document.setTextWidth(formmarkup::kTextWidthInches * 96);
    document.size(); // lays the document out
    const auto centres = [](const QTextBlock &block) {
        QList<qreal> found;
        const QTextLine line = block.layout()->lineAt(0);
        const QStringList parts = block.text().split('\t');
        qsizetype at = 0;
        for (const QString &part : parts) {
            if (!part.isEmpty())
                found.append((line.cursorToX(int(at)) + line.cursorToX(int(at + part.size()))) / 2);
            at += part.size() + 1;
        }
        return found;
    };
    const QList<qreal> lineCentres = centres(document.firstBlock());
    const QList<qreal> labelCentres = centres(document.lastBlock());
    ASSERT_EQ(lineCentres.size(), 2);
    ASSERT_EQ(labelCentres.size(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(lineCentres[i], labelCentres[i], 1.0);
}

// A court paper: 14 points, and its stops and signature lines kept within a 6.0-inch text width.
TEST(FormMarkup, CourtLayoutSetsFourteenPointsWithinSixInches)
{
    QTextDocument document;
    EXPECT_EQ(
        formmarkup::render("%% Plaintiff | Defendant", document, 1, formmarkup::kCourtLayout), QStringList());
    document.setDocumentMargin(0);
    document.setTextWidth(formmarkup::kCourtLayout.textWidthInches * 96);
    document.size();
    const QTextBlock lines = document.firstBlock();
    EXPECT_EQ(QTextCursor(lines).charFormat().fontPointSize(), 14);
    EXPECT_EQ(lines.layout()->lineCount(), 1) << "the signature lines wrap at 14 points";
    const QTextLine line = lines.layout()->lineAt(0);
    EXPECT_LE(line.naturalTextWidth(), formmarkup::kCourtLayout.textWidthInches * 96);

    const QStringList errors = formmarkup::render("< {tabs: 6.25} a", document, 1, formmarkup::kCourtLayout);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("lies beyond the text width (6 inches)")) << errors[0].toStdString();
}

TEST(FormMarkup, RefusesMalformedTabStopsAndSignatureBlocksNamingTheLine)
{
    struct Case {
        const char *line;
        const char *error;
    };
    const QList<Case> cases {
        { "< {tabs: 1.5x} a", "tab stop \"1.5x\" is not a position in inches" },
        { "< {tabs: x1.5} a", "tab stop \"x1.5\" is not a position" },
        { "< {tabs: r} a", "tab stop \"r\" is not a position" },
        { "< {tabs: -1} a", "tab stop \"-1\" is not a position" },
        { "< {tabs: 1e1} a", "lies beyond the text width" },
        { "< {tabs: 6.6} a", "tab stop \"6.6\" lies beyond the text width (6.5 inches)" },
        { "< {tabs: 0} a", "tab stop \"0\" is not a position" },
        { "< {tabs: 3 2} a", "tab stop \"2\" does not lie right of the one before it" },
        { "< {tabs: } a", "names no tab stop" },
        { "< {tabs: 1 a", "must end with \"}\" and a space" },
        { "< {tabs: 1}a", "must end with \"}\" and a space" },
        { "|| {tabs: 4.5} \\tSigned", "needs a line without indent" },
        { "> {tabs: 1} a", "needs a line without indent" },
        { "%% A | B | C | D", "at most 3 labels" },
        { "%%", "label is empty" },
        { "%% A |  | C", "label is empty" },
        { "%% A\\tB", "holds a tab" },
    };
    for (const Case &c : cases) {
        QTextDocument document;
        SCOPED_TRACE(c.line);
        const QStringList errors = formmarkup::render("# TITLE\n" + QString::fromUtf8(c.line), document, 5);
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].startsWith("line 6: ")) << errors[0].toStdString();
        EXPECT_TRUE(errors[0].contains(QString::fromUtf8(c.error))) << errors[0].toStdString();
    }
}

} // namespace
