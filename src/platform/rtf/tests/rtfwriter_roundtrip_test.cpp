/*
 * Round-trip tests for the RTF writer and reader. Each parameterised case builds a QTextDocument
 * through a cursor, writes it to RTF and reads it back. It then compares plain text and a
 * `describe` summary, writes again and requires the same bytes a third time. `describe` reduces a
 * document to one comparable string of paragraph, run, tab, image and page properties. The other
 * tests feed handwritten RTF for list start numbers and number alignment, copy a mid-paragraph
 * selection as a fragment, and run every sample file in a folder through two saves.
 */
#include "listproperties.h"
#include "pagesettings.h"
#include "rtfreader.h"
#include "rtfunits.h"
#include "rtfwriter.h"
#include "tabstops.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextImageFormat>
#include <QTextList>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

// Writing a document and reading it back must give the same text and formatting, and writing
// what was read must give the same RTF again (no drift when a form is opened and saved daily).
namespace {

// Unset family and size fall back to the document's default font, so a run that states them and
// one that inherits them describe alike. Any weight from DemiBold up counts as bold.
QString describeChars(const QTextCharFormat &f, const QFont &defaultFont)
{
    const QStringList families = f.fontFamilies().toStringList();
    QString s = families.value(0, defaultFont.family());
    // fontPointSize() is 0 when the format sets no size, which selects the default font's size.
    s += QStringLiteral(" %1pt").arg(f.fontPointSize() > 0 ? f.fontPointSize() : defaultFont.pointSizeF());
    if (f.fontWeight() >= QFont::DemiBold)
        s += " bold";
    if (f.fontItalic())
        s += " italic";
    if (f.fontUnderline())
        s += " underline";
    if (f.fontStrikeOut())
        s += " strike";
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        s += " super";
    if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        s += " sub";
    // A black foreground is left out like no foreground, so an explicit black and an inherited
    // colour compare equal.
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush
        && f.foreground().color() != Qt::black)
        s += " color " + f.foreground().color().name();
    if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush)
        s += " highlight " + f.background().color().name();
    return s;
}

