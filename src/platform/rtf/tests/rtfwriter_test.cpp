#include "pagesettings.h"
#include "rtfreader.h"
#include "rtfunits.h"
#include "rtfwriter.h"
#include "tabstops.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextImageFormat>
#include <QTextList>

#include <gtest/gtest.h>

namespace {

QByteArray writePlain(const QString &text)
{
    QTextDocument document;
    document.setPlainText(text);
    return rtf::write(document);
}

struct EscapeCase {
    const char *name;
    QString text;
    QByteArray expected;
};

TEST(RtfWriter, EscapesTextToSevenBitRtf)
{
    const EscapeCase cases[] = {
        { "braces and backslash", "a{b}c\\d", "a\\{b\\}c\\\\d" },
        { "Latin-1 with code-page fallback", QString::fromUtf8("Ñ ñ"), "\\u209\\'d1 \\u241\\'f1" },
        { "cp1252 punctuation fallback", QString::fromUtf8("— ‘ ’ “ ”"),
            "\\u8212\\'97 \\u8216\\'91 \\u8217\\'92 \\u8220\\'93 \\u8221\\'94" },
        { "peso sign has no code-page byte", QString::fromUtf8("₱5"), "\\u8369?5" },
        { "CJK", QString::fromUtf8("中文"), "\\u20013?\\u25991?" },
        { "units past 32767 are negative", QString::fromUtf8("한"), "\\u-10916?" },
        { "surrogate pair as two units", QString::fromUtf8("😀"), "\\u-10179?\\u-8704?" },
        { "tab", "a\tb", "a\\tab b" },
        { "line separator", QString("a") + QChar(0x2028) + "b", "a\\line b" },
        { "no-break space", QString("a") + QChar(0x00A0) + "b", "a\\~b" },
        { "control word followed by a space", "a\t b", "a\\tab  b" },
        { "soft hyphen as a character, not as an optional hyphen",
            QString("Philip") + QChar(0x00AD) + "pines", "Philip\\u173\\'adpines" },
        { "DEL", QString("a") + QChar(0x7F) + "b", "a\\u127?b" },
    };
    for (const auto &c : cases) {
        const QByteArray rtf = writePlain(c.text);
        EXPECT_TRUE(rtf.contains(c.expected)) << c.name << "\n" << rtf.constData();
    }
}

// Characters a form can hold that have no plain spelling in RTF come back where they stood.
TEST(RtfWriter, OddCharactersComeBackWhereTheyStood)
{
    const QString text = QString("soft") + QChar(0x00AD) + "hyphen, del" + QChar(0x7F) + ", lone "
        + QChar(0xD800) + " and " + QChar(0xDC00) + " halves, a pair " + QString::fromUtf8("😀") + " end";
    QTextDocument back;
    ASSERT_TRUE(rtf::read(writePlain(text), back).ok);
    EXPECT_EQ(back.toPlainText(), text);
}

TEST(RtfWriter, WritesCompleteDeterministicAsciiDocument)
{
    QTextDocument document;
    document.setDefaultFont(QFont("Times New Roman", 12));
    QTextCursor cursor(&document);
    QTextCharFormat colored;
    colored.setForeground(QColor(200, 10, 20));
    colored.setFontFamilies({ "Arial" });
    const QString word = QString::fromUtf8("Señor ₱ 中 ");
    for (int i = 0; i < 300; ++i)
        cursor.insertText(word, i % 2 ? colored : QTextCharFormat());

    const QByteArray rtf = rtf::write(document);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
    EXPECT_TRUE(rtf.endsWith("}"));
    EXPECT_TRUE(
        rtf.contains("{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}{\\f1\\fnil\\fcharset0 Arial;}}"));
    EXPECT_TRUE(rtf.contains("{\\colortbl;\\red200\\green10\\blue20;}"));
    EXPECT_EQ(rtf, rtf::write(document));
    int depth = 0;
    for (const char c : rtf) {
        ASSERT_LT(uchar(c), 0x80);
        // Every brace here is structural: the text has none.
        depth += c == '{' ? 1 : c == '}' ? -1 : 0;
        ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
    for (const QByteArray &line : rtf.split('\n'))
        EXPECT_LE(line.size(), 300);
}

TEST(RtfWriter, FontAndSizeFallBackToTheDocumentDefault)
{
    QTextDocument document;
    document.setDefaultFont(QFont("Courier New", 11));
    QTextCursor cursor(&document);
    cursor.insertText("plain ");
    QTextCharFormat sized;
    sized.setFontPointSize(20);
    cursor.insertText("big", sized);

    const QByteArray rtf = rtf::write(document);
    EXPECT_TRUE(rtf.contains("{\\f0\\fnil\\fcharset0 Courier New;}"));
    EXPECT_TRUE(rtf.contains("{\\f0\\fs22 plain }")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("{\\f0\\fs40 big}")) << rtf.constData();
}

TEST(RtfWriter, PageSettingsOnlyWhenTheDocumentHasThem)
{
    QTextDocument document;
    document.setPlainText("x");
    EXPECT_FALSE(rtf::write(document).contains("\\paperw"));
    rtf::setPageSettings(document, { 12240, 18720, 1440, 1080, 1440, 720 });
    EXPECT_TRUE(rtf::write(document).contains(
        "\\paperw12240\\paperh18720\\margl1440\\margr1080\\margt1440\\margb720"));
}

TEST(RtfWriter, EveryParagraphEndsWithPar)
{
    // Readers drop the empty paragraph after the final \par, so a trailing empty one needs its own.
    const auto paragraphEnds = [](const QByteArray &rtf) { return rtf.count("\\par") - rtf.count("\\pard"); };
    EXPECT_EQ(paragraphEnds(writePlain("a\n\nb\n")), 4);
    EXPECT_EQ(paragraphEnds(writePlain("")), 1);
}

TEST(RtfWriter, PageBreakFollowsTheParBeforeTheBlock)
{
    // \page right after a \par breaks the page without a paragraph of its own, also after an
    // empty paragraph.
    QTextDocument document;
    document.setPlainText("one\n\ntwo");
    QTextBlockFormat format;
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(document.lastBlock()).setBlockFormat(format);
    const QByteArray rtf = rtf::write(document);
    EXPECT_TRUE(rtf.contains("\\par \r\n\\page \r\n\\pard")) << rtf.constData();
    EXPECT_EQ(rtf.count("\\page"), 1);
    EXPECT_EQ(rtf.count("\\par"), 3 + rtf.count("\\pard"));
}

TEST(RtfWriter, SettingsThatMoveTextInOtherWordProcessorsAreKept)
{
    // LibreOffice starts the page after a \page lower in a first section that runs on (a later
    // section keeps its own words), and narrows runs of spaces where widths are not balanced.
    struct Case {
        const char *rtf = "";
        const char *word = "";
        bool kept = false;
    };
    const Case cases[] = {
        { "{\\rtf1\\sectd\\sbknone one\\par\\page two\\par}", "\\sbknone", true },
        { "{\\rtf1\\sectd\\sbkcol one\\par two\\par}", "\\sbknone", true },
        { "{\\rtf1\\sectd one\\par\\page two\\par}", "\\sbknone", false },
        { "{\\rtf1 one\\sect\\sectd\\sbknone two\\par}", "\\sbknone", true },
        { "{\\rtf1\\dntblnsbdb\\dntblnsbdb one  two\\par}", "\\dntblnsbdb", true },
        { "{\\rtf1 one  two\\par}", "\\dntblnsbdb", false },
    };
    for (const Case &c : cases) {
        QTextDocument document;
        rtf::read(c.rtf, document);
        const QByteArray written = rtf::write(document);
        EXPECT_EQ(written.count(c.word), c.kept ? 1 : 0) << c.rtf << "\n" << written.constData();
        QTextDocument back;
        rtf::read(written, back);
        EXPECT_EQ(rtf::write(back), written) << c.rtf;
    }
}

TEST(RtfWriter, AHeadingKeptWithTheTextAfterItStaysSo)
{
    QTextDocument document;
    rtf::read("{\\rtf1\\pard\\keepn\\keep Heading\\par\\pard\\keep0 body\\par}", document);
    EXPECT_TRUE(document.begin().blockFormat().nonBreakableLines());
    EXPECT_FALSE(document.lastBlock().blockFormat().nonBreakableLines());
    const QByteArray written = rtf::write(document);
    EXPECT_TRUE(written.contains("\\pard\\keep\\keepn")) << written.constData();
    EXPECT_EQ(written.count("\\keep"), 2) << written.constData();
}

TEST(RtfWriter, CharacterEffectsTheEditorDoesNotDrawAreSavedAsRead)
{
    // Other word processors lay these out wider or higher (a raised run is set at full size), and
    // kern letters where the file leaves kerning to them.
    QTextDocument document;
    rtf::read("{\\rtf1\\fs20 a{\\striked1 b}{\\shad\\outl c\\shad0 d}{\\embo e}{\\impr f}{\\up4\\super g}"
              "{\\dn6 h}{\\striked1\\striked0 i}{\\kerning0 j}{\\kerning28 k\\plain l}\\par}",
        document);
    const QByteArray written = rtf::write(document);
    for (const char *run : { "\\striked1 b}", "\\shad\\outl c}", "\\outl d}", "\\embo e}", "\\impr f}",
             "\\super\\up4 g}", "\\dn6 h}", "\\fs20 i}", "\\kerning0 j}", "\\kerning28 k}" }) {
        EXPECT_TRUE(written.contains(run)) << run << "\n" << written.constData();
    }
    EXPECT_EQ(written.count("\\kerning"), 2) << "\\plain leaves kerning to the reader again";
    QTextCursor cursor(&document);
    cursor.setPosition(document.toPlainText().indexOf('h') + 1);
    EXPECT_DOUBLE_EQ(cursor.charFormat().baselineOffset(), -30.0) << "six half-points of a 10 pt font";
    QTextDocument back;
    rtf::read(written, back);
    EXPECT_EQ(rtf::write(back), written);
}

TEST(RtfWriter, WritesTheParagraphsTabStopsWithTheirKinds)
{
    QTextDocument document;
    document.setPlainText("Name:\tJuan\t1.50");
    QTextBlockFormat format;
    format.setTabPositions({ { 84, QTextOption::LeftTab }, { 312, QTextOption::CenterTab },
        { 400, QTextOption::DelimiterTab, QChar('.') }, { 624, QTextOption::RightTab } });
    QTextCursor(document.firstBlock()).setBlockFormat(format);
    const QByteArray rtf = rtf::write(document);
    EXPECT_TRUE(rtf.contains("\\tx1260\\tqc\\tx4680\\tqdec\\tx6000\\tqr\\tx9360")) << rtf.constData();
    EXPECT_FALSE(writePlain("a\tb").contains("\\tx"));
}

TEST(RtfWriter, KeepsPicturesAsPng)
{
    QTextDocument document;
    QImage seal(4, 3, QImage::Format_RGB32);
    seal.fill(Qt::red);
    document.addResource(QTextDocument::ImageResource, QUrl("seal"), seal);
    QTextImageFormat image;
    image.setName("seal");
    image.setWidth(48);
    image.setHeight(36);
    QTextCursor cursor(&document);
    cursor.insertText("Seal: ");
    cursor.insertImage(image);
    image.setName("missing");
    cursor.insertImage(image);

    const QByteArray rtf = rtf::write(document);
    EXPECT_EQ(rtf.count("{\\pict"), 1);
    EXPECT_TRUE(rtf.contains("{\\pict\\pngblip\\picw4\\pich3\\picwgoal720\\pichgoal540 \r\n89504e47"))
        << rtf.constData();
}

TEST(RtfWriter, FragmentFromMidParagraphToMidParagraph)
{
    QTextDocument document;
    document.setPlainText("first paragraph\nsecond one\nthird paragraph");
    QTextCursor cursor(&document);
    cursor.setPosition(6);
    cursor.setPosition(document.toPlainText().indexOf("third") + 5, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(bold);

    QFont defaultFont("Liberation Serif", 13);
    const QByteArray rtf = rtf::writeFragment(cursor.selection(), defaultFont);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("Liberation Serif;"));
    EXPECT_TRUE(rtf.contains("{\\f0\\fs26\\b paragraph}\\par")) << rtf.constData();
    // The selection ends inside "third paragraph": no mark after it, or a paste would break the line.
    EXPECT_TRUE(rtf.contains("{\\f0\\fs26\\b third}}")) << rtf.constData();
    EXPECT_FALSE(rtf.contains("first"));
    EXPECT_EQ(rtf.count("\\par"), 2 + rtf.count("\\pard"));
}

// Copying from the start of a centred heading: pasted back, the heading is still centred and in
// its own font, whether the copy starts at its first character or in its middle.
TEST(RtfWriter, SelectionKeepsItsFirstParagraphFormat)
{
    QTextDocument document;
    document.setDefaultFont(QFont("Liberation Serif", 12));
    QTextCursor cursor(&document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setLeftMargin(24);
    QTextCharFormat heading;
    heading.setFontFamilies(QStringList { "Arial" });
    heading.setFontPointSize(16);
    heading.setFontWeight(QFont::Bold);
    cursor.setBlockFormat(centred);
    cursor.setBlockCharFormat(heading);
    cursor.insertText("DEED OF SALE", heading);
    cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    cursor.insertText("Know all men by these presents");

    for (const int start : { 0, 5 }) {
        SCOPED_TRACE(start);
        QTextCursor selection(&document);
        selection.setPosition(start);
        selection.setPosition(document.toPlainText().indexOf("men"), QTextCursor::KeepAnchor);
        const QByteArray rtf = rtf::writeSelection(selection);
        QTextDocument pasted;
        ASSERT_TRUE(rtf::read(rtf, pasted).ok);
        const QTextBlock first = pasted.begin();
        EXPECT_EQ(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter)
            << rtf.constData();
        EXPECT_DOUBLE_EQ(first.blockFormat().leftMargin(), 24);
        EXPECT_EQ(first.next().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        // The paragraph's mark is in the heading's font, not in some default of the copy.
        EXPECT_TRUE(rtf.contains("\\pard\\qc\\li360\\f1\\fs32{")) << rtf.constData();
    }
}

// Kind and leader come before the \\tx they belong to; stops count from the margin.
TEST(RtfWriter, TabStopsAndDefaultTab)
{
    QTextDocument document;
    rtf::setDefaultTabTwips(document);
    QTextBlockFormat format;
    format.setLeftMargin(rtf::twipsToUnits(720));
    rtf::setTabStops(format,
        { { rtf::twipsToUnits(2160), QTextOption::LeftTab, rtf::TabLeader::None },
            { rtf::twipsToUnits(7920), QTextOption::RightTab, rtf::TabLeader::Dots } });
    QTextCursor(&document).setBlockFormat(format);
    const QByteArray rtf = rtf::write(document);
    EXPECT_TRUE(rtf.contains("\\deftab720")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("\\li720\\tx2880\\tldot\\tqr\\tx8640")) << rtf.constData();
}

} // namespace

// A nested list goes out as a level of the list it stands under: written as lists of their own,
// Word and LibreOffice would number the sub-items on (a. b. c.) instead of anew under each item.
TEST(RtfWriter, NestedListIsALevelOfTheListAbove)
{
    QTextDocument document;
    rtf::read("{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc0{\\leveltext \\'02\\'00.;}}"
              "{\\listlevel\\levelnfc4{\\leveltext \\'02\\'01.;}}\\listid5}"
              "{\\list{\\listlevel\\levelnfc0{\\leveltext \\'02\\'00.;}}\\listid6}}"
              "{\\*\\listoverridetable{\\listoverride\\listid5\\ls1}{\\listoverride\\listid6\\ls2}}"
              "\\pard\\ls1 one\\par\\pard\\ls1\\ilvl1 sub\\par\\pard\\ls1 two\\par\\pard\\ls1\\ilvl1 sub\\par"
              "\\pard plain\\par\\pard\\ls2 other\\par}",
        document);
    const QByteArray written = rtf::write(document);
    const QString text = QString::fromLatin1(written);
    const auto marks = [&](const QString &paragraph) {
        return QRegularExpression(QStringLiteral("(\\\\ls\\d+\\\\ilvl\\d)[^\\n]*") + paragraph)
            .match(text)
            .captured(1);
    };
    EXPECT_EQ(marks("one"), "\\ls1\\ilvl0") << written.constData();
    EXPECT_EQ(marks("sub"), "\\ls1\\ilvl1");
    EXPECT_EQ(marks("other"), "\\ls2\\ilvl0");
    EXPECT_EQ(text.count("\\listoverride\\"), 2);
    // Level 2 of list 1 counts in letters; its own level gives the format.
    EXPECT_TRUE(written.contains("{\\listlevel\\levelnfc4\\levelnfcn4")) << written.constData();

    QTextDocument second;
    rtf::read(written, second);
    EXPECT_EQ(rtf::write(second), written);
}
