#include "documentswitches.h"
#include "hiddentext.h"
#include "keptproperties.h"
#include "pagetexts.h"
#include "rtfreader.h"
#include "rtfwriter.h"

#include <QAbstractTextDocumentLayout>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>

#include <gtest/gtest.h>

// What word processors lay a document out by, though the editor shows it otherwise or not at all,
// goes back out with a save as it came in: otherwise words move on the page when the saved file
// is opened again.
namespace {

QByteArray rewrite(const QByteArray &rtf)
{
    QTextDocument document;
    rtf::read(rtf, document);
    return rtf::write(document);
}

// A second save writes what the first wrote.
void expectStable(const QByteArray &written)
{
    EXPECT_EQ(rewrite(written), written) << written.constData();
}

TEST(RtfKeptLayout, DocumentSwitchesAndEachParagraphsWidowControlAreWrittenBack)
{
    const QByteArray written = rewrite("{\\rtf1\\ansi\\widowctrl\\htmautsp\\hyphhotz360\\nolnhtadjtbl"
                                       "\\hyphhotz425 \\pard\\widctlpar One\\par"
                                       "\\pard\\nowidctlpar Two\\par\\pard Three\\par}");
    for (const char *word : { "\\widowctrl", "\\htmautsp", "\\nolnhtadjtbl", "\\hyphhotz425" })
        EXPECT_EQ(written.count(word), 1) << word << "\n" << written.constData();
    EXPECT_FALSE(written.contains("\\hyphhotz360")) << "a switch named twice counts as named last";
    const qsizetype one = written.indexOf("One"), two = written.indexOf("Two");
    const qsizetype three = written.indexOf("Three");
    EXPECT_EQ(written.count("\\widctlpar"), 1) << written.constData();
    EXPECT_EQ(written.count("\\nowidctlpar"), 1) << written.constData();
    EXPECT_LT(written.indexOf("\\widctlpar"), one);
    const qsizetype off = written.indexOf("\\nowidctlpar");
    EXPECT_TRUE(off > one && off < two) << written.constData();
    EXPECT_LT(written.lastIndexOf("\\widctlpar"), three);
    expectStable(written);
}

// Widow control keeps a signature block's last lines from printing alone on a page: a form the
// program made (no file set its switches) has it, a read file keeps exactly what it had.
TEST(RtfKeptLayout, AFormTheProgramMadeKeepsWidowControl)
{
    QTextDocument form;
    QTextCursor(&form).insertText("SIGNATURE");
    const QByteArray written = rtf::write(form);
    EXPECT_TRUE(written.contains("\\widowctrl")) << written.constData();
    expectStable(written);

    EXPECT_FALSE(rewrite("{\\rtf1\\ansi WordPad's own\\par}").contains("\\widowctrl"));

    QTextDocument replaced;
    rtf::read("{\\rtf1\\ansi\\htmautsp Read\\par}", replaced);
    rtf::forgetDocumentSwitches(replaced);
    const QByteArray own = rtf::write(replaced);
    EXPECT_TRUE(own.contains("\\widowctrl") && !own.contains("\\htmautsp")) << own.constData();
}

// An empty header takes its line in word processors: where the top margin has no room for it, the
// page's text starts lower than without it.
TEST(RtfKeptLayout, AnEmptyHeaderIsKept)
{
    const QByteArray written = rewrite("{\\rtf1\\margt851\\headery709\\titlepg{\\header\\pard Running\\par}"
                                       "{\\headerf\\pard\\par}\\pard Body\\par}");
    EXPECT_TRUE(written.contains("\\titlepg")) << written.constData();
    EXPECT_TRUE(written.contains("{\\headerf")) << written.constData();
    QTextDocument back;
    rtf::read(written, back);
    ASSERT_EQ(rtf::pageTexts(back).size(), 2);
    EXPECT_EQ(rtf::pageTexts(back)[1].kind, "headerf");
    expectStable(written);
}

qsizetype paragraphMarksBefore(const QByteArray &rtf, const char *needle)
{
    static const QRegularExpression mark(QStringLiteral("\\\\par(?![a-z])"));
    return QString::fromLatin1(rtf.left(rtf.indexOf(needle))).count(mark);
}

// The empty paragraph a file has before a table at the start of the document or of a cell (before
// a nested table) holds the table a line lower; Qt's own empty paragraph there is not the file's.
TEST(RtfKeptLayout, AnEmptyParagraphBeforeATableIsKept)
{
    struct Case {
        const char *name;
        QByteArray withParagraph, without;
        const char *needle;
    };
    const QByteArray row = "\\trowd\\cellx2000\\pard\\intbl A\\cell\\row\\pard After\\par}";
    const QByteArray nested
        = "\\pard\\intbl\\itap2 Inner\\nestcell{\\*\\nesttableprops\\trowd\\cellx1500\\nestrow}"
          "{\\nonesttables\\par}\\pard\\intbl Outer\\cell\\row}";
    const Case cases[] = {
        { "at the document's start", "{\\rtf1\\pard\\par" + row, "{\\rtf1" + row, "A" },
        { "in a cell before a nested table", "{\\rtf1\\trowd\\cellx4000\\pard\\intbl\\par" + nested,
            "{\\rtf1\\trowd\\cellx4000" + nested, "Inner" },
    };
    for (const Case &c : cases) {
        const QByteArray kept = rewrite(c.withParagraph);
        const QByteArray plain = rewrite(c.without);
        EXPECT_EQ(paragraphMarksBefore(kept, c.needle), paragraphMarksBefore(plain, c.needle) + 1)
            << c.name << "\n"
            << kept.constData() << "\n"
            << plain.constData();
        expectStable(kept);
        expectStable(plain);
    }
}

// Hidden text is neither shown nor printed, but stays in the file: a hidden run takes no room in
// the line, and a paragraph all hidden goes with its mark.
TEST(RtfKeptLayout, HiddenTextIsKeptHiddenAndWrittenBack)
{
    QTextDocument document;
    rtf::read("{\\rtf1 Visible {\\v\\b secret} text\\par{\\v Hidden paragraph\\par}Next\\par}", document);
    const QString object(QChar::ObjectReplacementCharacter);
    EXPECT_EQ(document.toPlainText(), "Visible " + object + " text\n" + object + "Next");
    QTextCursor at(&document);
    at.setPosition(document.toPlainText().indexOf(object) + 1);
    EXPECT_EQ(rtf::hiddenText(at.charFormat()), "secret");
    EXPECT_EQ(at.charFormat().fontWeight(), QFont::Bold);

    QTextDocument shown;
    rtf::read("{\\rtf1 Visible  text\\par}", shown);
    for (QTextDocument *d : { &document, &shown }) {
        d->setTextWidth(600);
        d->size(); // lays it out
    }
    const QTextLayout *layout = document.begin().layout();
    const QTextLayout *reference = shown.begin().layout();
    EXPECT_NEAR(layout->lineAt(0).naturalTextWidth(), reference->lineAt(0).naturalTextWidth(), 1.5);

    const QByteArray written = rtf::write(document);
    EXPECT_TRUE(written.contains("\\b\\v secret}")) << written.constData();
    EXPECT_TRUE(written.contains("\\v Hidden paragraph\\par}")) << written.constData();
    expectStable(written);
}

QTextCharFormat formatOf(const QTextDocument &document, const QString &needle)
{
    QTextCursor cursor(document.find(needle));
    cursor.setPosition(cursor.selectionStart() + 1);
    return cursor.charFormat();
}

// A double underline under an amount is common in deeds: each kind is drawn as the nearest line
// Qt has and written back as the kind it was.
TEST(RtfKeptLayout, UnderlineKindsAreKept)
{
    const std::pair<const char *, QTextCharFormat::UnderlineStyle> kinds[] = {
        { "ul", QTextCharFormat::SingleUnderline },
        { "uldb", QTextCharFormat::SingleUnderline },
        { "ulw", QTextCharFormat::SingleUnderline },
        { "ulth", QTextCharFormat::SingleUnderline },
        { "uld", QTextCharFormat::DotLine },
        { "uldash", QTextCharFormat::DashUnderline },
        { "ulwave", QTextCharFormat::WaveUnderline },
    };
    for (const auto &[word, style] : kinds) {
        QTextDocument document;
        rtf::read("{\\rtf1 Pay {\\" + QByteArray(word) + " P 1,000.00} now\\par}", document);
        EXPECT_EQ(formatOf(document, "1,000").underlineStyle(), style) << word;
        EXPECT_EQ(formatOf(document, "now").underlineStyle(), QTextCharFormat::NoUnderline) << word;
        const QByteArray written = rtf::write(document);
        EXPECT_TRUE(written.contains("\\" + QByteArray(word) + " P 1,000.00}")) << written.constData();
        expectStable(written);
    }
    QTextDocument off;
    rtf::read("{\\rtf1\\uldb Pay {\\uldb0 now}\\par}", off);
    EXPECT_EQ(formatOf(off, "now").underlineStyle(), QTextCharFormat::NoUnderline);
}

const QByteArray kOneList = "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc0"
                            "{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}}\\listid1}}"
                            "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}";

TEST(RtfKeptLayout, ListLabelStopsAreKeptAndUndefinedListsInventNoBullet)
{
    QTextDocument listed;
    rtf::read("{\\rtf1" + kOneList
            + "{\\listtext 1.\\tab}\\pard\\fi-360\\li720\\tx220\\tx720\\tx3000\\ls1 First\\par}",
        listed);
    ASSERT_NE(listed.begin().textList(), nullptr);
    const QByteArray written = rtf::write(listed);
    EXPECT_TRUE(written.contains("\\tx220\\tx720\\tx3000")) << written.constData();
    expectStable(written);

    // No list table names \ls3: as LibreOffice shows it, the paragraph is no list, and its own
    // text holds its label; no bullet is invented before it.
    QTextDocument undefined;
    rtf::read("{\\rtf1{\\listtext\\f0 10.\\tab}\\pard\\fi-360\\li720\\ls3 10.\\tab Tenth\\par}", undefined);
    EXPECT_EQ(undefined.toPlainText(), "10.\tTenth");
    EXPECT_EQ(undefined.begin().textList(), nullptr);
    const QByteArray plain = rtf::write(undefined);
    EXPECT_FALSE(plain.contains("\\ls")) << plain.constData();
    expectStable(plain);
}

// Old Macintosh files name Mac code pages: Mac Roman, and Japanese as \fcharset78 or \ansicpg10001.
TEST(RtfKeptLayout, MacCodePagesAreDecoded)
{
    const std::pair<QByteArray, QString> cases[] = {
        { "{\\rtf1\\mac caf\\'8e\\par}", QString::fromUtf8("caf\u00e9") },
        { "{\\rtf1\\mac\\ansicpg10001 \\'93\\'fa\\'96\\'7b\\par}", QString::fromUtf8("\u65e5\u672c") },
        { "{\\rtf1\\mac{\\fonttbl{\\f1\\fnil\\fcharset78 Osaka;}}\\f1 \\'93\\'fa\\'96\\'7b\\par}",
            QString::fromUtf8("\u65e5\u672c") },
    };
    for (const auto &[rtf, text] : cases) {
        QTextDocument document;
        rtf::read(rtf, document);
        EXPECT_EQ(document.toPlainText(), text) << rtf.constData();
    }
}

TEST(RtfKeptLayout, WordDestinationsWithoutTheirMarkAreNotText)
{
    QTextDocument document;
    rtf::read("{\\rtf1{\\themedata 504b0304}{\\colorschememapping 3c3f786d}{\\xmlnstbl{\\xmlns1 http://x}}"
              "{\\latentstyles\\lsdstimax376{\\lsdlockedexcept Normal;}}{\\datastore 0105}Body\\par}",
        document);
    EXPECT_EQ(document.toPlainText(), "Body");
}

// Some writers put a nested table's cells inside the group of its row definition; LibreOffice
// shows them, so they are read.
TEST(RtfKeptLayout, NestedCellsInsideTheirRowDefinitionAreRead)
{
    QTextDocument document;
    rtf::read("{\\rtf1\\trowd\\cellx6000\\pard\\intbl Court\\par\\pard\\intbl\\itap2"
              "{\\*\\nesttableprops\\trowd\\cellx2000\\cellx4000 Judge Cruz\\nestcell Judge "
              "Reyes\\nestcell\\nestrow}"
              "{\\nonesttables\\par}\\pard\\intbl\\cell\\row}",
        document);
    const QString text = document.toPlainText();
    EXPECT_TRUE(text.contains("Judge Cruz") && text.contains("Judge Reyes")) << text.toStdString();
}

} // namespace
