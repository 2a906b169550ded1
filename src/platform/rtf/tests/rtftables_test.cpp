/*
 * Tests that RTF tables become QTextDocument tables when read and come back out when written. Most
 * tests parse an RTF string with rtf::read, find the first top-level table with tableIn, and
 * compare the text picture that grid draws of it, or check its cell and block formats. Save tests
 * then run rtf::write, often read the output again, and expect the same grid and the same bytes on
 * a second write. The GridCase entries cover layout rules such as merges, uneven cell edges and
 * nesting. The last tests pass the written RTF to soffice and inspect its HTML or flat ODF output;
 * these tests, and the shared-samples test, are skipped when what they need is not found.
 */
#include "logcapture.h"
#include "paragraphborders.h"
#include "rtfreader.h"
#include "rtfwriter.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextList>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

// Looks only at the direct child frames of frame and returns the first one that is a table, or
// nullptr. To find a table nested in a cell, call it again with the outer table as the frame.
QTextTable *tableIn(QTextFrame *frame)
{
    for (QTextFrame *child : frame->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child))
            return table;
    }
    return nullptr;
}

QString cellText(const QTextTableCell &cell)
{
    // Selects from the cell's first to its last cursor position, so the text covers every
    // paragraph of the cell. toPlainText turns each paragraph break into a newline, which is shown
    // as ¶ so a multi-paragraph cell stays on one line of the grid.
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selection().toPlainText().replace('\n', QString::fromUtf8("¶"));
}

// The table as text: rows split by " / ", cells by "|", a cell's paragraphs by "¶"; a position
// that a merged cell covers shows "<" (joined from the left) or "^" (from above).
QString grid(const QTextTable &table)
{
    // For a position inside a merged cell, cellAt returns the spanning cell, whose own row or
    // column is lower than the position's. The row is checked first, so a cell spanning both ways
    // shows "^" in every row below its first. For example, a cell at row 0, column 0 spanning two
    // columns gives "A|<" in row 0.
    QStringList rows;
    for (int row = 0; row < table.rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (cell.row() < row)
                cells << "^";
            else if (cell.column() < column)
                cells << "<";
            else
                cells << cellText(cell);
        }
        rows << cells.join('|');
    }
    return rows.join(" / ");
}

QString firstGrid(const QTextDocument &document)
{
    // Only a table directly in the root frame counts. A document with none gives "(no table)", so
    // a failed read shows up as a grid mismatch rather than a null dereference.
    const QTextTable *table = tableIn(document.rootFrame());
    return table ? grid(*table) : QStringLiteral("(no table)");
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array, which callers treat as a failure.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The document as we write it, converted by LibreOffice into format; empty when that failed.
QString convertedByLibreOffice(const QTextDocument &document, const QString &format)
{
    // The temporary directory holds the RTF, the converted output and a fresh soffice profile. It
    // is removed with all its contents when the function returns, after the output has been read.
    QTemporaryDir dir;
    QFile file(dir.filePath("document.rtf"));
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly))
        return {};
    file.write(rtf::write(document));
    file.close();
    QProcess process;
    // Pointing -env:UserInstallation into the temp dir makes soffice run with a new, empty profile
    // instead of the user's own. The output is written to the same dir as document.<format>: the
    // input's base name with the new extension.
    process.start(QStandardPaths::findExecutable("soffice"),
        { "-env:UserInstallation=file://" + dir.filePath("profile"), "--headless", "--convert-to", format,
            "--outdir", dir.path(), file.fileName() });
    // Waits up to 180000 ms (three minutes). A timeout only fails this expectation; the function
    // still goes on to read whatever output exists.
    EXPECT_TRUE(process.waitForFinished(180000)) << "soffice did not finish";
    const QByteArray converted = readFile(dir.filePath("document." + format));
    // When the output is empty, soffice's standard error goes into the failure message. The empty
    // string is still returned, and the callers' ASSERT_FALSE on it stops the test.
    EXPECT_FALSE(converted.isEmpty()) << process.readAllStandardError().constData();
    return QString::fromUtf8(converted);
}

// One table-reading case: a name, an RTF byte string, the grid expected from its first table, and
// optionally the document's whole plain text.
struct GridCase {
    const char *name;
    QByteArray rtf;
    QString grid;
    // Left as a null QString by default. The test compares the plain text only when a case sets
    // it, so an empty but non-null text would still be compared.
    QString text = {}; // the whole plain text, where it shows what lies around the table
};

// A fixture with no state of its own; each GridCase below runs through RowsAndCellsBecomeATable.
class RtfTableGrid : public testing::TestWithParam<GridCase> { };

TEST_P(RtfTableGrid, RowsAndCellsBecomeATable)
{
    QTextDocument document;
    // A read that does not report ok stops the case before the grid is compared.
    ASSERT_TRUE(rtf::read(GetParam().rtf, document).ok);
    EXPECT_EQ(firstGrid(document), GetParam().grid);
    if (!GetParam().text.isNull()) {
        EXPECT_EQ(document.toPlainText(), GetParam().text);
    }
}

// One row definition of three cells, with right edges at 1000, 2000 and 3000 twips. Cases put it
// in front of each row's \pard\intbl text.
const QByteArray kRow3 = "\\trowd\\cellx1000\\cellx2000\\cellx3000";

