#include "keptproperties.h"
#include "pagesettings.h"
#include "rtfreader.h"
#include "rtfunits.h"
#include "tabstops.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>

#include <gtest/gtest.h>

namespace {

QString plainText(const QByteArray &rtfText)
{
    QTextDocument document;
    EXPECT_TRUE(rtf::read(rtfText, document).ok) << rtfText.constData();
    // toPlainText() would turn line separators and hard spaces into plain ones.
    return document.toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

// The format of the first character of the first block that contains needle.
QTextCharFormat charFormatAt(const QTextDocument &document, const QString &needle)
{
    const QTextCursor found = document.find(needle);
    EXPECT_FALSE(found.isNull()) << needle.toStdString();
    QTextCursor cursor(found);
    cursor.setPosition(found.selectionStart() + 1);
    return cursor.charFormat();
}

QTextBlock blockWith(const QTextDocument &document, const QString &needle)
{
    return document.find(needle).block();
}

struct TextCase {
    const char *name;
    QByteArray rtf;
    QString text;
};

class RtfReaderText : public testing::TestWithParam<TextCase> { };

TEST_P(RtfReaderText, GivesTheTextTheProducingProgramShows)
{
    EXPECT_EQ(plainText(GetParam().rtf), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, RtfReaderText,
    testing::Values(TextCase { "OneParagraphPerPar", "{\\rtf1 One\\par Two\\par}", "One\nTwo" },
        TextCase { "LastParagraphWithoutPar", "{\\rtf1 One\\par Two}", "One\nTwo" },
        TextCase { "EmptyParagraphsKept", "{\\rtf1 One\\par\\par\\par Two\\par}", "One\n\n\nTwo" },
        TextCase { "OnlyTheTrailingParDropped", "{\\rtf1 One\\par\\par}", "One\n" },
        TextCase { "LineBreakIsLineSeparator", "{\\rtf1 a\\line b}", QString("a") + QChar(0x2028) + "b" },
        TextCase { "TabAndLiteralTab", "{\\rtf1 a\\tab b\tc}", "a\tb\tc" },
        TextCase { "SourceLineBreaksAreNotText", "{\\rtf1 Lo\r\nng wo\nrd}", "Long word" },
        TextCase { "BackslashNewlineIsPar", "{\\rtf1 a\\\nb}", "a\nb" },
        TextCase { "EscapedSymbols", "{\\rtf1 \\{x\\} \\\\ y}", "{x} \\ y" },
        TextCase { "SpecialCharacters",
            "{\\rtf1 \\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\~\\_}",
            QString::fromUtf8("\u2014\u2013\u2022\u2018\u2019\u201C\u201D\u00A0\u2011") },
        TextCase { "OptionalHyphenIsInvisible", "{\\rtf1 Philip\\-pines}", "Philippines" },
        TextCase { "ControlWordSpaceIsDelimiter", "{\\rtf1 \\b bold\\b0  plain}", "bold plain" },
        TextCase { "HexInWindows1252ByDefault", "{\\rtf1 \\'93Se\\'f1or\\'94 \\'80}",
            QString::fromUtf8("\u201CSe\u00F1or\u201D \u20AC") },
        TextCase { "HexInAnsiCodePage", "{\\rtf1\\ansi\\ansicpg1251 \\'c4\\'e0}", QString::fromUtf8("Да") },
        TextCase { "HexInFontCharset",
            "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset238 Arial CE;}}\\f1 \\'8a\\f0 \\'8a}",
            QString::fromUtf8("Š\u0160") },
        TextCase { "DoubleByteCodePage", "{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0}", QString::fromUtf8("あ") },
        TextCase { "DefaultFontCharset",
            "{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset128 MS "
            "Mincho;}}\\'82\\'cd\\'82\\'b6{\\f0 "
            "\\'e9}{\\plain \\'82\\'cd}}",
            QString::fromUtf8("はじéは") },
        TextCase { "CharsetsPickTheirCodePages",
            "{\\rtf1\\ansi{\\fonttbl{\\f1\\fcharset134 SimSun;}{\\f2\\fcharset129 Gulim;}{\\f3\\fcharset136 "
            "MingLiU;}{\\f4\\fcharset204 Arial;}{\\f5\\fcharset161 Arial;}{\\f6\\fcharset162 "
            "Arial;}{\\f7\\fcharset177 "
            "Arial;}{\\f8\\fcharset178 Arial;}{\\f9\\fcharset186 Arial;}{\\f10\\fcharset222 "
            "Tahoma;}{\\f11\\fcharset163 "
            "Arial;}}\\f1\\'d6\\'d0\\f2\\'c7\\'d1\\f3\\'a4\\'a4\\f4\\'c4\\f5\\'c1\\f6\\'f0\\f7\\'e0\\f8\\'"
            "c7\\f9\\'e0\\f10\\'a1"
            "\\f11\\'c3\\f1\\u8364?}",
            QString::fromUtf8("中한中ДΑğאاąกĂ€") },
        TextCase { "UnicodeSkipsOneFallback", "{\\rtf1 \\u241?o\\u-3913 x}",
            QString::fromUtf8("ño") + QChar(0xF0B7) },
        TextCase { "UnicodeSkipCountFromUc", "{\\rtf1\\uc2 \\u8364\\'80\\'80x}", QString::fromUtf8("€x") },
        TextCase { "UcZeroSkipsNothing", "{\\rtf1\\uc0 \\u8364 x}", QString::fromUtf8("€x") },
        TextCase { "UcScopedToGroup", "{\\rtf1 {\\uc2 a}\\u8364 ?x}", QString::fromUtf8("a€x") },
        TextCase { "FallbackStopsAtGroupEnd", "{\\rtf1 {\\uc3\\u8364 a}b}", QString::fromUtf8("€b") },
        TextCase { "SurrogatePair", "{\\rtf1 \\u-10179?\\u-8704?}", QString::fromUtf8("\U0001F600") },
        TextCase {
            "UnpairedSurrogateKeptInPlace", "{\\rtf1 a\\u-10179?b}", QString("a") + QChar(0xD83D) + "b" },
        TextCase { "LoneHalvesDoNotPairAcrossText", "{\\rtf1 a\\u55296?b\\u-8704?c}",
            QString("a") + QChar(0xD800) + "b" + QChar(0xDE00) + "c" },
        TextCase {
            "UprTakesUnicodeBranch", "{\\rtf1 {\\upr{x?}{\\*\\ud{\\u8364 ?}}}}", QString::fromUtf8("€") },
        TextCase { "UnknownStarredDestinationSkipped",
            "{\\rtf1 a{\\*\\generator Riched20;}b{\\*\\foo {x}y}c}", "abc" },
        TextCase { "UnknownPlainGroupKeepsText", "{\\rtf1 a{\\foo b}c}", "abc" },
        TextCase { "TablesSkipped",
            "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}{\\stylesheet{\\s1 "
            "Heading;}}{\\info{\\title T}{\\author A}}Body}",
            "Body" },
        TextCase { "HeaderFooterKeptAsideFootnoteInBrackets",
            "{\\rtf1{\\header H}{\\footer F}Body{\\footnote note}.}", "Body[note]." },
        TextCase { "WordFootnoteParagraphsRunTogether",
            "{\\rtf1 Word{\\cs16\\super \\chftn {\\footnote \\pard\\plain {\\cs16\\super \\chftn }  First "
            "\\'e9.\\par Second {\\field{\\*\\fldinst PAGE}{\\fldrslt 2}}.\\par}} end\\par}",
            QString::fromUtf8("Word[First é. Second 2.] end") },
        TextCase { "LibreOfficeFootnoteTabDropped",
            "{\\rtf1 a{\\super\\chftn}{\\*\\footnote\\chftn\\pard\\plain{\\super\\chftn}\\tab Note.}b}",
            "a[Note.]b" },
        TextCase { "NoteInsideANoteSkipped", "{\\rtf1 a{\\footnote b{\\footnote c}d}e}", "a[bd]e" },
        TextCase { "MacroButtonShowsItsDisplayText",
            "{\\rtf1 Name: {\\field{\\*\\fldinst {MACROBUTTON  NoMacro [Type\\tab name] }}{\\fldrslt }}.}",
            "Name: [Type name]." },
        TextCase { "MacroButtonWithAResultShowsTheResult",
            "{\\rtf1 {\\field{\\*\\fldinst MACROBUTTON NoMacro [x]}{\\fldrslt Juan}}}", "Juan" },
        TextCase { "SymbolWithoutResultShowsItsCharacter",
            "{\\rtf1 ({\\field{\\*\\fldinst SYMBOL 74 \\\\f \"Wingdings\" \\\\s 12}{\\fldrslt }})}", "(J)" },
        TextCase { "SymbolCodeInHexAndUnicode",
            "{\\rtf1 {\\field{\\*\\fldinst SYMBOL 0x41}}{\\field{\\*\\fldinst SYMBOL 8364 \\\\u}}}",
            "A\u20AC" },
        TextCase { "SymbolWithAResultShowsTheResult",
            "{\\rtf1 {\\field{\\*\\fldinst SYMBOL 74}{\\fldrslt x}}}", "x" },
        TextCase { "SymbolWithoutACodeShowsNothing",
            "{\\rtf1 a{\\field{\\*\\fldinst SYMBOL junk}}{\\field{\\*\\fldinst SYMBOL 0}}b}", "ab" },
        TextCase { "OtherFieldWithoutResultShowsNothing", "{\\rtf1 a{\\field{\\*\\fldinst PAGE}}b}", "ab" },
        TextCase { "FieldShowsResult",
            "{\\rtf1 see {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt {\\ul site}}}.}",
            "see site." },
        // A table of contents is laid out in whole paragraphs, as LibreOffice shows it.
        TextCase { "IndexStartsItsOwnParagraph",
            "{\\rtf1 Intro {\\field{\\*\\fldinst TOC \\\\o}{\\fldrslt one\\tab 1\\par}}after\\par}",
            "Intro \none\t1\nafter" },
        TextCase { "IndexRightAfterAnIndexIsPartedByAnEmptyParagraph",
            "{\\rtf1 {\\field{\\*\\fldinst TOC}{\\fldrslt one\\par}}{\\field{\\*\\fldinst { TOC \\\\f }}"
            "{\\fldrslt two\\par}}after\\par}",
            "one\n\ntwo\nafter" },
        TextCase { "IndexAfterAParagraphEndTakesNoOther",
            "{\\rtf1 {\\field{\\*\\fldinst TOC}{\\fldrslt one\\par}}\\par{\\field{\\*\\fldinst TOC}"
            "{\\fldrslt \\par two\\par}}after\\par}",
            "one\n\n\ntwo\nafter" },
        TextCase { "OtherFieldStaysInItsParagraph",
            "{\\rtf1 a {\\field{\\*\\fldinst TOCX}{\\fldrslt b}}{\\field{\\*\\fldinst PAGE}{\\fldrslt "
            "1}}\\par}",
            "a b1" },
        TextCase { "ListTextAndPnTextSkipped",
            "{\\rtf1 {\\listtext 1.\\tab}a\\par{\\pntext\\'b7\\tab}b\\par}", "a\nb" },
        // Hidden text stands as one object character that takes no room (hiddentext.h).
        TextCase { "HiddenTextIsOneObject", "{\\rtf1 a{\\v hidden}b\\v c\\v0 d}", "a\uFFFCb\uFFFCd" },
        TextCase { "HiddenParagraphJoinsTheNext",
            "{\\rtf1 a\\par\\v hidden\\par\\par\\v0\\par b\\v\\par\\v0 c\\par}", "a\n\uFFFC\nb\nc" },
        TextCase { "BinarySkippedOutsidePicture", "{\\rtf1 a{\\*\\blob\\bin3 }}}}b}", "ab" },
        TextCase { "PageBreakEndsParagraph", "{\\rtf1 a\\page b\\par}", "a\nb" },
        TextCase { "PageAfterParAddsNoParagraph", "{\\rtf1 a\\par\\page b\\par}", "a\nb" },
        TextCase { "TextAfterTheDocumentIgnored", "{\\rtf1 a}trailing {junk}", "a" },
        TextCase { "ControlCharactersDropped", QByteArray("{\\rtf1 a\x01\x00z}", 11), "az" },
        TextCase { "LeadingWhiteSpace", "\r\n  {\\rtf1 a}", "a" }),
    [](const testing::TestParamInfo<TextCase> &info) { return std::string(info.param.name); });

TEST(RtfReader, NotRtfLeavesTheDocumentAsItWas)
{
    for (const QByteArray &data : { QByteArray(), QByteArray("plain text"),
             QByteArray("\x89PNG\r\n\x1a\n", 8), QByteArray("{\\rt"), QByteArray("rtf1 {\\rtf1}") }) {
        QTextDocument document;
        document.setPlainText("keep me");
        const rtf::ReadResult result = rtf::read(data, document);
        EXPECT_FALSE(result.ok) << data.constData();
        EXPECT_EQ(document.toPlainText(), "keep me");
        QTextCursor cursor(&document);
        EXPECT_FALSE(rtf::insert(data, cursor).ok);
        EXPECT_EQ(document.toPlainText(), "keep me");
    }
}

// A copied heading ends without \par; its centring is set inside the document's group.
TEST(RtfReader, LastParagraphWithoutParKeepsItsFormat)
{
    QTextDocument document;
    rtf::read("{\\rtf1\\pard\\qc\\li720 heading}", document);
    EXPECT_EQ(document.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_DOUBLE_EQ(document.begin().blockFormat().leftMargin(), 48);
}

// What the editor cannot show is named, so that the program can tell the user once.
TEST(RtfReader, ReportsThePartsItLeavesOut)
{
    const auto leftOut = [](const QByteArray &data) {
        QTextDocument d;
        return rtf::read(data, d).leftOut.join(u'|').toStdString();
    };
    EXPECT_EQ(
        leftOut("{\\rtf1 {\\*\\generator x;}{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}{\\footnote n}{\\v h}}"),
        "");
    // Headers and footers are kept, one of each kind in each section.
    EXPECT_EQ(leftOut("{\\rtf1{\\headerl H}{\\footerf F}body}"), "");
    EXPECT_EQ(leftOut("{\\rtf1 a{\\*\\annotation note}{\\shp{\\*\\shpinst box}}"
                      "{\\pict\\wmetafile8 0102}{\\header H}\\sect{\\header H2}{\\header H3}}"),
        "headers and footers|comments|drawings|pictures");
    // A picture whose PNG stands beside its metafile loses nothing; a broken one does.
    EXPECT_EQ(leftOut("{\\rtf1 {\\*\\shppict{\\pict\\pngblip 00}}{\\nonshppict{\\pict\\wmetafile8 01}}}"),
        "pictures");
    QTextDocument d;
    QTextCursor cursor(&d);
    EXPECT_EQ(rtf::insert("{\\rtf1 {\\footer F}x}", cursor).leftOut, QStringList { "headers and footers" });
}

TEST(RtfReader, DamagedInputIsReadWithAWarning)
{
    QTextDocument document;
    const rtf::ReadResult truncated = rtf::read("{\\rtf1 Whereas the parties {\\b agree", document);
    EXPECT_TRUE(truncated.ok);
    EXPECT_FALSE(truncated.warning.isEmpty());
    EXPECT_EQ(document.toPlainText(), "Whereas the parties agree");

    const rtf::ReadResult whole = rtf::read("{\\rtf1 fine}", document);
    EXPECT_TRUE(whole.warning.isEmpty());
}

TEST(RtfReader, CharacterFormatting)
{
    QTextDocument d;
    rtf::read("{\\rtf1\\ansi{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}"
              "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}"
              "plain {\\b bold} {\\i italic} {\\ul under\\ulnone none} {\\uldb dbl} {\\strike struck} "
              "{\\f1\\fs36 arial18} {\\cf1 red} {\\highlight2 marked} {\\cb1 shaded} {\\super sup} "
              "{\\sub sub\\nosupersub base} {\\caps caps} {\\b\\i\\plain reset} \\b heavy\\b0 light}",
        d);
    const QTextCharFormat plain = charFormatAt(d, "plain");
    EXPECT_FALSE(plain.hasProperty(QTextFormat::FontFamilies));
    EXPECT_FALSE(plain.hasProperty(QTextFormat::FontPointSize));
    EXPECT_FALSE(plain.fontWeight() == QFont::Bold);
    EXPECT_EQ(charFormatAt(d, "bold").fontWeight(), QFont::Bold);
    EXPECT_TRUE(charFormatAt(d, "italic").fontItalic());
    EXPECT_TRUE(charFormatAt(d, "under").fontUnderline());
    EXPECT_FALSE(charFormatAt(d, "none").fontUnderline());
    EXPECT_TRUE(charFormatAt(d, "dbl").fontUnderline());
    EXPECT_TRUE(charFormatAt(d, "struck").fontStrikeOut());
    const QTextCharFormat arial = charFormatAt(d, "arial18");
    EXPECT_EQ(arial.fontFamilies().toStringList(), QStringList { "Arial" });
    EXPECT_EQ(arial.fontPointSize(), 18);
    EXPECT_EQ(charFormatAt(d, "red").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(charFormatAt(d, "marked").background().color(), QColor(0, 128, 0));
    EXPECT_EQ(charFormatAt(d, "shaded").background().color(), QColor(255, 0, 0));
    EXPECT_EQ(charFormatAt(d, "sup").verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(charFormatAt(d, "sub").verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(charFormatAt(d, "base").verticalAlignment(), QTextCharFormat::AlignNormal);
    EXPECT_EQ(charFormatAt(d, "caps").fontCapitalization(), QFont::AllUppercase);
    const QTextCharFormat reset = charFormatAt(d, "reset");
    EXPECT_FALSE(reset.fontWeight() == QFont::Bold || reset.fontItalic());
    EXPECT_EQ(charFormatAt(d, "heavy").fontWeight(), QFont::Bold);
    EXPECT_FALSE(charFormatAt(d, "light").fontWeight() == QFont::Bold);
}

TEST(RtfReader, FontNamesInTheirCodePageOrUnicode)
{
    QTextDocument d;
    rtf::read(
        "{\\rtf1{\\fonttbl{\\f0\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}{\\f1 {\\uc1\\u23435 ?\\u20307 ?} Two;}"
        "\\f2\\fswiss Bare;}{\\f0 gb}{\\f1 uni}{\\f2 bare}}",
        d);
    EXPECT_EQ(charFormatAt(d, "gb").fontFamilies().toStringList(), QStringList { QString::fromUtf8("宋体") });
    EXPECT_EQ(
        charFormatAt(d, "uni").fontFamilies().toStringList(), QStringList { QString::fromUtf8("宋体 Two") });
    EXPECT_EQ(charFormatAt(d, "bare").fontFamilies().toStringList(), QStringList { "Bare" });
}

// Latin text is in the font the last \f or \af names in a Latin run; after \dbch or \rtlch they
// name the East Asian or right-to-left font, which Latin text does not show (as LibreOffice).
TEST(RtfReader, LatinTextTakesTheFontOfItsLatinRun)
{
    struct Case {
        const char *name = "";
        QByteArray words;
        QString font;
    };
    const Case cases[] = {
        { "FontAlone", "\\f1", "Courier New" },
        { "AssociatedFontAlone", "\\af1", "Courier New" },
        { "AssociatedFontLast", "\\f1\\af2", "Arial" },
        { "LowAnsiAfterHighAnsi", "\\loch\\af1\\hich\\af2\\dbch\\af1", "Arial" },
        { "InnerGroupBackToDefault", "\\loch\\af1\\hich\\af1{\\loch\\af0\\hich\\af0", "Times New Roman" },
        { "DoubleByteFontNotShown", "\\dbch\\f1", "Times New Roman" },
        { "RightToLeftFontNotShown", "\\f2{\\rtlch\\af1", "Arial" },
        { "LeftToRightAgain", "\\rtlch\\af1\\ltrch\\af2", "Arial" },
        { "PlainEndsTheRun", "\\dbch{\\plain\\f1", "Courier New" },
        { "RunEndsWithItsGroup", "{\\dbch}\\f1", "Courier New" },
        // A style's \dbch does not make the text's own \f an East Asian font.
        { "StyleRunStaysInStyle", "\\s1\\f2", "Arial" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument d;
        const QByteArray text
            = "{\\rtf1\\deff0{\\fonttbl{\\f0 Times New Roman;}{\\f1 Courier New;}{\\f2 Arial;}}"
              "{\\stylesheet{\\s1\\loch\\f1\\dbch\\af1 Web;}}"
            + c.words + " word" + QByteArray(c.words.count('{') - c.words.count('}') + 1, '}');
        rtf::read(text, d);
        EXPECT_EQ(charFormatAt(d, "word").fontFamilies().toStringList(), QStringList { c.font });
    }
}

TEST(RtfReader, ColourIndexZeroAndOutOfRangeAreAutomatic)
{
    QTextDocument d;
    rtf::read("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}{\\cf0 auto}{\\cf9 missing}{\\cf1 red}}", d);
    EXPECT_FALSE(charFormatAt(d, "auto").hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_FALSE(charFormatAt(d, "missing").hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(charFormatAt(d, "red").foreground().color(), QColor(255, 0, 0));
}

TEST(RtfReader, ParagraphFormatting)
{
    QTextDocument d;
    rtf::read("{\\rtf1\\pard\\qc centre\\par\\pard\\qr right\\par\\pard\\qj just\\par"
              "\\pard\\li1440\\ri720\\fi-360\\sb240\\sa120 indented\\par"
              "\\pard\\sl360\\slmult1 oneandhalf\\par\\pard\\sl-300\\slmult0 exact\\par"
              "\\pard\\sl300\\slmult0 atleast\\par\\pard left\\par}",
        d);
    EXPECT_EQ(blockWith(d, "centre").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(blockWith(d, "right").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(blockWith(d, "just").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    EXPECT_EQ(blockWith(d, "left").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    const QTextBlockFormat indented = blockWith(d, "indented").blockFormat();
    EXPECT_EQ(indented.leftMargin(), rtf::twipsToUnits(1440));
    EXPECT_EQ(indented.rightMargin(), rtf::twipsToUnits(720));
    EXPECT_EQ(indented.textIndent(), rtf::twipsToUnits(-360));
    EXPECT_EQ(indented.topMargin(), rtf::twipsToUnits(240));
    EXPECT_EQ(indented.bottomMargin(), rtf::twipsToUnits(120));
    const QTextBlockFormat oneAndHalf = blockWith(d, "oneandhalf").blockFormat();
    EXPECT_EQ(oneAndHalf.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    EXPECT_EQ(oneAndHalf.lineHeight(), 150);
    EXPECT_EQ(blockWith(d, "exact").blockFormat().lineHeightType(), QTextBlockFormat::FixedHeight);
    EXPECT_EQ(blockWith(d, "exact").blockFormat().lineHeight(), rtf::twipsToUnits(300));
    EXPECT_EQ(blockWith(d, "atleast").blockFormat().lineHeightType(), QTextBlockFormat::MinimumHeight);
    EXPECT_EQ(blockWith(d, "left").blockFormat().lineHeightType(), QTextBlockFormat::SingleHeight);
}

TEST(RtfReader, ParagraphPropertiesAtTheParApplyToTheWholeParagraph)
{
    QTextDocument d;
    rtf::read("{\\rtf1 first \\qc half\\par second\\par\\pard third}", d);
    EXPECT_EQ(blockWith(d, "first").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(blockWith(d, "second").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(blockWith(d, "third").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

// A group that wrote the paragraph's text and closed before its \par still formats that paragraph
// (as LibreOffice reads HTML mail and generated RTF), but not the next one.
TEST(RtfReader, AGroupThatWroteTheParagraphGivesItsFormat)
{
    struct Case {
        const char *rtf = "";
        const char *needle = "";
        Qt::Alignment alignment = Qt::AlignLeft;
    };
    const Case cases[] = {
        { "{\\rtf1 {\\qc Title}\\par Next\\par}", "Title", Qt::AlignHCenter },
        { "{\\rtf1 {\\qc Title}\\par Next\\par}", "Next", Qt::AlignLeft },
        { "{\\rtf1 {\\qc a}{\\qr b}\\par}", "ab", Qt::AlignRight }, // the last group
        { "{\\rtf1 {{\\qr h}i}\\par}", "hi", Qt::AlignRight }, // the innermost group
        { "{\\rtf1 {\\qr x\\par y}z\\par}", "yz", Qt::AlignRight },
        { "{\\rtf1 {\\pard\\qc T\\par}Body\\par}", "Body", Qt::AlignLeft }, // its paragraph ended inside
        { "{\\rtf1 {\\qc}plain\\par}", "plain", Qt::AlignLeft }, // no text in the group
        { "{\\rtf1 {\\qr c}\\pard d\\par}", "cd", Qt::AlignLeft },
        { "{\\rtf1 a{\\footnote\\pard\\qc n}b\\par}", "a[n]b", Qt::AlignLeft }, // a note's own format
    };
    for (const Case &c : cases) {
        QTextDocument d;
        rtf::read(c.rtf, d);
        const QTextBlock block = blockWith(d, c.needle);
        ASSERT_TRUE(block.isValid()) << c.rtf;
        EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, c.alignment) << c.rtf;
    }
}

// A style's formatting (through its base style) applies where the style is named, and Normal where
// none is; the default font fills in for text without a font of its own.
TEST(RtfReader, DefaultFontAndStyleSheet)
{
    QTextDocument d;
    rtf::read(
        "{\\rtf1\\deff0{\\fonttbl{\\f0 Times New Roman;}{\\f1 Courier New;}{\\f2 Arial;}}"
        "{\\stylesheet{\\f1\\fs20\\sa120 Normal;}{\\s1\\sbasedon0\\snext0\\b\\fs32\\tx2880 heading 1;}"
        "{\\s2\\sbasedon1\\i\\li720 heading 2;}{\\s3\\sbasedon3\\f2 loop;}{\\s4\\qc\\sbasedon0\\sb40 whole;}"
        "{\\*\\cs10\\additive\\ul\\cf1 Emphasis;}}"
        "first\\par\\pard\\plain\\s1 Title\\par\\pard\\plain\\s2 Sub {\\cs10 marked}\\par"
        "\\pard\\plain body\\par\\pard\\plain\\s1\\f2\\fs24\\ql own\\par\\pard\\s3\\plain\\s3 loop\\par"
        "\\pard\\plain\\s99 unknown\\par\\pard\\plain\\s4 complete\\par}",
        d);
    const auto describe = [&](const QString &word) {
        const QTextCharFormat c = charFormatAt(d, word);
        const QTextBlockFormat b = blockWith(d, word).blockFormat();
        return QStringLiteral("%1 %2%3%4%5 %6 li%7 sa%8 tabs%9")
            .arg(c.fontFamilies().toStringList().value(0))
            .arg(c.hasProperty(QTextFormat::FontPointSize) ? QString::number(c.fontPointSize()) : "default")
            .arg(c.fontWeight() >= QFont::Bold ? " bold" : "")
            .arg(c.fontItalic() ? " italic" : "")
            .arg(c.fontUnderline() ? " underline" : "")
            .arg(b.alignment() & Qt::AlignHCenter ? "centre" : "left")
            .arg(rtf::unitsToTwips(b.leftMargin()))
            .arg(rtf::unitsToTwips(b.bottomMargin()))
            .arg(b.tabPositions().size())
            .toStdString();
    };
    // A style's space around the paragraph is not the paragraph's (LibreOffice shows only what
    // the paragraph names itself).
    EXPECT_EQ(describe("first"), "Courier New 10 left li0 sa0 tabs0");
    // A style takes its base's characters, alignment and tabs, but not its indents and spacing.
    EXPECT_EQ(describe("Title"), "Courier New 16 bold left li0 sa0 tabs1");
    EXPECT_EQ(describe("Sub"), "Courier New 16 bold italic left li720 sa0 tabs1");
    EXPECT_EQ(describe("marked"), "Courier New 16 bold italic underline left li720 sa0 tabs1");
    // \plain is the document's defaults (\deff, the document's size), not Normal's.
    EXPECT_EQ(describe("body"), "Times New Roman default left li0 sa0 tabs0");
    EXPECT_EQ(describe("own"), "Arial 12 bold left li0 sa0 tabs1");
    // A paragraph style sets the whole paragraph: what it does not name is the default.
    EXPECT_EQ(describe("loop"), "Arial default left li0 sa0 tabs0");
    EXPECT_EQ(describe("unknown"), "Times New Roman default left li0 sa0 tabs0");
    // Naming its alignment does not cut a style off its base (its size is Normal's).
    EXPECT_EQ(describe("complete"), "Courier New 10 centre li0 sa0 tabs0");
}

// A base named before it is defined is no base; a "heading N" without one gets the built-in
// heading's spacing and keeps with the next paragraph, as LibreOffice lays such files out.
TEST(RtfReader, StyleBasedOnALaterStyle)
{
    QTextDocument d;
    rtf::read("{\\rtf1{\\stylesheet{\\s1\\sb60\\sbasedon0 heading 3;}{\\s2\\qc\\sbasedon0 Early;}"
              "{\\fs20\\qr\\sa200 Normal;}{\\s3\\i\\sbasedon0 Late;}{\\s4\\sbasedon3 heading 2;}}"
              "\\pard\\plain\\s1 Head\\par\\pard\\plain\\s2 Early\\par\\pard\\plain\\s3 Late\\par"
              "\\pard\\plain\\s4 Based\\par}",
        d);
    const auto describe = [&](const QString &word) {
        const QTextCharFormat c = charFormatAt(d, word);
        const QTextBlockFormat b = blockWith(d, word).blockFormat();
        return QStringLiteral("%1%2 %3 sb%4 sa%5%6")
            .arg(c.hasProperty(QTextFormat::FontPointSize) ? QString::number(c.fontPointSize()) : "default")
            .arg(c.fontItalic() ? " italic" : "")
            .arg(b.alignment() & Qt::AlignRight        ? "right"
                    : b.alignment() & Qt::AlignHCenter ? "centre"
                                                       : "left")
            .arg(rtf::unitsToTwips(b.topMargin()))
            .arg(rtf::unitsToTwips(b.bottomMargin()))
            .arg(b.boolProperty(rtf::kKeepWithNextProperty) ? " keepn" : "")
            .toStdString();
    };
    // The space a style names itself is none, also over the built-in heading's.
    EXPECT_EQ(describe("Head"), "14 left sb0 sa120 keepn");
    EXPECT_EQ(describe("Early"), "default centre sb0 sa0");
    EXPECT_EQ(describe("Late"), "10 italic right sb0 sa0");
    EXPECT_EQ(describe("Based"), "10 italic right sb0 sa0");

    // Where that later base names a base of its own, the heading is in the first font at 12 pt,
    // less what it shares with the base, even where its paragraph repeats that.
    QTextDocument plain;
    rtf::read("{\\rtf1\\deff1{\\fonttbl{\\f0 Courier New;}{\\f1 Arial;}{\\f2 Georgia;}}"
              "{\\stylesheet{\\s1\\b\\f1\\sbasedon0 heading 1;}{\\s2\\f2\\sbasedon0 heading 2;}"
              "{\\f1\\sbasedon222 Normal;}}\\pard\\plain\\s1\\f1 Shared\\par\\pard\\plain\\s2 Own\\par}",
        plain);
    for (const auto &[word, family] : { std::pair { "Shared", "Courier New" }, { "Own", "Georgia" } }) {
        const QTextCharFormat c = charFormatAt(plain, QString::fromLatin1(word));
        EXPECT_EQ(c.fontFamilies().toStringList().value(0), QString::fromLatin1(family)) << word;
        EXPECT_EQ(c.fontPointSize(), 12) << word;
    }
}

// Stops are kept from where the first line starts (Qt's measure), kinds and leaders included.
TEST(RtfReader, TabStopsWithKindsAndLeaders)
{
    QTextDocument d;
    rtf::read("{\\rtf1\\deftab360 \\pard\\tx2880\\tqr\\tldot\\tx8640 Name\\tab Page\\par"
              "\\pard\\li720\\tqc\\tx4320\\tqdec\\tlul\\tx6480\\tb5000\\tx7200 moved\\par"
              "\\pard\\li720\\fi-720 1.\\tab hanging\\par"
              "\\pard\\tx600\\tx300\\tx600\\tlhyph\\tx900\\tleq\\tx1200\\tlth\\tx1500 unsorted\\par"
              "\\pard plain\\par}",
        d);
    using rtf::TabLeader;
    using rtf::TabStop;
    const auto units = [](int twips) { return rtf::twipsToUnits(twips); };
    EXPECT_EQ(rtf::defaultTabTwips(d), 360);
    EXPECT_EQ(rtf::tabStops(blockWith(d, "Name").blockFormat()),
        (QList<TabStop> { { units(2880), QTextOption::LeftTab, TabLeader::None },
            { units(8640), QTextOption::RightTab, TabLeader::Dots } }));
    // \tb is a bar, not a stop; its kind words do not carry over to the next stop.
    EXPECT_EQ(rtf::tabStops(blockWith(d, "moved").blockFormat()),
        (QList<TabStop> { { units(3600), QTextOption::CenterTab, TabLeader::None },
            { units(5760), QTextOption::DelimiterTab, TabLeader::Underline },
            { units(6480), QTextOption::LeftTab, TabLeader::None } }));
    EXPECT_EQ(blockWith(d, "moved").blockFormat().tabPositions().at(1).delimiter, QChar(u'.'));
    // The hanging indent is a stop of its own, where the later lines start.
    EXPECT_EQ(rtf::tabStops(blockWith(d, "hanging").blockFormat()),
        (QList<TabStop> { { units(720), QTextOption::LeftTab, TabLeader::None } }));
    EXPECT_EQ(rtf::tabStops(blockWith(d, "unsorted").blockFormat()),
        (QList<TabStop> { { units(300), QTextOption::LeftTab, TabLeader::None },
            { units(600), QTextOption::LeftTab, TabLeader::None },
            { units(900), QTextOption::LeftTab, TabLeader::Hyphens },
            { units(1200), QTextOption::LeftTab, TabLeader::Equals },
            { units(1500), QTextOption::LeftTab, TabLeader::ThickLine } }));
    EXPECT_TRUE(blockWith(d, "plain").blockFormat().tabPositions().isEmpty());

    QTextDocument noDeftab;
    rtf::read("{\\rtf1 x}", noDeftab);
    EXPECT_EQ(rtf::defaultTabTwips(noDeftab), rtf::kDefaultTabTwips);
}

// A tab in a signature line reaches the stop the file names, on screen as in Word.
TEST(RtfReader, TabbedTextLandsOnItsStops)
{
    QTextDocument d;
    d.setDocumentMargin(0);
    rtf::read("{\\rtf1 \\pard\\li720\\tx4320\\tqr\\tx8640 Affiant\\tab Notary\\tab End\\par"
              "\\pard a\\tab b\\par}",
        d);
    d.setTextWidth(rtf::twipsToUnits(10000));
    d.size(); // lays the document out
    const auto xOf = [&](const QString &word) {
        const QTextCursor found = d.find(word);
        const int at = found.selectionStart() - found.block().position();
        return rtf::unitsToTwips(found.block().layout()->lineForTextPosition(at).cursorToX(at));
    };
    EXPECT_NEAR(xOf("Notary"), 4320, 15);
    const int endWidth = rtf::unitsToTwips(QFontMetricsF(d.defaultFont()).horizontalAdvance("End"));
    EXPECT_NEAR(xOf("End"), 8640 - endWidth, 30);
    EXPECT_NEAR(xOf("b"), 720, 15);
}

TEST(RtfReader, PageBreakStartsTheNextParagraphOnANewPage)
{
    QTextDocument d;
    rtf::read("{\\rtf1 one\\page two\\par\\page three\\par four\\par}", d);
    EXPECT_EQ(d.toPlainText(), "one\ntwo\nthree\nfour");
    EXPECT_FALSE(blockWith(d, "one").blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_TRUE(blockWith(d, "two").blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_TRUE(blockWith(d, "three").blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_FALSE(blockWith(d, "four").blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
}

// A new section starts a new page, as Word and LibreOffice lay it out, unless it runs on (\sbknone).
TEST(RtfReader, SectionBreakStartsANewPageUnlessTheSectionRunsOn)
{
    QTextDocument d;
    rtf::read("{\\rtf1\\sectd\\sbknone zero\\par one\\sect\\sectd two\\sect\\sectd\\sbknone three\\par"
              "\\page\\sect\\sectd\\sbknone four\\par}",
        d);
    EXPECT_EQ(d.toPlainText(), "zero\none\ntwo\nthree\nfour");
    const auto breaksBefore = [&](const char *text) {
        return bool(blockWith(d, text).blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    };
    EXPECT_FALSE(breaksBefore("one"));
    EXPECT_TRUE(breaksBefore("two"));
    EXPECT_FALSE(breaksBefore("three"));
    // \sbknone takes back the section's break only, not a page break before it.
    EXPECT_TRUE(breaksBefore("four"));
}

TEST(RtfReader, WordListsFromTheListTable)
{
    QTextDocument d;
    rtf::read("{\\rtf1{\\*\\listtable{\\list\\listtemplateid9{\\listlevel\\levelnfc23{\\leveltext "
              "\\'01\\u-3913 ?;}}"
              "{\\listlevel\\levelnfc4{\\leveltext \\'02\\'01.;}}\\listid5}"
              "{\\list{\\listlevel\\levelnfc0{\\leveltext \\'02\\'00.;}}\\listid6}}"
              "{\\*\\listoverridetable{\\listoverride\\listid5\\listoverridecount0\\ls1}"
              "{\\listoverride\\listid6\\listoverridecount0\\ls2}}"
              "\\pard\\ls1\\li720\\fi-360{\\listtext\\'b7\\tab}bullet one\\par"
              "\\pard\\ls1\\ilvl1\\li1440\\fi-360{\\listtext a.\\tab}sub item\\par"
              "\\pard\\ls1\\li720\\fi-360{\\listtext\\'b7\\tab}bullet two\\par"
              "\\pard plain\\par"
              "\\pard\\ls2{\\listtext 1.\\tab}first\\par\\pard\\ls2{\\listtext 2.\\tab}second\\par}",
        d);
    EXPECT_EQ(d.toPlainText(), "bullet one\nsub item\nbullet two\nplain\nfirst\nsecond");
    QTextList *bullets = blockWith(d, "bullet one").textList();
    ASSERT_TRUE(bullets);
    EXPECT_EQ(bullets->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(bullets->format().indent(), 1);
    EXPECT_EQ(blockWith(d, "bullet two").textList(), bullets);
    QTextList *sub = blockWith(d, "sub item").textList();
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->format().style(), QTextListFormat::ListLowerAlpha);
    EXPECT_EQ(sub->format().indent(), 2);
    EXPECT_FALSE(blockWith(d, "plain").textList());
    QTextList *numbers = blockWith(d, "first").textList();
    ASSERT_TRUE(numbers);
    EXPECT_EQ(numbers->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(blockWith(d, "second").textList(), numbers);
    EXPECT_EQ(numbers->itemNumber(blockWith(d, "second")), 1);
}

// Text loose in the list tables (indenting spaces) starts the body's first paragraph in LibreOffice,
// in that paragraph's font; read so, the paragraph keeps its place; the lists are read as ever.
TEST(RtfReader, LooseTextInTheListTablesStartsTheBody)
{
    QTextDocument d;
    rtf::read(
        "{\\rtf1{\\fonttbl{\\f0 Times;}{\\f2 Arial;}}{\\*\\listtable\n  {\\list\\listtemplateid1\n    "
        "{\\listlevel\\levelnfc23{\\leveltext \\'01\\u9679 ;}{\\levelnumbers;}\\fi-360\\li720}\\listid1}\n}"
        "{\\*\\listoverridetable\n  {\\listoverride\\listid1\\listoverridecount0\\ls1}\n}"
        "\\pard{\\f2\\fs22 Paragraph}\\par\\pard\\ls1\\li720\\fi-360{\\listtext \\u9679 \\tab}Bullet\\par}",
        d);
    EXPECT_EQ(d.toPlainText(), QString(8, u' ') + "Paragraph\nBullet");
    EXPECT_EQ(QTextCursor(d.begin()).block().begin().fragment().charFormat().fontPointSize(), 11);
    EXPECT_TRUE(blockWith(d, "Bullet").textList());

    // Nothing loose, nothing added.
    QTextDocument plain;
    rtf::read("{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc23{\\leveltext \\'01\\u9679 ;}}\\listid1}}"
              "\\pard Paragraph\\par}",
        plain);
    EXPECT_EQ(plain.toPlainText(), "Paragraph");
}

TEST(RtfReader, WordPadBulletsAndNumbers)
{
    QTextDocument d;
    rtf::read("{\\rtf1{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}"
              "\\fi-360\\li720 one\\par{\\pntext\\f1\\'b7\\tab}two\\par\\pard plain\\par"
              "{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1\\pndec{\\pntxta.}}"
              "\\fi-360\\li720 n1\\par{\\pntext 2.\\tab}n2\\par"
              "\\pard{\\*\\pn\\pnlvlcont\\ilvl0\\ls0\\pndec}continued\\par}",
        d);
    EXPECT_EQ(d.toPlainText(), "one\ntwo\nplain\nn1\nn2\ncontinued");
    QTextList *bullets = blockWith(d, "one").textList();
    ASSERT_TRUE(bullets);
    EXPECT_EQ(bullets->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(blockWith(d, "two").textList(), bullets);
    EXPECT_FALSE(blockWith(d, "plain").textList());
    QTextList *numbers = blockWith(d, "n1").textList();
    ASSERT_TRUE(numbers);
    EXPECT_EQ(numbers->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(blockWith(d, "n2").textList(), numbers);
    EXPECT_FALSE(blockWith(d, "continued").textList()) << "a continuation has no number";
}

TEST(RtfReader, SymbolFieldShowsItsCharacterInTheFontItNames)
{
    QTextDocument d;
    rtf::read("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f5\\fnil Wingdings;}}\\f0\\fs20 smile "
              "{\\field{\\*\\fldinst SYMBOL 74 \\\\f \"wingdings\" \\\\s 14}{\\fldrslt\\f5 }} after}",
        d);
    EXPECT_EQ(d.toPlainText(), "smile J after");
    const QTextCharFormat symbol = charFormatAt(d, "J");
    EXPECT_EQ(symbol.fontFamilies().toStringList(), QStringList { "Wingdings" });
    EXPECT_EQ(symbol.fontPointSize(), 14);
    const QTextCharFormat after = charFormatAt(d, "after");
    EXPECT_EQ(after.fontFamilies().toStringList(), QStringList { "Arial" });
    EXPECT_EQ(after.fontPointSize(), 10);
}

TEST(RtfReader, PageSettingsKeptOnTheDocument)
{
    QTextDocument d;
    rtf::read("{\\rtf1\\paperw12240\\paperh18720\\margl1620\\margr1440\\margt1440\\margb1080 x}", d);
    EXPECT_EQ(rtf::pageSettings(d), (rtf::PageSettings { 12240, 18720, 1620, 1440, 1440, 1080 }));
    rtf::read(
        "{\\rtf1\\sectd\\pgwsxn8395\\pghsxn11908\\marglsxn669\\margrsxn700\\margtsxn448\\margbsxn500 x}", d);
    EXPECT_EQ(rtf::pageSettings(d), (rtf::PageSettings { 8395, 11908, 669, 700, 448, 500 }));
    // Values left out are RTF's defaults, not zero: a file with side margins only keeps its top one.
    rtf::read("{\\rtf1\\margl1440\\margr1440 x}", d);
    EXPECT_EQ(rtf::pageSettings(d), (rtf::PageSettings { 12240, 15840, 1440, 1440, 1440, 1440 }));
    rtf::read("{\\rtf1\\paperw11900\\margt0 x}", d);
    EXPECT_EQ(rtf::pageSettings(d), (rtf::PageSettings { 11900, 15840, 1800, 1800, 0, 1440 }));
    rtf::read("{\\rtf1 none}", d);
    EXPECT_TRUE(rtf::pageSettings(d).isEmpty());
}

TEST(RtfReader, PngPictureShownOthersSkipped)
{
    QImage dot(2, 2, QImage::Format_RGB32);
    dot.fill(Qt::red);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    dot.save(&buffer, "PNG");
    const QByteArray png = buffer.data().toHex();
    QTextDocument d;
    rtf::read("{\\rtf1 a{\\*\\shppict{\\pict\\pngblip\\picw1\\pich1\\picwgoal1500\\pichgoal750 " + png
            + "}}{\\nonshppict{\\pict\\wmetafile8 0102}}b{\\pict\\emfblip 0102}c{\\pict\\pngblip 00}d}",
        d);
    EXPECT_EQ(d.toPlainText(), QString("a") + QChar::ObjectReplacementCharacter + "bcd");
    QTextCursor cursor(&d);
    cursor.setPosition(2);
    const QTextImageFormat image = cursor.charFormat().toImageFormat();
    ASSERT_TRUE(image.isValid());
    EXPECT_EQ(image.width(), 100);
    EXPECT_EQ(image.height(), 50);
    EXPECT_FALSE(d.resource(QTextDocument::ImageResource, QUrl(image.name())).isNull());
}

TEST(RtfReader, ReadClearsUndoAndReplacesContent)
{
    QTextDocument d;
    d.setPlainText("old text");
    QTextCursor(&d).insertText("typed ");
    ASSERT_TRUE(d.isUndoAvailable());
    rtf::read("{\\rtf1 new}", d);
    EXPECT_EQ(d.toPlainText(), "new");
    EXPECT_FALSE(d.isUndoAvailable());
    EXPECT_FALSE(d.isModified());
    EXPECT_TRUE(d.isUndoRedoEnabled());
}

TEST(RtfReader, InsertReplacesTheSelectionAsOneUndoStep)
{
    QTextDocument d;
    d.setPlainText("Before XX after");
    QTextCursor cursor(&d);
    cursor.setPosition(7);
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    const rtf::ReadResult result = rtf::insert("{\\rtf1 {\\b one}\\par two}", cursor);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(d.toPlainText(), "Before one\ntwo after");
    EXPECT_EQ(charFormatAt(d, "one").fontWeight(), QFont::Bold);
    d.undo();
    EXPECT_EQ(d.toPlainText(), "Before XX after");
}

TEST(RtfReader, InsertedParagraphEndBreaksTheLine)
{
    struct Case {
        QByteArray rtf;
        QString text;
    };
    for (const Case &c :
        { Case { "{\\rtf1 one\\par}", "Before one\nafter" }, Case { "{\\rtf1 one}", "Before oneafter" },
            Case { "{\\rtf1 one\\par\\par}", "Before one\n\nafter" } }) {
        QTextDocument d;
        d.setPlainText("Before after");
        QTextCursor cursor(&d);
        cursor.setPosition(7);
        rtf::insert(c.rtf, cursor);
        EXPECT_EQ(d.toPlainText(), c.text) << c.rtf.constData();
    }
}

TEST(RtfReader, InsertKeepsTheParagraphFormatOfAFilledLine)
{
    QTextDocument d;
    QTextCursor cursor(&d);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centred);
    cursor.insertText("Title ");
    rtf::insert("{\\rtf1\\qr word}", cursor);
    EXPECT_EQ(d.toPlainText(), "Title word");
    EXPECT_EQ(d.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

} // namespace

// Word leaves out the space between paragraphs of one style that ask for it (its list paragraphs
// do by default); LibreOffice does the same, so the space must go from the paragraphs we keep.
TEST(RtfReader, NoSpaceBetweenParagraphsOfOneStyleThatAskForIt)
{
    QTextDocument d;
    rtf::read("{\\rtf1{\\stylesheet{\\s0 Normal;}{\\s15\\sb100\\sa200\\contextualspace List Paragraph;}}"
              "\\pard before\\par"
              "\\pard\\s15\\sb100\\sa200\\contextualspace one\\par"
              "\\pard\\s15\\sb100\\sa200\\contextualspace two\\par"
              "\\pard\\sb100\\sa200 body\\par"
              "\\pard\\sb100\\sa200 body again\\par}",
        d);
    struct Case {
        const char *paragraph = "";
        qreal top = 0;
        qreal bottom = 0;
    };
    // 100 and 200 twips in the editor's units.
    const qreal sb = 100 / 15.0;
    const qreal sa = 200 / 15.0;
    for (const Case &c : { Case { "one", sb, 0 }, Case { "two", 0, sa }, Case { "body", sb, sa },
             Case { "body again", sb, sa } }) {
        SCOPED_TRACE(c.paragraph);
        const QTextBlockFormat format = blockWith(d, c.paragraph).blockFormat();
        EXPECT_DOUBLE_EQ(format.topMargin(), c.top);
        EXPECT_DOUBLE_EQ(format.bottomMargin(), c.bottom);
    }
}