// Builds one line per paragraph: alignment, list style, indents and spacing in twips, line height,
// page break and tab stops.
QString describeBlock(const QTextBlock &block)
{
    const QTextBlockFormat f = block.blockFormat();
    QString s;
    const Qt::Alignment h = f.alignment() & Qt::AlignHorizontal_Mask;
    // Justify is tested first, then centre, then right; anything else, including no alignment,
    // reads as left.
    s += h & Qt::AlignJustify  ? "justify"
        : h & Qt::AlignHCenter ? "center"
        : h & Qt::AlignRight   ? "right"
                               : "left";
    const qreal indentWidth = block.document()->indentWidth();
    // The effective left indent adds the margin to block and list indent levels times the
    // document's indentWidth. An indent held in the list format then matches the same indent held
    // as a margin, e.g. list indent 1 with indentWidth 40 gives 40 units before conversion.
    qreal left = f.leftMargin() + f.indent() * indentWidth;
    if (const QTextList *list = block.textList()) {
        left += list->format().indent() * indentWidth;
        s += QStringLiteral(" list%1").arg(int(list->format().style()));
    }
    s += QStringLiteral(" li%1 ri%2 fi%3 sb%4 sa%5")
             .arg(rtf::unitsToTwips(left))
             .arg(rtf::unitsToTwips(f.rightMargin()))
             .arg(rtf::unitsToTwips(f.textIndent()))
             .arg(rtf::unitsToTwips(f.topMargin()))
             .arg(rtf::unitsToTwips(f.bottomMargin()));
    // Single height is the default and is omitted, so only proportional, fixed or minimum heights
    // show, as type:value.
    if (f.lineHeightType() != QTextBlockFormat::SingleHeight)
        s += QStringLiteral(" lh%1:%2").arg(f.lineHeightType()).arg(f.lineHeight());
    if (f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        s += " pagebreak";
    for (const rtf::TabStop &stop : rtf::tabStops(f)) {
        // A hanging paragraph's indent is a stop in Word and in our reader, written or not.
        if (f.textIndent() < 0 && stop.position == -f.textIndent() && stop.type == QTextOption::LeftTab
            && stop.leader == rtf::TabLeader::None)
            continue;
        // Each stop shows position in twips, QTextOption tab type as a number, and the leader
        // enum's value as a character.
        s += QStringLiteral(" tab%1:%2:%3")
                 .arg(rtf::unitsToTwips(stop.position))
                 .arg(int(stop.type))
                 .arg(QChar(char16_t(stop.leader)));
    }
    return s;
}

// One line per paragraph and one per run of equal formatting; adjacent equal runs are merged.
QString describe(const QTextDocument &document)
{
    QString out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        out += "\n[" + describeBlock(block) + "]";
        // Reset for each paragraph, so every paragraph's first run always gets its own format
        // line.
        QString lastFormat;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat chars = it.fragment().charFormat();
            QString format = describeChars(chars, document.defaultFont());
            // Images are described by the resource's pixel size, the displayed size and the colour
            // of pixel (0,0), because the plain-text form shows nothing of them.
            if (chars.isImageFormat()) {
                const QImage image
                    = document.resource(QTextDocument::ImageResource, QUrl(chars.toImageFormat().name()))
                          .value<QImage>();
                format = QStringLiteral("image %1x%2 shown %3x%4 colour %5")
                             .arg(image.width())
                             .arg(image.height())
                             .arg(chars.toImageFormat().width())
                             .arg(chars.toImageFormat().height())
                             .arg(image.pixelColor(0, 0).name());
            }
            // Only a change of description starts a new line, so a reader that splits or joins
            // fragments differently still gives the same string.
            if (format != lastFormat)
                out += "\n  <" + format + "> ";
            out += it.fragment().text();
            lastFormat = format;
        }
    }
    // Document-wide settings are part of the summary, so losing the default tab or page setup also
    // fails the comparison.
    out += QStringLiteral("\ndefault tab %1").arg(rtf::defaultTabTwips(document));
    const rtf::PageSettings page = rtf::pageSettings(document);
    // Page settings appear only when set, so documents without them add no page line.
    if (!page.isEmpty())
        out += QStringLiteral("\npage %1x%2 margins %3 %4 %5 %6")
                   .arg(page.paperWidth)
                   .arg(page.paperHeight)
                   .arg(page.marginLeft)
                   .arg(page.marginRight)
                   .arg(page.marginTop)
                   .arg(page.marginBottom);
    return out;
}

// Builds a fresh format and lets the lambda set its properties, keeping each test insert on one
// line.
QTextCharFormat chars(const std::function<void(QTextCharFormat &)> &set)
{
    QTextCharFormat f;
    set(f);
    return f;
}

QTextBlockFormat paragraph(const std::function<void(QTextBlockFormat &)> &set)
{
    QTextBlockFormat f;
    set(f);
    return f;
}

// One run per character property, then one run carrying many at once. "half" at 10.5 points checks
// that a fractional size survives.
void characterProperties(QTextCursor &c)
{
    c.insertText("plain ");
    c.insertText("bold ", chars([](auto &f) { f.setFontWeight(QFont::Bold); }));
    c.insertText("italic ", chars([](auto &f) { f.setFontItalic(true); }));
    c.insertText("underline ", chars([](auto &f) { f.setFontUnderline(true); }));
    c.insertText("strike ", chars([](auto &f) { f.setFontStrikeOut(true); }));
    // "super" and "sub " touch with no space, so two adjacent runs differ only in vertical
    // alignment.
    c.insertText("super", chars([](auto &f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); }));
    c.insertText("sub ", chars([](auto &f) { f.setVerticalAlignment(QTextCharFormat::AlignSubScript); }));
    c.insertText("Arial ", chars([](auto &f) { f.setFontFamilies({ "Arial" }); }));
    c.insertText("big ", chars([](auto &f) { f.setFontPointSize(18); }));
    c.insertText("half ", chars([](auto &f) { f.setFontPointSize(10.5); }));
    c.insertText("red ", chars([](auto &f) { f.setForeground(QColor(0xC0, 0x10, 0x20)); }));
    c.insertText("marked ", chars([](auto &f) { f.setBackground(Qt::yellow); }));
    c.insertText("all", chars([](auto &f) {
        f.setFontWeight(QFont::Bold);
        f.setFontItalic(true);
        f.setFontUnderline(true);
        f.setFontFamilies({ "Courier New" });
        f.setFontPointSize(9);
        f.setForeground(QColor(0, 0x40, 0x80));
        f.setBackground(QColor(0xE0, 0xFF, 0xE0));
    }));
}