// Each case's name becomes its test name through the lambda at the end. In
// RowsWithTheirOwnCellEdges, the edges of all rows together (1000 from \trleft1000, then 2000,
// 3000, 4000 and 6000) make five columns. Alpha covers 0–2000 as "Alpha|<", Beta covers the other
// three columns, and Gamma covers four. The last row has an empty cell before Eps and one empty
// cell over the last two columns. A leading newline in an expected text, as in "\nA\nx", is the
// empty paragraph Qt keeps before a table that opens the document.
INSTANTIATE_TEST_SUITE_P(Cases, RtfTableGrid,
    testing::Values(GridCase { "RowsCellsAndTextAround",
                        "{\\rtf1 before\\par " + kRow3 + "\\pard\\intbl A\\cell B\\cell C\\cell\\row " + kRow3
                            + "\\pard\\intbl \\cell E\\cell \\cell\\row\\pard after\\par}",
                        "A|B|C / |E|", "before\nA\nB\nC\n\nE\n\nafter" },
        GridCase { "ParagraphsInACell",
            "{\\rtf1\\trowd\\cellx1000\\cellx2000\\pard\\intbl A\\par A2\\cell B\\par\\cell\\row}",
            "A¶A2|B¶" },
        GridCase {
            "DocumentEndsInsideTheTable", "{\\rtf1\\trowd\\cellx1000\\cellx2000\\intbl A\\cell B", "A|B" },
        GridCase { "RowDefinitionAfterItsCells",
            "{\\rtf1\\pard\\intbl A\\cell B\\cell{\\trowd\\cellx1000\\cellx2000\\row}\\pard x\\par}", "A|B" },
        GridCase { "HorizontalMerge",
            "{\\rtf1\\trowd\\clmgf\\cellx1000\\clmrg\\cellx2000\\cellx3000\\pard\\intbl A\\cell\\cell "
            "B\\cell\\row"
                + kRow3 + "\\pard\\intbl C\\cell D\\cell E\\cell\\row}",
            "A|<|B / C|D|E" },
        GridCase { "VerticalMerge",
            "{\\rtf1\\trowd\\clvmgf\\cellx1000\\cellx2000\\pard\\intbl A\\cell B\\cell\\row"
            "\\trowd\\clvmrg\\cellx1000\\cellx2000\\pard\\intbl \\cell D\\cell\\row}",
            "A|B / ^|D" },
        GridCase { "ShortRowEndsInAWideCell",
            "{\\rtf1" + kRow3 + "\\pard\\intbl A\\cell B\\cell C\\cell\\row"
                + "\\trowd\\cellx1000\\cellx3000\\pard\\intbl D\\cell E\\cell\\row}",
            "A|B|C / D|E|<" },
        // Each cell spans the columns between its own edges; a row that starts later or ends sooner
        // has empty room beside it.
        GridCase { "RowsWithTheirOwnCellEdges",
            "{\\rtf1\\trowd\\cellx2000\\cellx6000\\pard\\intbl Alpha\\cell Beta\\cell\\row"
            "\\trowd\\cellx4000\\cellx6000\\pard\\intbl Gamma\\cell Delta\\cell\\row"
            "\\trowd\\trleft1000\\cellx3000\\pard\\intbl Eps\\par two\\cell\\row}",
            QString::fromUtf8("Alpha|<|Beta|<|< / Gamma|<|<|<|Delta / |Eps¶two|<||<") },
        GridCase { "MergedCellOfNoWidthOnOwnEdges",
            "{\\rtf1" + kRow3 + "\\pard\\intbl X\\cell Y\\cell Z\\cell\\row"
                + "\\trowd\\clmgf\\cellx2000\\clmrg\\cellx2000\\cellx3000\\pard\\intbl A\\cell\\cell "
                  "B\\cell\\row}",
            "X|Y|Z / A|<|B" },
        GridCase { "VerticalMergeOnOwnEdges",
            "{\\rtf1\\trowd\\clvmgf\\cellx1000\\cellx3000\\pard\\intbl A\\cell B\\cell\\row"
            "\\trowd\\clvmrg\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl\\cell C\\cell D\\cell\\row}",
            "A|B|< / ^|C|D" },
        // A \pard in a cell's paragraph does not end it; text after a \cell goes to the next cell.
        GridCase { "PardInsideACell",
            "{\\rtf1\\trowd\\cellx1000\\cellx2000\\pard\\intbl A\\pard B\\cell C\\cell\\row\\pard x\\par}",
            "AB|C", "\nAB\nC\nx" },
        GridCase { "PardInsideACellThenAParagraph",
            "{\\rtf1\\trowd\\cellx1000\\cellx2000\\pard\\intbl A\\pard B\\par C\\cell D\\cell\\row\\pard "
            "x\\par}",
            QString::fromUtf8("AB¶C|D") },
        GridCase { "SectionBreakEndsTheTable",
            "{\\rtf1\\trowd\\cellx1000\\pard\\intbl A\\cell\\row\\pard\\sect\\sbknone"
            "\\trowd\\cellx1000\\cellx2000\\pard\\intbl B\\cell C\\cell\\row}",
            "A" },
        GridCase { "ParagraphStyleKeepsTheParagraphInItsTable",
            "{\\rtf1\\trowd\\cellx1000\\cellx2000\\pard\\intbl\\s0 A\\cell\\pard\\intbl\\itap2\\s0 "
            "N\\nestcell"
            "{\\*\\nesttableprops\\trowd\\cellx500\\nestrow}{\\nonesttables\\par}\\pard\\intbl\\s0 "
            "B\\cell\\row}",
            QString::fromUtf8("A|¶N¶B") },
        GridCase { "StrayRowEndsAddNoRows",
            "{\\rtf1\\trowd\\cellx1000\\pard\\intbl A\\cell\\row\\row\\row\\pard x\\par}", "A", "\nA\nx" },
        GridCase { "TextBeforeInTableBelongsInTheCell",
            "{\\rtf1 before\\par\\pard\\trowd\\cellx1000\\cellx2000{\\b A}a\\intbl\\cell B\\intbl\\cell\\row"
            "\\pard after\\par}",
            "Aa|B", "before\nAa\nB\nafter" },
        GridCase { "TextBeforeInTableAtTheDocumentStart",
            "{\\rtf1\\pard\\trowd\\cellx1000 A\\intbl\\cell\\row\\pard after\\par}", "A", "\nA\nafter" },
        GridCase { "TextBeforeNestingLevelBelongsInTheNestedCell",
            "{\\rtf1\\trowd\\cellx2000\\pard\\intbl A\\par N\\itap2\\nestcell"
            "{\\*\\nesttableprops\\trowd\\cellx1000\\nestrow}{\\nonesttables\\par}\\pard\\intbl\\cell\\row}",
            QString::fromUtf8("A¶N¶") },
        GridCase { "NestedTableStaysInItsCell",
            "{\\rtf1\\trowd\\cellx1000\\cellx2000\\pard\\intbl A\\cell\\pard\\intbl\\itap2 N1\\nestcell "
            "N2\\nestcell"
            "{\\*\\nesttableprops\\trowd\\cellx500\\cellx1000\\nestrow}{\\nonesttables\\par}"
            "\\pard\\intbl B\\cell\\row\\pard x\\par}",
            QString::fromUtf8("A|¶N1¶N2¶B") }),
    [](const testing::TestParamInfo<GridCase> &info) { return std::string(info.param.name); });

