#include "paragraphborders.h"
#include "rtfreader.h"
#include "rtfwriter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

// Paragraph borders are kept on the paragraph, apart from the borders of the cells around it, and
// go back out as they came in.
namespace {

// "side:kind width space colour" for each side that has a border, top, left, bottom, right, between.
std::string describe(const QTextBlockFormat &format)
{
    static const char *const sides[] = { "t", "l", "b", "r", "btw" };
    QStringList parts;
    const rtf::ParagraphBorders borders = rtf::paragraphBorders(format);
    for (int i = 0; i < rtf::kBorderSides; ++i) {
        const rtf::BorderLine &line = borders[size_t(i)];
        if (!line.present())
            continue;
        parts << QStringLiteral("%1:%2 %3 %4%5")
                     .arg(sides[i], rtf::borderKindWord(line.kind))
                     .arg(line.width)
                     .arg(line.space)
                     .arg(line.color.isValid() ? " " + line.color.name() : QString());
    }
    return parts.join(", ").toStdString();
}

QTextBlock blockWith(const QTextDocument &document, const QString &text)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.text() == text)
            return block;
    }
    ADD_FAILURE() << "no paragraph " << text.toStdString();
    return {};
}

QByteArray rtfDocument(const QByteArray &body)
{
    return "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}{\\colortbl;\\red0\\green0\\blue255;}"
           "{\\stylesheet{\\s0 Normal;}{\\s1\\brdrb\\brdrs\\brdrw15\\brsp20 Ruled;}}"
        + body + "}";
}

struct ReadCase {
    const char *body = "";
    const char *expected = "";
};

TEST(RtfParagraphBorders, ReadOntoTheParagraph)
{
    const ReadCase cases[] = {
        { "\\pard\\box\\brdrdot\\brdrw10\\brsp40\\brdrcf1 Text\\par",
            "t:brdrdot 10 40 #0000ff, l:brdrdot 10 40 #0000ff, b:brdrdot 10 40 #0000ff, "
            "r:brdrdot 10 40 #0000ff" },
        { "\\pard\\brdrt\\brdrdb\\brdrw30\\brdrb\\brdrth\\brdrbtw\\brdrs Text\\par",
            "t:brdrdb 30 0, b:brdrth 0 0, btw:brdrs 0 0" },
        // Side words without a kind draw nothing (Google Docs writes them on every paragraph).
        { "\\pard\\brdrt\\brdrl\\brdrb\\brdrr\\brdrbtw\\brdrbar Text\\par", "" },
        { "\\pard\\brdrb\\brdrs\\brdrnone Text\\par", "" },
        { "\\pard\\brdrl\\brdrtnthlg\\brdrw20 Text\\par", "l:brdrtnthlg 20 0" },
        // A paragraph style brings its borders; \pard ends them.
        { "\\pard\\s1 Text\\par", "b:brdrs 15 20" },
        { "\\pard\\brdrb\\brdrs First\\par\\pard Text\\par", "" },
        // A cell's border words after the paragraph's belong to the cell.
        { "\\pard\\brdrr\\brdrs\\clbrdrb\\brdrdb Text\\par", "r:brdrs 0 0" },
    };
    for (const ReadCase &c : cases) {
        QTextDocument document;
        ASSERT_TRUE(rtf::read(rtfDocument(c.body), document).ok);
        EXPECT_EQ(describe(blockWith(document, "Text").blockFormat()), c.expected) << c.body;
    }
}

TEST(RtfParagraphBorders, CellAndParagraphBordersStayApart)
{
    QTextDocument document;
    rtf::read(rtfDocument("\\trowd\\clbrdrt\\brdrs\\brdrw10\\cellx2000\\clbrdrb\\brdrdb\\brdrw20\\cellx4000"
                          "\\pard\\intbl\\brdrb\\brdrdot\\brdrw5 Text\\cell\\pard\\intbl Two\\cell\\row"),
        document);
    EXPECT_EQ(describe(blockWith(document, "Text").blockFormat()), "b:brdrdot 5 0");
    EXPECT_EQ(describe(blockWith(document, "Two").blockFormat()), "");
    QTextTable *table = QTextCursor(blockWith(document, "Text")).currentTable();
    ASSERT_NE(table, nullptr);
    const QTextTableCellFormat first = table->cellAt(0, 0).format().toTableCellFormat();
    const QTextTableCellFormat second = table->cellAt(0, 1).format().toTableCellFormat();
    EXPECT_GT(first.topBorder(), 0);
    EXPECT_EQ(first.bottomBorder(), 0) << "the paragraph's bottom border is not the cell's";
    EXPECT_EQ(second.bottomBorderStyle(), QTextFrameFormat::BorderStyle_Double);
}