// The first paragraph already exists, so its format is set in place; each later one comes from
// insertBlock with its own format.
void paragraphProperties(QTextCursor &c)
{
    c.setBlockFormat(paragraph([](auto &f) { f.setAlignment(Qt::AlignRight); }));
    c.insertText("right");
    c.insertBlock(paragraph([](auto &f) { f.setAlignment(Qt::AlignHCenter); }));
    c.insertText("centred");
    c.insertBlock(paragraph([](auto &f) {
        f.setAlignment(Qt::AlignJustify);
        f.setLeftMargin(48);
        f.setRightMargin(24);
        // A negative text indent gives a hanging first line, 16 units left of the 48-unit margin.
        f.setTextIndent(-16);
        f.setTopMargin(8);
        f.setBottomMargin(12);
    }));
    c.insertText("justified with indents and spacing");
    // With ProportionalHeight the value is a percentage, here 150 for one and a half lines.
    c.insertBlock(paragraph([](auto &f) { f.setLineHeight(150, QTextBlockFormat::ProportionalHeight); }));
    c.insertText("one and a half lines");
    c.insertBlock(paragraph([](auto &f) { f.setLineHeight(24, QTextBlockFormat::FixedHeight); }));
    c.insertText("exactly 24");
    c.insertBlock(paragraph([](auto &f) { f.setLineHeight(20, QTextBlockFormat::MinimumHeight); }));
    c.insertText("at least 20");
}

// insertBlock(QTextBlockFormat()) starts a paragraph outside any list. insertBlock() with no
// argument keeps the current block's format and so stays in the list just created.
void lists(QTextCursor &c)
{
    c.insertText("Terms:");
    c.insertBlock(QTextBlockFormat());
    c.createList(QTextListFormat::ListDisc);
    c.insertText("first bullet");
    c.insertBlock();
    c.insertText("second bullet");
    c.insertBlock(QTextBlockFormat());
    c.insertText("between the lists");
    c.insertBlock(QTextBlockFormat());
    c.createList(QTextListFormat::ListDecimal);
    c.insertText("numbered one");
    c.insertBlock();
    c.insertText("numbered two");
    c.insertBlock(QTextBlockFormat());
    c.insertText("after");
}

// Covers Latin accents, typographic quotes, CJK, Korean, Greek, an emoji outside the Basic
// Multilingual Plane and the euro sign. It also covers font family names that are not ASCII.
void nonAscii(QTextCursor &c)
{
    c.insertText(QString::fromUtf8("Ñ ñ — ‘ ’ “ ” ₱"));
    c.insertBlock();
    c.insertText(QString::fromUtf8("中华人民共和国 한국어 Ελληνικά 😀 €"),
        chars([](auto &f) { f.setFontWeight(QFont::Bold); }));
    c.insertText(QString::fromUtf8(" Jalapeño font"),
        chars([](auto &f) { f.setFontFamilies({ QString::fromUtf8("Señor Serif") }); }));
    c.insertText(QString::fromUtf8(" 宋体 font"),
        chars([](auto &f) { f.setFontFamilies({ QString::fromUtf8("宋体") }); }));
}

void tabsBreaksAndEmptyParagraphs(QTextCursor &c)
{
    // Starts with an empty paragraph, so a leading empty paragraph must survive too.
    c.insertBlock();
    c.insertText("Name:\t\tDate:\t");
    // QChar::LineSeparator is a line break within one paragraph, unlike insertBlock; one also ends
    // the paragraph.
    c.insertText(QString("first line") + QChar::LineSeparator + "second line" + QChar::LineSeparator);
    c.insertBlock();
    // Two block inserts in a row leave an empty paragraph between them.
    c.insertBlock();
    // Braces and backslash are RTF syntax characters, so this text only comes back if the writer
    // escapes them.
    c.insertText("{braces} and back\\slash");
    c.insertBlock();
}