TEST(RtfTables, NestedTableIsATableInTheOuterCell)
{
    QTextDocument document;
    // The outer row holds A and B. The \itap2 paragraphs in the second cell fill a two-cell nested
    // row whose definition follows its cells inside \nesttableprops.
    rtf::read("{\\rtf1\\trowd\\cellx1000\\cellx2000\\pard\\intbl A\\cell\\pard\\intbl\\itap2 N1\\nestcell "
              "N2\\nestcell"
              "{\\*\\nesttableprops\\trowd\\cellx500\\cellx1000\\nestrow}{\\nonesttables\\par}"
              "\\pard\\intbl B\\cell\\row}",
        document);
    QTextTable *outer = tableIn(document.rootFrame());
    ASSERT_TRUE(outer);
    // Searching the outer table's own child frames finds the nested table; tableIn on the root
    // frame alone would stop at the outer one.
    QTextTable *inner = tableIn(outer);
    ASSERT_TRUE(inner);
    EXPECT_EQ(grid(*inner), "N1|N2");
    // The nested table's first position lies in the outer cell of column 1, the cell that also
    // holds B.
    EXPECT_EQ(outer->cellAt(inner->firstPosition()).column(), 1);
}

TEST(RtfTables, CellsKeepWidthsBordersAndParagraphFormats)
{
    QTextDocument document;
    rtf::read("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\trowd\\trgaph108\\trqc"
              "\\clbrdrt\\brdrs\\brdrw30\\clbrdrb\\brdrdb\\cellx2880\\cellx7200"
              "\\pard\\intbl\\qc\\f0\\fs28\\b Heading\\cell\\pard\\intbl\\qr\\i right\\cell\\row}",
        document);
    QTextTable *table = tableIn(document.rootFrame());
    ASSERT_TRUE(table);
    const QTextTableFormat format = table->format();
    ASSERT_EQ(format.columnWidthConstraints().size(), 2);
    // At 15 twips a pixel, 2880 twips is 192. The second cell runs from 2880 to 7200, so 4320 / 15
    // = 288.
    EXPECT_EQ(format.columnWidthConstraints()[0], QTextLength(QTextLength::FixedLength, 192));
    EXPECT_EQ(format.columnWidthConstraints()[1], QTextLength(QTextLength::FixedLength, 288));
    // From \trgaph108: 108 / 15 = 7.2.
    EXPECT_DOUBLE_EQ(format.cellPadding(), 7.2);
    EXPECT_TRUE(format.alignment() & Qt::AlignHCenter);

    const QTextTableCellFormat bordered = table->cellAt(0, 0).format().toTableCellFormat();
    // \brdrw30 is 30 / 15 = 2 pixels. The first cell has only top and bottom borders and the
    // second has none, so no side property is set where the RTF gave no border.
    EXPECT_DOUBLE_EQ(bordered.topBorder(), 2);
    EXPECT_EQ(bordered.topBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
    EXPECT_EQ(bordered.bottomBorderStyle(), QTextFrameFormat::BorderStyle_Double);
    EXPECT_FALSE(bordered.hasProperty(QTextFormat::TableCellLeftBorder));
    EXPECT_FALSE(table->cellAt(0, 1).format().hasProperty(QTextFormat::TableCellTopBorder));

    const QTextCursor heading = document.find("Heading");
    EXPECT_EQ(heading.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(heading.charFormat().fontWeight(), QFont::Bold);
    // \fs counts half-points, so \fs28 is 14 pt.
    EXPECT_EQ(heading.charFormat().fontPointSize(), 14);
    EXPECT_EQ(heading.charFormat().fontFamilies().toStringList(), QStringList { "Arial" });
    const QTextCursor right = document.find("right");
    EXPECT_EQ(right.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_TRUE(right.charFormat().fontItalic());
}

// An empty cell is as tall as its paragraph mark's font: a bordered cell's mark keeps its size.
TEST(RtfTables, EmptyBorderedCellKeepsItsHeight)
{
    QTextDocument document;
    // The \fs16 set before "a" still holds at the second \cell. So the empty cell's paragraph mark
    // is 8 pt, and it is written back with \fs16 right before its \cell.
    rtf::read("{\\rtf1\\trowd\\clbrdrb\\brdrs\\cellx1000\\clbrdrb\\brdrs\\cellx2000"
              "\\pard\\intbl\\fs16 a\\cell\\cell\\row}",
        document);
    QTextTable *table = tableIn(document.rootFrame());
    ASSERT_TRUE(table);
    const QTextTableCell empty = table->cellAt(0, 1);
    EXPECT_EQ(empty.firstCursorPosition().block().charFormat().fontPointSize(), 8);
    EXPECT_EQ(empty.format().toTableCellFormat().bottomBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
    EXPECT_TRUE(rtf::write(document).contains("\\fs16\\cell")) << rtf::write(document).constData();
}

// Shading is Word's pattern colour (black when none) laid over the background (white when none) at
// the shading's strength; margins count in twips unless their unit says to ignore them.
TEST(RtfTables, CellsKeepShadingAndMarginsThroughASave)
{
    QTextDocument document;
    // Colour 1 is red and colour 2 is blue, and \clshdng counts hundredths of a percent. Cell 1 is
    // red at 0 % shading and stays #ff0000. Cell 2 lays 50 % blue over red, about 128 red and 128
    // blue: #800080. Cell 3 lays 20 % of the default black over the default white, leaving 255 ×
    // 0.8 = 204 per channel: #cccccc. Cell 4 has colour 0 and no shading, so it gets no brush.
    rtf::read("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\\trowd\\trgaph108"
              "\\clcbpat1\\clshdng0\\cellx1000"
              "\\clcfpat2\\clcbpat1\\clshdng5000\\cellx2000"
              "\\clshdng2000\\cellx3000"
              "\\clcbpat0\\clpadl300\\clpadfl3\\clpadt600\\clpadft3\\clpadr150\\clpadfr3\\cellx4000"
              "\\clpadb450\\clpadfb0\\cellx5000"
              "\\pard\\intbl A\\cell B\\cell C\\cell D\\cell E\\cell\\row}",
        document);
    // Writes each first-row cell as its background colour name or "none", then its top, left,
    // bottom and right padding, with "-" where the property is unset.
    const auto describe = [](const QTextDocument &document) {
        const QTextTable *table = tableIn(document.rootFrame());
        if (!table)
            return std::string("(no table)");
        QStringList cells;
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCellFormat format = table->cellAt(0, column).format().toTableCellFormat();
            QString cell
                = format.background().style() == Qt::NoBrush ? "none" : format.background().color().name();
            for (const QTextFormat::Property side :
                { QTextFormat::TableCellTopPadding, QTextFormat::TableCellLeftPadding,
                    QTextFormat::TableCellBottomPadding, QTextFormat::TableCellRightPadding })
                cell += format.hasProperty(side) ? QString(" %1").arg(format.doubleProperty(side)) : " -";
            cells << cell;
        }
        return cells.join(" | ").toStdString();
    };
    // Paddings are in pixels at 15 twips each. The expectations read \clpadl300 as a top of 20,
    // \clpadt600 as a left of 40 and \clpadr150 as a right of 10. Cell 5's \clpadb450 has unit 0
    // (\clpadfb0) and is ignored, leaving that cell with no padding.
    const std::string expected
        = "#ff0000 - - - - | #800080 - - - - | #cccccc - - - - | none 20 40 - 10 | none - - - -";
    EXPECT_EQ(describe(document), expected);

    const QByteArray written = rtf::write(document);
    QTextDocument back;
    rtf::read(written, back);
    EXPECT_EQ(describe(back), expected) << written.constData();
    // Writing what was read back in gives the same bytes, so formats do not drift over repeated
    // saves.
    EXPECT_EQ(rtf::write(back), written);
}

// Merging takes an empty list paragraph of the joined cell away, and with it its list; the list's
// next paragraph starts a new one rather than joining the one that is gone.
TEST(RtfTables, ListEmptiedByAMergeIsNotReused)
{
    QTextDocument document;
    // The joined cell's only paragraph is an empty \ls1 list item, which the merge removes. The
    // later "item" paragraph, also \ls1, must then get a list of its own.
    rtf::read("{\\rtf1{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc0}\\listid1}}"
              "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}"
              "\\trowd\\clmgf\\cellx1000\\clmrg\\cellx2000\\pard\\intbl A\\cell\\pard\\intbl\\ls1 \\cell\\row"
              "\\pard\\ls1 item\\par}",
        document);
    EXPECT_EQ(firstGrid(document), "A|<");
    const QTextList *list = document.find("item").block().textList();
    ASSERT_TRUE(list);
    // A count of 1 means the list holds only the "item" paragraph.
    EXPECT_EQ(list->count(), 1);
}

TEST(RtfTables, PastedTableGoesInAtTheCursor)
{
    QTextDocument document;
    document.setPlainText("startend");
    QTextCursor cursor(&document);
    // Position 5 lies between "start" and "end". The table goes in there and splits the paragraph,
    // as the expected plain text shows.
    cursor.setPosition(5);
    ASSERT_TRUE(
        rtf::insert("{\\rtf1\\trowd\\cellx1000\\cellx2000\\pard\\intbl A\\cell B\\cell\\row}", cursor).ok);
    EXPECT_EQ(firstGrid(document), "A|B");
    EXPECT_EQ(document.toPlainText(), "start\nA\nB\nend");
}

// Our own tables, written and read again, come back cell for cell with their formats, and a second
// save writes the same bytes.
TEST(RtfTables, WrittenTablesReadBackTheSame)
{
    // In row 1, Title spans the first two columns through \clmgf/\clmrg, and Side starts a
    // vertical merge. Row 2 has a two-paragraph cell, then a cell holding a nested two-cell table
    // followed by "after", then a cell joined to Side from above.
    const QByteArray source
        = "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard before\\par"
          "\\trowd\\trgaph108\\clbrdrt\\brdrs\\brdrw15\\clbrdrl\\brdrs\\brdrw15\\clmgf\\cellx2000"
          "\\clmrg\\cellx4000\\clvmgf\\cellx6000"
          "\\pard\\intbl\\qc\\b Title\\cell\\cell\\b0 Side\\cell\\row"
          "\\trowd\\trgaph108\\cellx2000\\cellx4000\\clvmrg\\cellx6000"
          "\\pard\\intbl one\\par two\\cell\\pard\\intbl\\itap2 N1\\nestcell N2\\nestcell"
          "{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2000\\nestrow}{\\nonesttables\\par}"
          "\\pard\\intbl after\\cell\\cell\\row\\pard after table\\par}";
    QTextDocument first;
    rtf::read(source, first);
    const QByteArray written = rtf::write(first);
    QTextDocument second;
    rtf::read(written, second);
    EXPECT_EQ(firstGrid(second), firstGrid(first)) << written.constData();
    // The ¶ that opens the middle cell is the empty paragraph Qt keeps before a table that opens a
    // cell.
    EXPECT_EQ(firstGrid(second), QString::fromUtf8("Title|<|Side / one¶two|¶N1¶N2¶after|^"));
    EXPECT_EQ(second.toPlainText(), first.toPlainText());
    EXPECT_EQ(rtf::write(second), written);
    QTextTable *table = tableIn(second.rootFrame());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->format().columnWidthConstraints(),
        tableIn(first.rootFrame())->format().columnWidthConstraints());
    // \brdrw15 reads as one pixel.
    EXPECT_DOUBLE_EQ(table->cellAt(0, 0).format().toTableCellFormat().leftBorder(), 1);
    EXPECT_EQ(second.find("Title").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(second.find("Title").charFormat().fontWeight(), QFont::Bold);
}

// Word starts its tables a cell padding left of the margin; losing \trleft moves every cell's text.
TEST(RtfTables, RowStartIsKeptThroughTheSave)
{
    // name labels the trace, row is the row definition read in, and written is what the saved RTF
    // must contain.
    struct Case {
        const char *name = "";
        const char *row = "";
        const char *written = "";
    };
    const Case cases[] = {
        { "LeftOfTheMargin", "\\trowd\\trgaph108\\trleft-108\\cellx4320\\cellx8640",
            "\\trleft-108\\cellx4320\\cellx8640" },
        { "Indented", "\\trowd\\trleft720\\cellx2880", "\\trleft720\\cellx2880" },
        { "AtTheMargin", "\\trowd\\cellx2880", "\\cellx2880" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        rtf::read(QByteArray("{\\rtf1") + c.row + "\\pard\\intbl a\\cell b\\cell\\row}", document);
        const QByteArray written = rtf::write(document);
        EXPECT_TRUE(written.contains(c.written)) << written.constData();
        // \trleft appears in the output exactly when the input had it, so a row at the margin gets
        // none written.
        EXPECT_EQ(written.contains("\\trleft"), QByteArray(c.row).contains("\\trleft"));
    }
}

// A row keeps its own cell edges and start through the save, written as Word writes them: one cell
// for each merged span, none for the room beside a shorter row.
TEST(RtfTables, RowsKeepTheirOwnCellEdgesThroughTheSave)
{
    QTextDocument first;
    rtf::read("{\\rtf1\\trowd\\cellx2000\\cellx6000\\pard\\intbl Alpha\\cell Beta\\cell\\row"
              "\\trowd\\cellx4000\\cellx6000\\pard\\intbl Gamma\\cell Delta\\cell\\row"
              "\\trowd\\trleft1000\\trrh400\\clbrdrb\\brdrs\\brdrw30\\cellx3000\\pard\\intbl Eps\\cell\\row}",
        first);
    const QByteArray written = rtf::write(first);
    // Each row goes out with its own edges, start and height, with \trgaph0 added where the input
    // had no \trgaph.
    for (const char *row :
        { "\\trowd\\trgaph0\\cellx2000\\cellx6000", "\\trowd\\trgaph0\\cellx4000\\cellx6000",
            "\\trowd\\trgaph0\\trleft1000\\trrh400\\clbrdrb\\brdrs\\brdrw30\\cellx3000" }) {
        EXPECT_TRUE(written.contains(row)) << row << "\n" << written.constData();
    }
    // Merged spans go out as single wider cells, not as \clmgf/\clmrg pairs.
    EXPECT_FALSE(written.contains("\\clmgf")) << written.constData();
    // Five cells in all: Alpha, Beta, Gamma, Delta and Eps. The empty room beside the short last
    // row gets no \cell.
    EXPECT_EQ(written.count("\\cell "), 5) << written.constData();
    QTextDocument second;
    rtf::read(written, second);
    EXPECT_EQ(firstGrid(second), firstGrid(first));
    EXPECT_EQ(rtf::write(second), written);
}

// A spacer row is an empty cell in a tiny font: the cell's own format and the move onto the
// table's columns keep its paragraph's formats, or the row grows to a full line.
TEST(RtfTables, CellParagraphFormatsSurviveTheCellFormatAndColumns)
{
    QTextDocument document;
    rtf::read("{\\rtf1\\trowd\\clpadt108\\clpadft3\\cellx6000\\pard\\intbl\\fs4\\cell\\row"
              "\\trowd\\cellx1000\\cellx6000\\pard\\intbl\\plain\\qc A\\cell\\pard\\intbl B\\cell\\row}",
        document);
    const QTextTable *table = tableIn(document.rootFrame());
    ASSERT_TRUE(table);
    // The spacer row's one cell reaches 6000 and covers both columns of the next row, hence "|<".
    // \fs4 is 2 pt.
    ASSERT_EQ(firstGrid(document), "|< / A|B");
    EXPECT_DOUBLE_EQ(table->cellAt(0, 0).firstCursorPosition().blockCharFormat().fontPointSize(), 2);
    // A's centering must survive the \plain before it and the move onto the table's columns.
    EXPECT_EQ(table->cellAt(1, 0).firstCursorPosition().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
        Qt::AlignHCenter);
    const QByteArray written = rtf::write(document);
    EXPECT_TRUE(written.contains("\\fs4\\cell")) << written.constData();

    // Merging a row's cells onto the columns leaves the next cell's indent alone (Qt gives it the
    // format of the empty cell before it).
    QTextDocument merged;
    // Row 1 has edges at 216, 3744 and 7272. Row 2 has an empty cell up to 216, then D merged up
    // to 7272, then a zero-width \clmrg at 7272, so D covers columns 1 and 2.
    rtf::read("{\\rtf1\\trowd\\cellx216\\cellx3744\\cellx7272\\pard\\intbl\\cell\\pard\\intbl\\li80 B\\cell"
              "\\pard\\intbl\\li80 C\\cell\\row\\trowd\\cellx216\\clmgf\\cellx7272\\clmrg\\cellx7272"
              "\\pard\\intbl\\cell\\pard\\intbl\\li80 D\\cell\\cell\\row}",
        merged);
    const QTextTable *grid = tableIn(merged.rootFrame());
    ASSERT_TRUE(grid);
    ASSERT_EQ(firstGrid(merged), "|B|C / |D|<");
    // B, C and D each had \li80, so each must still have a left margin above zero after the empty
    // cells before them.
    for (const QTextTableCell &cell : { grid->cellAt(0, 1), grid->cellAt(0, 2), grid->cellAt(1, 1) })
        EXPECT_GT(cell.firstCursorPosition().blockFormat().leftMargin(), 0) << cellText(cell).toStdString();
}

// Word's grid lines are half a point (\brdrw10): shown a pixel wide, they are saved as thin as read,
// or every row grows a quarter point in LibreOffice and Word.
TEST(RtfTables, HairlineBordersAreSavedAsThinAsRead)
{
    QTextDocument document;
    rtf::read("{\\rtf1\\trowd\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw30\\cellx2000"
              "\\pard\\intbl a\\cell\\row}",
        document);
    QTextTable *table = tableIn(document.rootFrame());
    ASSERT_TRUE(table);
    // \brdrw10 is under a pixel at 15 twips each, yet it is shown one pixel wide; the write must
    // still give 10, not 15.
    EXPECT_DOUBLE_EQ(table->cellAt(0, 0).format().toTableCellFormat().topBorder(), 1);
    const QByteArray written = rtf::write(document);
    EXPECT_TRUE(written.contains("\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw30"))
        << written.constData();

    // A border the user made wider goes out at its new width.
    QTextTableCell cell = table->cellAt(0, 0);
    QTextTableCellFormat wider = cell.format().toTableCellFormat();
    wider.setTopBorder(3);
    cell.setFormat(wider);
    // 3 pixels × 15 twips = 45.
    EXPECT_TRUE(rtf::write(document).contains("\\clbrdrt\\brdrs\\brdrw45"));
}

// Every line kind of a cell goes back out as read; Qt draws each in the nearest style it has.
TEST(RtfTables, CellBorderKindsAreSavedAsRead)
{
    // Tries kinds 1, 2 and so on for as long as borderKindWord returns a word, so each known
    // border word is read and written once; kind 0 is not tried.
    for (int kind = 1; rtf::borderKindWord(kind); ++kind) {
        const QByteArray word = rtf::borderKindWord(kind);
        QTextDocument document;
        rtf::read(
            "{\\rtf1\\trowd\\clbrdrt\\" + word + "\\clbrdrb\\brdrs\\cellx2000\\pard\\intbl a\\cell\\row}",
            document);
        QTextTable *table = tableIn(document.rootFrame());
        ASSERT_TRUE(table) << word.constData();
        EXPECT_EQ(
            table->cellAt(0, 0).format().toTableCellFormat().topBorderStyle(), rtf::cellBorderStyle(kind))
            << word.constData();
        const QByteArray written = rtf::write(document);
        // With no \brdrw read, each border goes out at 15 twips, one pixel.
        EXPECT_TRUE(written.contains("\\clbrdrt\\" + word + "\\brdrw15\\clbrdrb\\brdrs\\brdrw15\\cellx2000"))
            << written.constData();
    }
    // Kinds with no Qt style of their own map to the nearest one: a thin-thick line draws as
    // double, and \brdrdot as dotted.
    EXPECT_EQ(rtf::cellBorderStyle(rtf::borderKind("brdrtnthlg")), QTextFrameFormat::BorderStyle_Double);
    EXPECT_EQ(rtf::cellBorderStyle(rtf::borderKind("brdrdot")), QTextFrameFormat::BorderStyle_Dotted);

    // A border the user gave another style goes out in that style.
    QTextDocument document;
    rtf::read("{\\rtf1\\trowd\\clbrdrt\\brdrthtnsg\\cellx2000\\pard\\intbl a\\cell\\row}", document);
    QTextTableCell cell = tableIn(document.rootFrame())->cellAt(0, 0);
    QTextTableCellFormat dotted = cell.format().toTableCellFormat();
    // Once the style differs from the one read, the writer uses the new style's word, here at the
    // default width.
    dotted.setTopBorderStyle(QTextFrameFormat::BorderStyle_Dotted);
    cell.setFormat(dotted);
    EXPECT_TRUE(rtf::write(document).contains("\\clbrdrt\\brdrdot\\brdrw15"));
}

TEST(RtfTables, RowHeightsAreSavedAsRead)
{
    QTextDocument document;
    rtf::read("{\\rtf1\\trowd\\trrh2552\\cellx2000\\cellx4000\\pard\\intbl a\\cell b\\cell\\row"
              "\\trowd\\cellx2000\\cellx4000\\pard\\intbl c\\cell d\\cell\\row"
              "\\trowd\\trrh-300\\cellx2000\\cellx4000\\pard\\intbl e\\cell f\\cell\\row}",
        document);
    const QByteArray written = rtf::write(document);
    // Captures the number after \trrh, minus sign included, from each written line that starts a
    // row. A row with no \trrh gives an empty capture. This relies on each row definition starting
    // its own line in the output.
    static const QRegularExpression height(QStringLiteral("\\\\trrh(-?\\d+)"));
    QStringList heights;
    for (const QByteArray &line : written.split('\n')) {
        if (line.startsWith("\\trowd"))
            heights << height.match(QString::fromLatin1(line)).captured(1);
    }
    // Row 1 keeps 2552, row 2 had no height and gets none, and row 3 keeps its negative -300.
    EXPECT_EQ(heights, (QStringList { "2552", "", "-300" })) << written.constData();
    QTextDocument back;
    rtf::read(written, back);
    EXPECT_EQ(rtf::write(back), written);
}

TEST(RtfTables, ABorderWidthBeforeItsStyleCounts)
{
    QTextDocument document;
    // In the first cell each \brdrw comes before its style word. In the second cell, a top border
    // has a width but \brdrnone, and a bottom border has a style but no width.
    rtf::read("{\\rtf1\\trowd\\clbrdrb\\brdrw5\\brdrs\\clbrdrr\\brdrw40\\brdrdb\\cellx2000"
              "\\clbrdrt\\brdrw5\\brdrnone\\clbrdrb\\brdrs\\cellx4000\\pard\\intbl a\\cell b\\cell\\row}",
        document);
    const QByteArray written = rtf::write(document);
    // Written back in the usual order, style first and then width, each side with the width read
    // for it.
    EXPECT_TRUE(written.contains("\\clbrdrb\\brdrs\\brdrw5\\clbrdrr\\brdrdb\\brdrw40\\cellx2000"))
        << written.constData();
    // A width left from the side before does not carry over; no line stays no line.
    EXPECT_TRUE(written.contains("\\clbrdrb\\brdrs\\brdrw15\\cellx4000")) << written.constData();
}

// Laying a very long table onto its rows' own edges would take seconds; it keeps its widest row's
// widths instead, and says so in the log.
TEST(RtfTables, AVeryLongTableOfUnevenRowsKeepsItsTextAndSaysSo)
{
    QByteArray rtf = "{\\rtf1";
    // Rows alternate first-cell edges at 1000 and 1500 twips. Laid on every row's own edges, the
    // table would need four columns.
    for (int row = 0; row < 700; ++row) {
        rtf += row % 2 ? "\\trowd\\cellx1500\\cellx2000\\cellx3000"
                       : "\\trowd\\cellx1000\\cellx2000\\cellx3000";
        rtf += "\\pard\\intbl a\\cell b\\cell c\\cell\\row";
    }
    rtf += "}";
    LogCapture log;
    QTextDocument document;
    ASSERT_TRUE(rtf::read(rtf, document).ok);
    QTextTable *table = tableIn(document.rootFrame());
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows(), 700);
    // Three columns, the count every row has, not one per distinct edge.
    EXPECT_EQ(table->columns(), 3);
    // The warning is logged under the reader's category and must say the rows "do not line up".
    EXPECT_TRUE(log.warnings("zendrell.rtf").join('\n').contains("do not line up"));
}

// Word pads whole rows (\trpadd*); a cell with no padding of its own takes the row's.
TEST(RtfTables, RowPaddingGoesToCellsWithoutTheirOwn)
{
    QTextDocument document;
    // \trpaddl90 with unit 3 gives a cell without its own left padding 90 / 15 = 6. \trpaddt30
    // gives both cells a top of 30 / 15 = 2. The first cell's own \clpadt100 gives its left
    // padding 100 / 15.
    rtf::read("{\\rtf1\\trowd\\trpaddl90\\trpaddfl3\\trpaddt30\\clpadft3\\clpadt100\\cellx2000\\cellx4000"
              "\\pard\\intbl a\\cell b\\cell\\row}",
        document);
    QTextTable *table = tableIn(document.rootFrame());
    ASSERT_TRUE(table);
    const QTextTableCellFormat first = table->cellAt(0, 0).format().toTableCellFormat();
    EXPECT_DOUBLE_EQ(first.leftPadding(), 100 / 15.0);
    EXPECT_DOUBLE_EQ(first.topPadding(), 2);
    const QTextTableCellFormat second = table->cellAt(0, 1).format().toTableCellFormat();
    EXPECT_DOUBLE_EQ(second.leftPadding(), 6);
    EXPECT_DOUBLE_EQ(second.topPadding(), 2);
    // Neither the row nor the cell gave a bottom padding, so none is set.
    EXPECT_FALSE(second.hasProperty(QTextFormat::TableCellBottomPadding));
    const QByteArray written = rtf::write(document);
    QTextDocument again;
    rtf::read(written, again);
    EXPECT_EQ(rtf::write(again), written);
}

// Qt holds an empty paragraph before a table that opens the document or a cell; writing it out
// would move the table a line down on every save.
TEST(RtfTables, TableAtTheStartGetsNoParagraphBeforeIt)
{
    QTextDocument document;
    rtf::read("{\\rtf1\\trowd\\cellx2000\\pard\\intbl\\itap2 N\\nestcell{\\*\\nesttableprops\\trowd"
              "\\cellx1000\\nestrow}{\\nonesttables\\par}\\pard\\intbl A\\cell\\row\\pard after\\par}",
        document);
    const QByteArray written = rtf::write(document);
    // The written text from the first row definition on.
    const QByteArray body = written.mid(written.indexOf("\\trowd"));
    // "\\par " with its space: \\pard starts every paragraph.
    EXPECT_FALSE(written.left(written.indexOf("\\trowd")).contains("\\par ")) << written.constData();
    // The nested table opens the cell: nothing stands between the row and its first cell's table.
    EXPECT_FALSE(body.left(body.indexOf("\\nestcell")).contains("\\par ")) << written.constData();
    QTextDocument second;
    rtf::read(written, second);
    EXPECT_EQ(rtf::write(second), written);
    EXPECT_EQ(firstGrid(second), firstGrid(document));
}

// A table made in the editor (Qt's own, with its frame border and no fixed widths) goes out as a
// bordered RTF table across the text width.
TEST(RtfTables, EditorTableGoesOutWithBordersAndWidths)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    // A Qt table, with no fixed column widths and Qt's default frame border.
    QTextTable *table = cursor.insertTable(1, 2);
    table->cellAt(0, 0).firstCursorPosition().insertText("left");
    const QByteArray written = rtf::write(document);
    EXPECT_TRUE(written.contains("\\clbrdrt\\brdrs\\brdrw15")) << written.constData();
    // Two equal columns across the text width, with edges at 4680 and 9360 twips.
    EXPECT_TRUE(written.contains("\\cellx4680")) << written.constData();
    EXPECT_TRUE(written.contains("\\cellx9360")) << written.constData();
    QTextDocument back;
    rtf::read(written, back);
    // The empty second cell reads back as an empty cell.
    EXPECT_EQ(firstGrid(back), "left|");
}

TEST(RtfTables, SamplesWithTablesReadAsTables)
{
    const QString dir = testpaths::rtfSamplesDir();
    // Skipped rather than failed when the shared folder is not found.
    if (dir.isEmpty())
        GTEST_SKIP() << "no shared rtf-samples folder";
    // QTextDocument is a QObject and can be neither copied nor moved, so each sample comes back in
    // a unique_ptr. A file that cannot be read fails an expectation but still gives an empty
    // document.
    const auto sample = [&](const char *name) {
        auto document = std::make_unique<QTextDocument>();
        const QByteArray data = readFile(QDir(dir).filePath(QStringLiteral("RtfPipe.Tests_Files_") + name));
        EXPECT_FALSE(data.isEmpty()) << name;
        rtf::read(data, *document);
        return document;
    };
    EXPECT_EQ(firstGrid(*sample("rtf2xml_table_simple3.rtf")), "Cell one|Cell two / Cell three|Cell four");
    EXPECT_EQ(
        firstGrid(*sample("rtf2xml_table_empty_row.rtf")), "Cell one|Cel two / |< / Cell five|Cell three");
    EXPECT_EQ(firstGrid(*sample("rtf2xml_table_different_cell_widths.rtf")),
        "Cell one|<|Cell two|<|<|Cell three|< / Cell four|<|<|Cell five|Cell six|<|< / "
        "Cell seven|Cell eight|<|<|<|<|Cell nine");

    // Three levels deep: the innermost table holds the "double nested" cells.
    const auto nested = sample("phprtflite_nested_tables.rtf");
    const QTextTable *table = tableIn(nested->rootFrame());
    int depth = 0;
    // Walks down one table at a time, each step taking the first table among the current table's
    // child frames; depth counts the tables on that path.
    while (table) {
        ++depth;
        const QTextTable *inner = nullptr;
        for (QTextFrame *child : table->childFrames())
            inner = inner ? inner : qobject_cast<const QTextTable *>(child);
        if (!inner)
            break;
        table = inner;
    }
    EXPECT_GE(depth, 3);
    // currentTable is non-null only when the found text lies inside a table.
    EXPECT_TRUE(nested->find("double nested cell 2:2").currentTable());
}

// LibreOffice is where users open what we save: our tables must be tables there, cell for cell.
TEST(RtfTables, LibreOfficeReadsOurTablesAsTables)
{
    if (QStandardPaths::findExecutable("soffice").isEmpty())
        GTEST_SKIP() << "soffice is not installed";
    QTextDocument document;
    rtf::read(
        "{\\rtf1\\pard Before\\par\\trowd\\trgaph108\\clbrdrt\\brdrs\\cellx3000\\cellx6000"
        "\\pard\\intbl Vendor\\cell Vendee\\cell\\row"
        "\\trowd\\trgaph108\\cellx3000\\cellx6000\\pard\\intbl Juan\\cell\\pard\\intbl\\itap2 "
        "Inner1\\nestcell "
        "Inner2\\nestcell{\\*\\nesttableprops\\trowd\\cellx1500\\cellx3000\\nestrow}{\\nonesttables\\par}"
        "\\pard\\intbl Maria\\cell\\row\\pard After\\par}",
        document);
    const QString html = convertedByLibreOffice(document, "html");
    ASSERT_FALSE(html.isEmpty());
    // The outer table and the nested one. The pattern counts only "<table" followed by a space or
    // ">", so longer tag names are not counted.
    EXPECT_EQ(html.count(QRegularExpression("<table[ >]")), 2) << html.toStdString();
    QStringList cells;
    // A lazy match, so each capture ends at the first </td> after its <td>; tags inside it are
    // then stripped and whitespace collapsed.
    const QRegularExpression cell("<td[^>]*>(.*?)</td>", QRegularExpression::DotMatchesEverythingOption);
    for (auto it = cell.globalMatch(html); it.hasNext();) {
        QString text = it.next().captured(1);
        cells << text.remove(QRegularExpression("<[^>]*>")).simplified();
    }
    for (const char *text : { "Vendor", "Vendee", "Juan", "Inner1", "Inner2" })
        EXPECT_TRUE(cells.contains(text)) << text << " in " << cells.join(" | ").toStdString();
    // "Before" is a paragraph outside the table, so it must not show up as a cell.
    EXPECT_FALSE(cells.contains("Before"));
}

// Shading and cell margins reach LibreOffice as what they are.
TEST(RtfTables, LibreOfficeShowsOurCellShadingAndMargins)
{
    if (QStandardPaths::findExecutable("soffice").isEmpty())
        GTEST_SKIP() << "soffice is not installed";
    QTextDocument document;
    rtf::read(
        "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\trowd\\clcbpat1\\cellx3000"
        "\\clpadl300\\clpadfl3\\clpadt600\\clpadft3\\cellx6000\\pard\\intbl Red\\cell Padded\\cell\\row}",
        document);
    // Flat ODF XML, whose cell style properties carry colours and paddings as attributes.
    const QString xml = convertedByLibreOffice(document, "fodt");
    ASSERT_FALSE(xml.isEmpty());
    QStringList cells;
    const QRegularExpression cell("<style:table-cell-properties [^>]*>");
    for (auto it = cell.globalMatch(xml); it.hasNext();)
        cells << it.next().captured(0);
    const QString all = cells.join('\n');
    // Colour 1, red, from \clcbpat1.
    EXPECT_TRUE(all.contains("fo:background-color=\"#ff0000\"")) << all.toStdString();
    // 300 and 600 twips.
    EXPECT_TRUE(all.contains("fo:padding-top=\"0.2083in\"")) << all.toStdString();
    EXPECT_TRUE(all.contains("fo:padding-left=\"0.4167in\"")) << all.toStdString();
}

// A header's table is a table in LibreOffice's header too, with the paragraphs around it.
TEST(RtfTables, LibreOfficeShowsAHeadersTableInTheHeader)
{
    if (QStandardPaths::findExecutable("soffice").isEmpty())
        GTEST_SKIP() << "soffice is not installed";
    QTextDocument document;
    // The header group holds a paragraph, a one-row table of two cells, and another paragraph.
    // Body is in the main text and must not appear inside <style:header>.
    rtf::read("{\\rtf1{\\header\\pard Above\\par\\trowd\\clbrdrb\\brdrs\\cellx3000\\cellx6000"
              "\\intbl Vendor\\cell\\intbl\\qr Vendee\\cell\\row\\pard Below\\par}\\pard Body\\par}",
        document);
    const QString xml = convertedByLibreOffice(document, "fodt");
    ASSERT_FALSE(xml.isEmpty());
    const QRegularExpression header(
        "<style:header>(.*?)</style:header>", QRegularExpression::DotMatchesEverythingOption);
    // A lazy match, so only the first header's content is taken.
    const QString inHeader = header.match(xml).captured(1);
    EXPECT_EQ(inHeader.count("<table:table "), 1) << inHeader.toStdString();
    EXPECT_EQ(inHeader.count("<table:table-cell "), 2) << inHeader.toStdString();
    // With tags removed and whitespace collapsed, the header's words are left in document order.
    const QString text = QString(inHeader).remove(QRegularExpression("<[^>]*>")).simplified();
    EXPECT_EQ(text, "Above Vendor Vendee Below");
}

} // namespace