TEST(RtfParagraphBorders, WrittenBackAsRead)
{
    QTextDocument document;
    rtf::read(rtfDocument(
                  "\\pard\\sb120\\sa60\\brdrt\\brdrdb\\brdrw30\\brsp80\\brdrcf1\\brdrbtw\\brdrdash Text\\par"
                  "\\pard Plain\\par"),
        document);
    // The editor makes room for the top border (a double one: two lines and the gap between them),
    // as word processors do; the file's spacing stays.
    EXPECT_DOUBLE_EQ(blockWith(document, "Text").blockFormat().topMargin(), (120.0 + 80 + 3 * 30) / 15);
    const QByteArray written = rtf::write(document);
    EXPECT_TRUE(written.contains("\\sb120\\sa60\\")) << written.toStdString();
    EXPECT_TRUE(written.contains("\\brdrt\\brdrdb\\brdrw30\\brsp80\\brdrcf1\\brdrbtw\\brdrdash"))
        << written.toStdString();
    const qsizetype plain = written.indexOf("Plain");
    const qsizetype pard = written.lastIndexOf("\\pard", plain);
    EXPECT_FALSE(written.mid(pard, plain - pard).contains("brdr")) << "the plain paragraph has none";

    QTextDocument again;
    rtf::read(written, again);
    EXPECT_EQ(describe(blockWith(again, "Text").blockFormat()),
        describe(blockWith(document, "Text").blockFormat()));
    EXPECT_EQ(describe(blockWith(again, "Plain").blockFormat()), "");
}

// The editor's copy and paste goes through RTF; undo and redo keep the block format as it was.
TEST(RtfParagraphBorders, KeptThroughPasteUndoAndRedo)
{
    QTextDocument source;
    rtf::read(rtfDocument("\\pard\\box\\brdrs\\brdrw15\\brsp60 Boxed\\par"), source);
    QTextCursor selection(blockWith(source, "Boxed"));
    selection.select(QTextCursor::BlockUnderCursor);
    const QByteArray copied = rtf::writeSelection(selection);

    QTextDocument target;
    target.setPlainText("Before");
    QTextCursor cursor(&target);
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock(QTextBlockFormat());
    ASSERT_TRUE(rtf::insert(copied, cursor).ok);
    const std::string boxed = describe(blockWith(source, "Boxed").blockFormat());
    EXPECT_EQ(describe(blockWith(target, "Boxed").blockFormat()), boxed);

    target.undo();
    EXPECT_FALSE(target.toPlainText().contains("Boxed"));
    target.redo();
    EXPECT_EQ(describe(blockWith(target, "Boxed").blockFormat()), boxed);
    EXPECT_EQ(describe(blockWith(target, "Before").blockFormat()), "");
}

// What is not kept is named when the file is opened, and only where the file draws it.
TEST(RtfParagraphBorders, BordersNotKeptAreReported)
{
    struct Case {
        const char *body = "";
        QStringList leftOut;
    };
    const Case cases[] = {
        { "\\pard{\\chbrdr\\brdrs\\brdrw10 Framed} word\\par", { "borders around words" } },
        { "\\pard\\brdrbar\\brdrdb Text\\par", { "bars beside paragraphs" } },
        { "\\pard\\brdrbar\\brdrb\\brdrs Text\\par", {} },
        { "\\pard\\brdrbar\\chbrdr\\brdrnone Text\\par", {} },
    };
    for (const Case &c : cases) {
        QTextDocument document;
        const rtf::ReadResult result = rtf::read(rtfDocument(c.body), document);
        EXPECT_EQ(result.leftOut, c.leftOut) << c.body;
    }
}

} // namespace
