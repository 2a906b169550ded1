#include "keptproperties.h"
#include "listproperties.h"
#include "pagetexts.h"
#include "rtfreader.h"
#include "rtfunits.h"
#include "rtfwriter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <memory>

#include <gtest/gtest.h>

// What the editor shows in a simpler form than it was read in (headers and footers not at all,
// notes in brackets) goes back out as it came in.
namespace {

std::unique_ptr<QTextDocument> pieceOf(const rtf::PageText &text)
{
    auto document = std::make_unique<QTextDocument>();
    QTextCursor(document.get()).insertFragment(text.content);
    return document;
}

QString describe(const QList<rtf::PageText> &texts)
{
    QStringList parts;
    for (const rtf::PageText &text : texts)
        parts << QString::fromLatin1(text.kind) + "=" + pieceOf(text)->toPlainText();
    return parts.join(" | ");
}

// The character format where needle starts.
QTextCharFormat formatAt(const QTextDocument &document, const QString &needle)
{
    const QTextCursor found = document.find(needle);
    EXPECT_FALSE(found.isNull()) << needle.toStdString();
    QTextCursor cursor(found);
    cursor.setPosition(found.selectionStart() + 1);
    return cursor.charFormat();
}

const QByteArray kLetter = "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}{\\f1\\fcharset128 MS Mincho;}}"
                           "{\\colortbl;\\red200\\green0\\blue0;}\\sectd\\titlepg\\headery500"
                           "{\\header\\pard\\plain\\qc{\\b\\cf1 Santos} Law Office {\\f1 \\'82\\'cd}\\par}"
                           "{\\footer\\pard\\qr Page {\\field{\\*\\fldinst { PAGE }}{\\fldrslt 1}} of 3\\par}"
                           "{\\headerf\\pard First\\cell page\\row{\\pict\\pngblip 00}}"
                           "{\\header Second section's header}"
                           "\\pard Body text\\par}";

TEST(RtfPageTexts, HeadersAndFootersAreKeptAsideWithTheirFormats)
{
    QTextDocument document;
    const rtf::ReadResult result = rtf::read(kLetter, document);
    EXPECT_EQ(document.toPlainText(), "Body text");
    const QList<rtf::PageText> texts = rtf::pageTexts(document);
    // The first page's header is a table of two cells.
    EXPECT_EQ(describe(texts).toStdString(),
        "header=Santos Law Office \u306F | footer=Page 1 of 3 | headerf=\nFirst page\n");
    // The second header and the header's picture are the only parts lost.
    EXPECT_EQ(result.leftOut, (QStringList { "headers and footers", "pictures" }));

    const auto piece = pieceOf(texts[0]);
    const QTextDocument &header = *piece;
    EXPECT_EQ(header.blockCount(), 1) << "the last \\par starts no empty paragraph";
    EXPECT_EQ(header.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(formatAt(header, "Santos").fontWeight(), QFont::Bold);
    EXPECT_EQ(formatAt(header, "Santos").foreground().color(), QColor(200, 0, 0));
    EXPECT_FALSE(formatAt(header, "Law").hasProperty(rtf::kFieldProperty));

    const auto footerPiece = pieceOf(texts[1]);
    const QTextDocument &footer = *footerPiece;
    EXPECT_EQ(formatAt(footer, "1").stringProperty(rtf::kFieldProperty), "PAGE");
    EXPECT_FALSE(formatAt(footer, "of").hasProperty(rtf::kFieldProperty));
}

// \chpgn and a page count written without its result still show a number, kept as their field.
TEST(RtfPageTexts, PageNumbersWithoutResultsShowOne)
{
    QTextDocument document;
    rtf::read("{\\rtf1{\\footer Page \\chpgn  of {\\field{\\*\\fldinst {NUMPAGES }}}\\par}\\pard Body\\par}",
        document);
    const QList<rtf::PageText> texts = rtf::pageTexts(document);
    ASSERT_EQ(describe(texts).toStdString(), "footer=Page 1 of 1");
    const auto footer = pieceOf(texts[0]);
    QStringList fields;
    for (QTextCursor found = footer->find("1"); !found.isNull(); found = footer->find("1", found))
        fields << found.charFormat().stringProperty(rtf::kFieldProperty);
    EXPECT_EQ(fields, (QStringList { "PAGE", "NUMPAGES" }));
}

TEST(RtfPageTexts, EscapedBracesAndBackslashesAreText)
{
    QTextDocument document;
    rtf::read("{\\rtf1{\\header Case \\{12\\} C:\\\\forms\\par}Body\\par}", document);
    EXPECT_EQ(describe(rtf::pageTexts(document)).toStdString(), "header=Case {12} C:\\forms");
}

// A group inside a header that is text of another destination (\upr's Unicode part): the header
// ends with the group that opened it, not with the inner one.
TEST(RtfPageTexts, AHeaderEndsWithTheGroupThatOpenedIt)
{
    QTextDocument document;
    rtf::read(
        "{\\rtf1 Body\\par{\\footerl left {\\upr E{\\*\\ud \\u8364 e}} more\\par}After\\par}", document);
    EXPECT_EQ(document.toPlainText(), "Body\nAfter");
    EXPECT_EQ(describe(rtf::pageTexts(document)).toStdString(), "footerl=left \u20AC more");
}

TEST(RtfPageTexts, WrittenBackAndReadTheSame)
{
    QTextDocument document;
    rtf::read(kLetter, document);
    const QByteArray written = rtf::write(document);
    // Our own font table, the first page's header shown on a title page, the page number a field.
    EXPECT_TRUE(written.contains("\\titlepg")) << written.constData();
    EXPECT_TRUE(written.contains("{\\field{\\*\\fldinst PAGE}{\\fldrslt")) << written.constData();
    EXPECT_FALSE(written.contains("\\facingp"));
    EXPECT_TRUE(written.contains("\\headery500"));

    QTextDocument back;
    rtf::read(written, back);
    EXPECT_EQ(describe(rtf::pageTexts(back)), describe(rtf::pageTexts(document)));
    EXPECT_EQ(back.toPlainText(), "Body text");
    EXPECT_EQ(rtf::write(back), written) << "a second save writes the same";
}

TEST(RtfPageTexts, OnlyTheHeadersTheFileShowsAreShownAfterASave)
{
    // A right page's header in a file without facing pages, a first page's without a title page:
    // neither shows in the word processor that wrote the file, so the save must not switch them on.
    QTextDocument document;
    rtf::read("{\\rtf1{\\headerr Right}{\\headerf First}\\pard Body\\par}", document);
    const QByteArray written = rtf::write(document);
    EXPECT_TRUE(written.contains("{\\headerr")) << written.constData();
    EXPECT_FALSE(written.contains("\\facingp")) << written.constData();
    EXPECT_FALSE(written.contains("\\titlepg")) << written.constData();

    rtf::read("{\\rtf1\\facingp{\\headerr Right}\\pard Body\\par}", document);
    EXPECT_TRUE(rtf::write(document).contains("\\facingp"));
}

TEST(RtfPageTexts, NewContentForgetsThemAndInsertingReportsThem)
{
    QTextDocument document;
    rtf::read(kLetter, document);
    rtf::read("{\\rtf1 plain}", document);
    EXPECT_TRUE(rtf::pageTexts(document).isEmpty());
    EXPECT_FALSE(rtf::write(document).contains("\\header"));

    // A piece pasted into a document brings no header of its own along.
    QTextCursor cursor(&document);
    EXPECT_EQ(rtf::insert("{\\rtf1{\\footer F}x}", cursor).leftOut, QStringList { "headers and footers" });
    EXPECT_TRUE(rtf::pageTexts(document).isEmpty());
}

QTextTable *firstTable(const QTextDocument &document)
{
    for (QTextFrame *child : document.rootFrame()->childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child))
            return table;
    }
    return nullptr;
}