void tabStops(QTextCursor &c)
{
    using rtf::TabLeader;
    // Sets the document default tab to 360 twips, which describe reports on its own line.
    rtf::setDefaultTabTwips(*c.document(), 360);
    QTextBlockFormat signature;
    rtf::setTabStops(signature,
        { { 96, QTextOption::LeftTab, TabLeader::None },
            { 288, QTextOption::CenterTab, TabLeader::Underline },
            { 576, QTextOption::RightTab, TabLeader::Dots } });
    c.setBlockFormat(signature);
    c.insertText("Affiant\t\tNotary Public\tpage");
    // Copies the signature format and then replaces its stops, so only the stop list, margin and
    // indent differ.
    QTextBlockFormat indented = signature;
    indented.setLeftMargin(48);
    indented.setTextIndent(24);
    rtf::setTabStops(indented,
        { { 200, QTextOption::DelimiterTab, TabLeader::Hyphens },
            { 300, QTextOption::LeftTab, TabLeader::Equals },
            { 400, QTextOption::LeftTab, TabLeader::ThickLine },
            { 450, QTextOption::LeftTab, TabLeader::MiddleDots } });
    c.insertBlock(indented);
    c.insertText("Amount\t1,250.00\tx\ty\tz");
    QTextBlockFormat hanging;
    hanging.setLeftMargin(24);
    hanging.setTextIndent(-24);
    // The stop at 24 equals minus the text indent, is left-aligned and has no leader, so
    // describeBlock skips it. The case therefore passes whether or not the writer emits it.
    rtf::setTabStops(hanging,
        { { 24, QTextOption::LeftTab, TabLeader::None }, { 240, QTextOption::LeftTab, TabLeader::Dots } });
    c.insertBlock(hanging);
    c.insertText("1.\tWHEREAS\tpage");
    c.insertBlock(QTextBlockFormat());
    c.createList(QTextListFormat::ListDecimal);
    // Reads the format back after createList, so adding the stop keeps the block's list
    // membership.
    QTextBlockFormat item = c.blockFormat();
    rtf::setTabStops(item, { { 144, QTextOption::RightTab, TabLeader::Dots } });
    c.setBlockFormat(item);
    c.insertText("listed\t9");
}

void pageSettingsAndBreaks(QTextCursor &c)
{
    rtf::setPageSettings(*c.document(), { 12240, 18720, 1620, 1440, 1440, 1440 });
    c.insertText("page one");
    // PageBreak_AlwaysBefore on the second paragraph is what describe reports as "pagebreak".
    c.insertBlock(paragraph([](auto &f) { f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore); }));
    c.insertText("page two");
}

void pictures(QTextCursor &c)
{
    // A single fill colour makes pixel (0,0) stand for the whole image in describe.
    QImage seal(5, 4, QImage::Format_RGB32);
    seal.fill(QColor(0x20, 0x40, 0xA0));
    c.document()->addResource(QTextDocument::ImageResource, QUrl("seal"), seal);
    QTextImageFormat image;
    image.setName("seal");
    // The shown size of 60x48 differs from the 5x4 pixels, so the scale must survive as well as
    // the picture.
    image.setWidth(60);
    image.setHeight(48);
    c.insertText("Seal: ");
    c.insertImage(image);
    c.insertText(" signed");
}

struct RoundTripCase {
    const char *name;
    void (*build)(QTextCursor &);
};

// googletest uses this to print the parameter, so failures name the case and not its raw bytes.
void PrintTo(const RoundTripCase &c, std::ostream *os)
{
    *os << c.name;
}

class RtfRoundTrip : public ::testing::TestWithParam<RoundTripCase> { };

TEST_P(RtfRoundTrip, KeepsTextAndFormatting)
{
    QTextDocument original;
    // A fixed default font gives runs without a family or size a known font in the original
    // document's description.
    original.setDefaultFont(QFont("Times New Roman", 12));
    QTextCursor cursor(&original);
    GetParam().build(cursor);

    const QByteArray written = rtf::write(original);
    QTextDocument first;
    // ASSERT stops this case if reading fails and prints the written RTF to show what the reader
    // rejected.
    ASSERT_TRUE(rtf::read(written, first).ok) << written.constData();
    EXPECT_EQ(first.toPlainText().toStdString(), original.toPlainText().toStdString());
    // Formatting is compared through describe, since QTextDocument formats carry properties the
    // reader need not reproduce one for one.
    EXPECT_EQ(describe(first).toStdString(), describe(original).toStdString()) << written.constData();

    // The second pass checks stability: what was read must write, read and write again to the same
    // bytes.
    const QByteArray rewritten = rtf::write(first);
    QTextDocument second;
    ASSERT_TRUE(rtf::read(rewritten, second).ok);
    EXPECT_EQ(describe(second).toStdString(), describe(first).toStdString());
    EXPECT_EQ(rtf::write(second).toStdString(), rewritten.toStdString());
}