QString cellText(const QTextTable &table, int row, int column)
{
    const QTextTableCell cell = table.cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// A header's table: its cells' edges from the row's start, a border, shading, paragraph formats and
// a page number field in a cell. The header starts in Normal (11 pt), not in the size the body's
// group had (10 pt).
const QByteArray kTableHeader
    = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue255;}"
      "{\\stylesheet{\\fs22 Normal;}}\\fs20"
      "{\\header\\pard Top\\par\\trowd\\trleft-108\\clbrdrb\\brdrs\\brdrw15\\clcbpat1\\cellx1701\\cellx3969"
      "\\intbl\\qc{\\b A}\\cell\\intbl\\qr B {\\field{\\*\\fldinst PAGE}{\\fldrslt 7}}\\cell\\row"
      "\\pard After\\par}\\pard Body\\par}";

void expectHeaderTable(const QTextDocument &document)
{
    const QList<rtf::PageText> texts = rtf::pageTexts(document);
    ASSERT_EQ(texts.size(), 1);
    const auto piece = pieceOf(texts[0]);
    const QTextTable *table = firstTable(*piece);
    ASSERT_NE(table, nullptr) << piece->toPlainText().toStdString();
    ASSERT_EQ(table->rows(), 1);
    ASSERT_EQ(table->columns(), 2);
    EXPECT_EQ(cellText(*table, 0, 0), "A");
    EXPECT_EQ(cellText(*table, 0, 1), "B 7");
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    ASSERT_EQ(widths.size(), 2);
    EXPECT_NEAR(widths[0].rawValue(), rtf::twipsToUnits(1809), 0.5);
    EXPECT_NEAR(widths[1].rawValue(), rtf::twipsToUnits(2268), 0.5);

    const QTextTableCellFormat first = table->cellAt(0, 0).format().toTableCellFormat();
    EXPECT_GT(first.bottomBorder(), 0);
    EXPECT_EQ(first.background().color(), QColor(0, 0, 255));
    const QTextBlock a = table->cellAt(0, 0).firstCursorPosition().block();
    EXPECT_EQ(a.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(formatAt(*piece, "A").fontWeight(), QFont::Bold);
    const QTextBlock b = table->cellAt(0, 1).firstCursorPosition().block();
    EXPECT_EQ(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(formatAt(*piece, "7").stringProperty(rtf::kFieldProperty), "PAGE");
    EXPECT_FALSE(formatAt(*piece, "B").hasProperty(rtf::kFieldProperty));

    EXPECT_TRUE(piece->begin().text() == "Top");
    EXPECT_EQ(piece->lastBlock().text(), "After");
    EXPECT_EQ(formatAt(*piece, "Top").fontPointSize(), 11);
    EXPECT_EQ(formatAt(*piece, "After").fontPointSize(), 11);
}

TEST(RtfPageTexts, AHeadersTableIsKeptAsATable)
{
    QTextDocument document;
    const rtf::ReadResult result = rtf::read(kTableHeader, document);
    EXPECT_TRUE(result.leftOut.isEmpty()) << result.leftOut.join(", ").toStdString();
    EXPECT_EQ(document.toPlainText(), "Body");
    EXPECT_EQ(firstTable(document), nullptr);
    EXPECT_EQ(formatAt(document, "Body").fontPointSize(), 10);
    expectHeaderTable(document);
}

TEST(RtfPageTexts, AHeadersTableIsWrittenBackAsATable)
{
    QTextDocument document;
    rtf::read(kTableHeader, document);
    const QByteArray written = rtf::write(document);
    const qsizetype header = written.indexOf("{\\header");
    const qsizetype body = written.indexOf("Body");
    ASSERT_GE(header, 0) << written.constData();
    for (const char *word :
        { "\\trowd", "\\trleft-108", "\\clbrdrb", "\\cellx1701", "\\cellx3969", "\\row" }) {
        const qsizetype at = written.indexOf(word);
        EXPECT_TRUE(at > header && at < body) << word << "\n" << written.constData();
    }
    QTextDocument back;
    rtf::read(written, back);
    EXPECT_EQ(back.toPlainText(), "Body");
    expectHeaderTable(back);
    EXPECT_EQ(rtf::write(back), written) << "a second save writes the same";
}

// A header's list is a list of its own: the body's list numbering does not run on into it.
TEST(RtfPageTexts, AHeadersListIsKeptAsAList)
{
    QTextDocument document;
    rtf::read("{\\rtf1{\\header\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart1}\\fi-360\\li720 Clause\\par}"
              "{\\footer\\pard{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}\\fi-360\\li720 Note\\par}"
              "\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart1}\\fi-360\\li720 Body\\par}",
        document);
    const auto item = [](const QTextBlock &block) {
        const QTextList *list = block.textList();
        if (!list)
            return QString("none");
        const bool bullet = list->format().style() == QTextListFormat::ListDisc;
        return (bullet ? QString("bullet ") : list->itemText(block)) + block.text();
    };
    const auto lists = [&](const QTextDocument &read) {
        QStringList found;
        const QList<rtf::PageText> texts = rtf::pageTexts(read);
        for (const rtf::PageText &text : texts)
            found << item(pieceOf(text)->begin());
        found << item(read.begin());
        return found.join(" | ");
    };
    EXPECT_EQ(lists(document), "1.Clause | bullet Note | 1.Body");
    QTextDocument back;
    rtf::read(rtf::write(document), back);
    EXPECT_EQ(lists(back), lists(document)) << rtf::write(document).constData();
}

// A header met inside the body's table row (as a damaged or odd file has it) is read into its own
// table; the body's row goes on where it was.
TEST(RtfPageTexts, AHeaderInsideTheBodysRowLeavesTheRowWhole)
{
    QTextDocument document;
    rtf::read("{\\rtf1\\trowd\\cellx1000\\cellx2000\\intbl A\\cell"
              "{\\header\\trowd\\cellx500\\intbl H\\cell\\row}\\intbl B\\cell\\row\\pard After\\par}",
        document);
    const QTextTable *table = firstTable(document);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 1);
    ASSERT_EQ(table->columns(), 2);
    EXPECT_EQ(cellText(*table, 0, 0), "A");
    EXPECT_EQ(cellText(*table, 0, 1), "B");
    EXPECT_EQ(document.lastBlock().text(), "After");
    const auto piece = pieceOf(rtf::pageTexts(document).value(0));
    const QTextTable *headerTable = firstTable(*piece);
    ASSERT_NE(headerTable, nullptr);
    EXPECT_EQ(cellText(*headerTable, 0, 0), "H");
}

// Word, LibreOffice and our own writer mark footnotes and endnotes alike but for \ftnalt.
TEST(RtfNotes, NotesAreSavedAsNotesOfTheirKind)
{
    QTextDocument document;
    rtf::read("{\\rtf1 Sold{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} As is.} to "
              "{\\b Juan}{\\super\\chftn}{\\*\\footnote\\ftnalt\\pard\\plain See annex.\\par}.\\par}",
        document);
    EXPECT_EQ(document.toPlainText(), "Sold[As is.] to Juan[See annex.].");
    EXPECT_EQ(formatAt(document, "[As").intProperty(rtf::kNoteProperty), rtf::Footnote);
    EXPECT_EQ(formatAt(document, "As is.]").intProperty(rtf::kNoteProperty), rtf::Footnote);
    EXPECT_EQ(formatAt(document, "[See").intProperty(rtf::kNoteProperty), rtf::Endnote);
    EXPECT_EQ(formatAt(document, "].").intProperty(rtf::kNoteProperty), rtf::Endnote);
    EXPECT_FALSE(formatAt(document, " to").hasProperty(rtf::kNoteProperty));

    const QByteArray written = rtf::write(document);
    EXPECT_EQ(written.count("{\\footnote"), 2) << written.constData();
    EXPECT_EQ(written.count("\\ftnalt"), 1);
    EXPECT_FALSE(written.contains('[')) << "the brackets are the editor's only";
    QTextDocument back;
    rtf::read(written, back);
    EXPECT_EQ(back.toPlainText(), document.toPlainText());
    EXPECT_EQ(formatAt(back, "[See").intProperty(rtf::kNoteProperty), rtf::Endnote);
    EXPECT_EQ(rtf::write(back), written);
}

// LibreOffice lays notes out by the footnote style (its hanging indent sets the text clear of the
// number): that style's layout goes back out with the document, without the file's font or colour
// numbers, which name entries of tables the save writes anew.
TEST(RtfNotes, TheFootnoteStyleIsSavedAsRead)
{
    for (const char *name : { "Footnote", "footnote text" }) {
        QTextDocument document;
        rtf::read(
            QByteArray("{\\rtf1{\\stylesheet{\\s0\\fs24 Normal;}{\\s31\\sbasedon0\\snext31\\li340\\fi-340"
                       "\\f4\\cf2\\fs20 ")
                + name + ";}}Sold{\\super\\chftn}{\\footnote\\pard\\plain\\s0\\fs24 As is.}\\par}",
            document);
        const QByteArray written = rtf::write(document);
        EXPECT_TRUE(written.contains(QByteArray("{\\stylesheet{\\s31\\li340\\fi-340\\fs20 ") + name + ";}}"))
            << written.constData();
        QTextDocument back;
        rtf::read(written, back);
        EXPECT_EQ(rtf::write(back), written);
    }
    QTextDocument plain;
    rtf::read(
        "{\\rtf1{\\stylesheet{\\s0\\fs24 Normal;}{\\s1\\li340 Footnotes;}}Sold{\\footnote As is.}\\par}",
        plain);
    EXPECT_FALSE(rtf::write(plain).contains("stylesheet"));
}

// LibreOffice shows a note that sets the Normal style's size in the footnote style's size; a size
// of its own, or the Normal size from the style alone, stays.
TEST(RtfNotes, ANoteSettingTheNormalSizeTakesTheFootnoteStyles)
{
    static const struct {
        const char *sheet = "";
        const char *note = "";
        qreal points = 0;
    } cases[] = {
        { "{\\s0\\fs24 Normal;}{\\s31\\li340\\fi-340\\fs20 Footnote;}", "\\s0\\fs24", 10 },
        { "{\\s0\\fs24 Normal;}{\\s31\\li340\\fi-340\\fs20 Footnote;}", "{\\fs24", 10 },
        { "{\\s0\\fs22 Normal;}{\\s31\\fs20 footnote text;}", "\\fs22", 10 },
        { "{\\s0\\fs24 Normal;}{\\s31\\fs20 Footnote;}", "\\fs28", 14 },
        { "{\\s0\\fs22 Normal;}{\\s31\\fs20 Footnote;}", "\\fs24", 12 },
        { "{\\s0\\fs24 Normal;}{\\s31\\fs20 Footnote;}", "\\s0", 12 },
        { "{\\s31\\fs20 Footnote;}", "\\fs24", 12 },
        { "{\\s0\\fs24 Normal;}", "\\fs24", 12 },
    };
    for (const auto &c : cases) {
        const QByteArray group = QByteArray(c.note).startsWith('{') ? "}" : "";
        QTextDocument document;
        rtf::read(QByteArray("{\\rtf1{\\stylesheet") + c.sheet
                + "}\\fs24 Sold{\\super\\chftn}{\\footnote\\pard\\plain" + c.note + " As is." + group
                + "}\\par}",
            document);
        EXPECT_EQ(formatAt(document, "As is").fontPointSize(), c.points) << c.sheet << c.note;
        EXPECT_EQ(formatAt(document, "Sold").fontPointSize(), 12) << c.sheet << c.note;
    }
}

// Text typed after a note takes its format; only what stands between the brackets is the note.
TEST(RtfNotes, TextAroundANoteStaysInTheBody)
{
    QTextDocument document;
    rtf::read("{\\rtf1 Sold{\\footnote As is.}\\par}", document);
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(" typed after");
    cursor.setPosition(document.find("is").selectionStart());
    cursor.insertText("really ");
    EXPECT_EQ(document.toPlainText(), "Sold[As really is.] typed after");

    const QByteArray written = rtf::write(document);
    QTextDocument back;
    rtf::read(written, back);
    EXPECT_EQ(back.toPlainText(), "Sold[As really is.] typed after") << written.constData();
    EXPECT_FALSE(formatAt(back, " typed").hasProperty(rtf::kNoteProperty));

    // A note whose closing bracket was deleted ends with its paragraph.
    cursor.setPosition(document.find("]").selectionStart());
    cursor.deleteChar();
    rtf::read(rtf::write(document), back);
    EXPECT_EQ(back.toPlainText(), "Sold[As really is. typed after]");
}

// A list's marker text the editor cannot draw itself (its own bullet character, a ")" after the
// number) stays with the list and goes back out as read.
TEST(RtfListMarkers, KeptAsRead)
{
    struct Case {
        const char *list = ""; // the list table's level, or a \pn group
        const char *shown = ""; // Qt's prefix and suffix around "#", or the kept bullet
        const char *written = ""; // in the saved \leveltext
    };
    const Case cases[] = {
        { "{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00);}}", "#)", "\\'02\\'00);" },
        { "{\\listlevel\\levelnfc0{\\leveltext\\'03(\\'00);}}", "(#)", "\\'03(\\'00);" },
        { "{\\listlevel\\levelnfc23{\\leveltext\\'01\\u9679 ;}}", "\u25CF", "\\'01\\u9679?;" },
        // A symbol font's private bullet has no glyph in other fonts: the usual bullet stands in.
        { "{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}}", "", "\\'01\\u8226\\'95;" },
        // A number with the numbers of the levels above it keeps Qt's own text.
        { "{\\listlevel\\levelnfc0{\\leveltext\\'03\\'00.\\'01;}}", "#.", "\\'02\\'00.;" },
        { "{\\*\\pn\\pnlvlbody\\pndec{\\pntxta)}}", "#)", "\\'02\\'00);" },
        { "{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}", "\u00B7", "\\'01\\u183\\'b7;" },
    };
    for (const Case &c : cases) {
        const QByteArray list = c.list;
        const bool pn = list.contains("\\pn");
        const QByteArray rtf = "{\\rtf1\\ansi\\uc1"
            + (pn ? QByteArray()
                  : "{\\*\\listtable{\\list" + list
                        + "\\listid7}}"
                          "{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}}")
            + "\\pard" + (pn ? list : "\\ls1") + " Item\\par}";
        QTextDocument document;
        ASSERT_TRUE(rtf::read(rtf, document).ok);
        const QTextList *items = document.begin().textList();
        ASSERT_NE(items, nullptr) << c.list;
        const QTextListFormat format = items->format();
        const QString shown = format.hasProperty(rtf::kListBulletProperty)
            ? format.stringProperty(rtf::kListBulletProperty)
            : format.style() == QTextListFormat::ListDecimal ? format.numberPrefix() + "#"
                + (format.hasProperty(QTextFormat::ListNumberSuffix) ? format.numberSuffix() : ".")
                                                             : QString();
        EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.list;
        const QByteArray written = rtf::write(document);
        EXPECT_TRUE(written.contains(QByteArray("\\leveltext") + c.written)) << c.list << "\n"
                                                                             << written.toStdString();
    }
}

// The frame words of the paragraph holding needle, as kept for the save.
QString frameOf(const QTextDocument &document, const QString &needle)
{
    const QTextCursor found = document.find(needle);
    EXPECT_FALSE(found.isNull()) << needle.toStdString();
    return found.block().blockFormat().stringProperty(rtf::kFrameProperty);
}

TEST(RtfFrames, APositionedParagraphIsShownInTheFlowAndSavedWhereItWas)
{
    const QByteArray source
        = "{\\rtf1{\\pard\\pvpg\\phpg\\posx2160\\posy3600\\absw4320\\dxfrtext180 Boxed\\par "
          "Still boxed\\par}\\pard Flowing\\par"
          "\\trowd\\cellx3000\\pard\\intbl\\posx100 Cell\\cell\\row"
          "\\pard\\posnegx-400\\absh-300\\wraparound Left of the margin\\par}";
    QTextDocument document;
    const rtf::ReadResult result = rtf::read(source, document);
    EXPECT_TRUE(result.leftOut.isEmpty()) << result.leftOut.join(", ").toStdString();
    EXPECT_EQ(frameOf(document, "Boxed"), "\\pvpg\\phpg\\posx2160\\posy3600\\absw4320\\dxfrtext180");
    EXPECT_EQ(frameOf(document, "Still boxed"), frameOf(document, "Boxed")) << "one frame, two paragraphs";
    EXPECT_EQ(frameOf(document, "Flowing"), "") << "\\pard ends the frame";
    EXPECT_EQ(frameOf(document, "Cell"), "") << "a cell's paragraph stays in its cell";
    EXPECT_EQ(frameOf(document, "Left of the margin"), "\\posnegx-400\\absh-300\\wraparound");

    const QByteArray written = rtf::write(document);
    EXPECT_TRUE(written.contains("\\pard\\pvpg\\phpg\\posx2160\\posy3600\\absw4320\\dxfrtext180"))
        << written.constData();
    QTextDocument back;
    rtf::read(written, back);
    for (const char *text : { "Boxed", "Still boxed", "Flowing", "Cell", "Left of the margin" })
        EXPECT_EQ(frameOf(back, text), frameOf(document, text)) << text;
    EXPECT_EQ(rtf::write(back), written) << "a second save writes the same";
}

TEST(RtfFrames, OnlyControlWordsAreWrittenBack)
{
    // The property comes from the reader; anything else in it is not written as RTF.
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextBlockFormat format;
    format.setProperty(rtf::kFrameProperty, QStringLiteral("\\posx100}{\\field evil"));
    cursor.setBlockFormat(format);
    cursor.insertText("Text");
    const QByteArray written = rtf::write(document);
    EXPECT_FALSE(written.contains("evil")) << written.constData();
    EXPECT_FALSE(written.contains("posx")) << written.constData();
}

// The image format of the n-th picture of the document.
QTextImageFormat pictureAt(const QTextDocument &document, int n)
{
    const QString text = document.toPlainText();
    qsizetype at = -1;
    for (int i = 0; i <= n; ++i)
        at = text.indexOf(QChar::ObjectReplacementCharacter, at + 1);
    EXPECT_GE(at, 0);
    QTextCursor cursor(const_cast<QTextDocument *>(&document));
    cursor.setPosition(int(at) + 1);
    return cursor.charFormat().toImageFormat();
}

TEST(RtfPictures, AMetafileIsShownAsABoxOfItsSizeAndSavedAsRead)
{
    const QByteArray source
        = "{\\rtf1 a{\\pict{\\*\\blipuid 00ff}\\wmetafile8\\picw80\\pich80\\picwgoal1200\\pichgoal600"
          "\\picscalex50\\picscaley200\\bliptag7 0100090000}b"
          "{\\pict\\emfblip\\picwgoal300\\pichgoal300 \\bin3 \x01}\x02}c}";
    QTextDocument document;
    const rtf::ReadResult result = rtf::read(source, document);
    EXPECT_TRUE(result.leftOut.isEmpty()) << result.leftOut.join(", ").toStdString();
    const QChar object = QChar::ObjectReplacementCharacter;
    EXPECT_EQ(document.toPlainText(), QString("a") + object + "b" + object + "c");
    const QTextImageFormat metafile = pictureAt(document, 0);
    EXPECT_EQ(metafile.width(), 40); // 1200 twips at half
    EXPECT_EQ(metafile.height(), 80); // 600 twips twice
    EXPECT_FALSE(document.resource(QTextDocument::ImageResource, QUrl(metafile.name())).isNull());

    const QByteArray written = rtf::write(document);
    const QByteArray flat = written.simplified(); // hex data stands on lines of its own
    EXPECT_TRUE(flat.contains("{\\pict\\wmetafile8\\picw80\\pich80\\picwgoal1200\\pichgoal600\\picscalex50\\p"
                              "icscaley200 0100090000 }"))
        << written.constData();
    EXPECT_TRUE(flat.contains("{\\pict\\emfblip\\picwgoal300\\pichgoal300 017d02 }")) << written.constData();
    EXPECT_FALSE(written.contains("00ff")) << "the picture's id is not its data";
    QTextDocument back;
    rtf::read(written, back);
    EXPECT_EQ(rtf::write(back), written) << "a second save writes the same";
}

TEST(RtfPictures, AnUnknownPictureWithoutASizeIsLeftOutAndSaidSo)
{
    QTextDocument document;
    const rtf::ReadResult result
        = rtf::read("{\\rtf1 a{\\pict\\wmetafile8\\picw80\\pich80 0100}b}", document);
    EXPECT_EQ(document.toPlainText(), "ab");
    EXPECT_EQ(result.leftOut, QStringList { "pictures" });
}

TEST(RtfPictures, AHeadersPictureIsSavedWithTheHeader)
{
    QTextDocument document;
    const rtf::ReadResult result
        = rtf::read("{\\rtf1{\\headerf\\pard{\\*\\shppict{\\pict\\jpegblip\\picwgoal510\\pichgoal510 "
                    "ffd8ff}}\\par Logo\\par}Body\\par}",
            document);
    EXPECT_TRUE(result.leftOut.isEmpty()) << result.leftOut.join(", ").toStdString();
    EXPECT_EQ(describe(rtf::pageTexts(document)).toStdString(), "headerf=\uFFFC\nLogo");
    const QByteArray written = rtf::write(document).simplified();
    EXPECT_TRUE(written.contains("{\\headerf\\pard")) << written.constData();
    EXPECT_TRUE(written.contains("{\\pict\\jpegblip\\picwgoal510\\pichgoal510 ffd8ff }"))
        << written.constData();
    EXPECT_LT(written.indexOf("ffd8ff"), written.indexOf("Body")) << written.constData();
}

} // namespace