const RoundTripCase kDocuments[] = {
    { "CharacterProperties", characterProperties },
    { "ParagraphProperties", paragraphProperties },
    { "Lists", lists },
    { "NonAscii", nonAscii },
    { "TabsBreaksAndEmptyParagraphs", tabsBreaksAndEmptyParagraphs },
    { "TabStops", tabStops },
    { "PageSettingsAndBreaks", pageSettingsAndBreaks },
    { "Pictures", pictures },
};

// The name generator turns each case's name into the test name; googletest allows only letters,
// digits and underscores there, as these names use.
INSTANTIATE_TEST_SUITE_P(Documents, RtfRoundTrip, ::testing::ValuesIn(kDocuments),
    [](const auto &info) { return std::string(info.param.name); });

// Lists keep their first number, and their paragraphs the indents the file gave them, however odd
// (Undo and Redo go through this too: the editor's snapshots are RTF).
TEST(RtfListRoundTrip, StartNumbersAndIndentsComeBackAsWritten)
{
    // Two modern list definitions reach paragraphs through override numbers ls1 and ls2. The last
    // paragraph uses the older \pn form with a start of 3.
    const QByteArray original
        = "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc0\\levelstartat4{\\leveltext\\'02\\'00.;}}"
          "\\listid7}"
          "{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01\\u8226 ?;}}\\listid8}}"
          "{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}{\\listoverride\\listid8\\ls2}}"
          "\\pard\\ls1\\li720\\fi-360 fourth\\par\\pard\\ls1\\li720\\fi-360 fifth\\par"
          "\\pard\\ls2\\li350\\fi360 odd bullet\\par"
          "\\pard{\\pn\\pnlvlbody\\pndec\\pnstart3}\\li360\\fi-360 old style\\par}";
    QTextDocument first;
    ASSERT_TRUE(rtf::read(original, first).ok);
    QTextList *numbers = first.find("fourth").block().textList();
    ASSERT_TRUE(numbers);
    EXPECT_EQ(numbers->format().intProperty(rtf::kListStartProperty), 4);
    // Both paragraphs use override ls1, so they must share one QTextList and not start two lists.
    EXPECT_EQ(first.find("fifth").block().textList(), numbers);
    ASSERT_TRUE(first.find("old style").block().textList());
    EXPECT_EQ(first.find("old style").block().textList()->format().intProperty(rtf::kListStartProperty), 3);

    const QByteArray written = rtf::write(first);
    EXPECT_TRUE(written.contains("\\levelstartat4")) << written.constData();
    EXPECT_TRUE(written.contains("\\levelstartat3")) << written.constData();
    // The written paragraph must keep the given indents, placed before the list reference,
    // including the odd positive first-line indent of the bullet.
    EXPECT_TRUE(written.contains("\\li720\\fi-360\\ls1")) << written.constData();
    EXPECT_TRUE(written.contains("\\li350\\fi360\\ls2")) << written.constData();
    QTextDocument second;
    ASSERT_TRUE(rtf::read(written, second).ok);
    // The read and write after a write must not change the bytes.
    EXPECT_EQ(rtf::write(second).toStdString(), written.toStdString());
}

// Right-aligned and centred numbers end where the file put them: a long roman number pushes no
// text along in a word processor reading our file.
TEST(RtfListRoundTrip, NumberAlignmentComesBackAsWritten)
{
    // The first list gives \leveljc2 and \leveljcn2, the second only \leveljcn1 and the third only
    // \leveljc0.
    const QByteArray original
        = "{\\rtf1{\\*\\listtable"
          "{\\list{\\listlevel\\levelnfc2\\leveljc2\\leveljcn2{\\leveltext\\'02\\'00.;}}\\listid1}"
          "{\\list{\\listlevel\\levelnfc0\\leveljcn1{\\leveltext\\'02\\'00.;}}\\listid2}"
          "{\\list{\\listlevel\\levelnfc0\\leveljc0{\\leveltext\\'02\\'00.;}}\\listid3}}"
          "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}{\\listoverride\\listid2\\ls2}"
          "{\\listoverride\\listid3\\ls3}}"
          "\\pard\\ls1\\li720\\fi-360 right\\par\\pard\\ls2\\li720\\fi-360 centred\\par"
          "\\pard\\ls3\\li720\\fi-360 left\\par}";
    const auto alignments = [](const QTextDocument &document) {
        std::vector<int> found;
        for (const char *text : { "right", "centred", "left" }) {
            const QTextList *list = document.find(text).block().textList();
            // -1 marks a paragraph the reader did not put in a list, which fails the comparison in
            // a way that shows.
            found.push_back(list ? list->format().intProperty(rtf::kListNumberAlignmentProperty) : -1);
        }
        return found;
    };
    QTextDocument first;
    ASSERT_TRUE(rtf::read(original, first).ok);
    // Expected values follow the file: 2 for right, 1 for centred and 0 for left.
    EXPECT_EQ(alignments(first), (std::vector<int> { 2, 1, 0 }));

    const QByteArray written = rtf::write(first);
    EXPECT_TRUE(written.contains("\\leveljc2\\leveljcn2")) << written.constData();
    // The second list had only \leveljcn1 in the input, yet the writer must emit both control
    // words with the same value.
    EXPECT_TRUE(written.contains("\\leveljc1\\leveljcn1")) << written.constData();
    QTextDocument second;
    ASSERT_TRUE(rtf::read(written, second).ok);
    EXPECT_EQ(alignments(second), (std::vector<int> { 2, 1, 0 }));
}

TEST(RtfFragmentRoundTrip, SelectionFromMidParagraphReadsBackAsItsText)
{
    QTextDocument document;
    document.setPlainText("first paragraph\nsecond one\nthird paragraph");
    QTextCursor cursor(&document);
    // Position 6 is just after "first ", so the selection starts mid-paragraph. It ends after the
    // five letters of "third", leaving " paragraph" out.
    cursor.setPosition(6);
    cursor.setPosition(document.toPlainText().indexOf("third") + 5, QTextCursor::KeepAnchor);

    QTextDocument back;
    ASSERT_TRUE(rtf::read(rtf::writeFragment(cursor.selection()), back).ok);
    // The partial first and last paragraphs come back with only their selected text, and the
    // paragraph breaks between them are kept.
    EXPECT_EQ(back.toPlainText().toStdString(), "paragraph\nsecond one\nthird");
}

} // namespace

// Files written by Word, LibreOffice, WordPad and others: what our reader finds in them must
// survive our writer, and a second save must not change the file again.
TEST(RtfCorpusRoundTrip, RealWorldFilesKeepTheirTextAndSettle)
{
    const QString samples = testpaths::rtfSamplesDir();
    // With no sample folder the test is skipped and does not fail.
    if (samples.isEmpty())
        GTEST_SKIP() << "no sample folder";
    // Files are taken in name order, so failures appear in the same order on every run.
    const QFileInfoList files = QDir(samples).entryInfoList({ "*.rtf" }, QDir::Files, QDir::Name);
    for (const QFileInfo &info : files) {
        QFile file(info.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << info.fileName().toStdString();
        QTextDocument first;
        // A file the reader rejects is passed over. Only files it accepts must survive the writer.
        if (!rtf::read(file.readAll(), first).ok)
            continue;
        const QByteArray written = rtf::write(first);
        QTextDocument second;
        ASSERT_TRUE(rtf::read(written, second).ok) << info.fileName().toStdString();
        // Text is compared from the second document on, since the first read's text is the
        // baseline the writer must keep.
        EXPECT_EQ(second.toPlainText().toStdString(), first.toPlainText().toStdString())
            << info.fileName().toStdString();
        // The first save may drop what we do not write (tables, fields); from then on nothing drifts.
        const QByteArray rewritten = rtf::write(second);
        QTextDocument third;
        ASSERT_TRUE(rtf::read(rewritten, third).ok) << info.fileName().toStdString();
        // From the second save on, writing what was read must give the same bytes again.
        EXPECT_EQ(rtf::write(third).toStdString(), rewritten.toStdString()) << info.fileName().toStdString();
    }
}
