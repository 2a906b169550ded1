#include "pagesettings.h"
#include "rtfreader.h"
#include "rtfwriter.h"
#include "sections.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

// A later section, shown as a page break or not at all, is saved as the section it was: its break
// kind, its page and its own headers and footers.
namespace {

QTextBlock blockWith(const QTextDocument &document, const QString &text)
{
    return document.find(text).block();
}

int sectionOf(const QTextDocument &document, const QString &text)
{
    return blockWith(document, text).blockFormat().intProperty(rtf::kSectionProperty);
}

bool breaksBefore(const QTextDocument &document, const QString &text)
{
    return blockWith(document, text).blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

QString plainText(const QTextDocumentFragment &fragment)
{
    return fragment.toPlainText();
}

const QByteArray kTwoSections = "{\\rtf1\\paperw12240\\margl1800 one\\sect\\sectd\\sbknone\\marglsxn864"
                                "{\\header Second header\\par}two\\par three\\sect\\sectd{\\header\\par}"
                                "{\\footer Third footer}four\\par}";

TEST(RtfSections, LaterSectionsKeepTheirWordsAndHeadersWithoutChangingTheDocumentsPage)
{
    QTextDocument document;
    const rtf::ReadResult result = rtf::read(kTwoSections, document);
    EXPECT_TRUE(result.leftOut.isEmpty()) << result.leftOut.join(u',').toStdString();
    EXPECT_EQ(document.toPlainText(), "one\ntwo\nthree\nfour");
    EXPECT_EQ(sectionOf(document, "one"), 0);
    EXPECT_EQ(sectionOf(document, "two"), 1);
    EXPECT_EQ(sectionOf(document, "three"), 0);
    EXPECT_EQ(sectionOf(document, "four"), 2);
    // The editor shows the section that starts a page as a page break, the other not at all.
    EXPECT_FALSE(breaksBefore(document, "two"));
    EXPECT_TRUE(breaksBefore(document, "four"));

    const QList<rtf::Section> sections = rtf::sections(document);
    ASSERT_EQ(sections.size(), 2);
    EXPECT_EQ(sections[0].words, "\\sbknone\\marglsxn864");
    ASSERT_EQ(sections[0].texts.size(), 1);
    EXPECT_EQ(sections[0].texts[0].kind, "header");
    EXPECT_EQ(plainText(sections[0].texts[0].content), "Second header");
    EXPECT_TRUE(sections[1].words.isEmpty());
    // An empty header is kept: it hides the header of the section before.
    ASSERT_EQ(sections[1].texts.size(), 2);
    EXPECT_TRUE(plainText(sections[1].texts[0].content).isEmpty());
    EXPECT_EQ(plainText(sections[1].texts[1].content), "Third footer");
    EXPECT_EQ(rtf::pageSettings(document).marginLeft, 1800);
    EXPECT_TRUE(rtf::pageTexts(document).isEmpty());
}

TEST(RtfSections, ASectionIsSavedAsASectionBreakInPlaceOfTheParagraphMark)
{
    QTextDocument document;
    rtf::read(kTwoSections, document);
    const QByteArray written = rtf::write(document);
    EXPECT_EQ(written.count("\\sect "), 2) << written.constData();
    EXPECT_EQ(written.count("\\page"), 0) << written.constData();
    EXPECT_TRUE(written.contains("one}\\sect \r\n\\sectd\\sbknone\\marglsxn864 \r\n{\\header"))
        << written.constData();
    EXPECT_LT(written.indexOf("Third footer"), written.indexOf("four"));
    EXPECT_GT(written.indexOf("Third footer"), written.indexOf("three"));

    QTextDocument back;
    rtf::read(written, back);
    EXPECT_EQ(back.toPlainText(), document.toPlainText());
    EXPECT_EQ(rtf::write(back), written);
}

// A page break before a section that runs on is the paragraph's own and stays.
TEST(RtfSections, APageBreakBeforeASectionThatRunsOnIsKept)
{
    QTextDocument document;
    rtf::read("{\\rtf1 one\\par\\page\\sect\\sectd\\sbknone two\\par}", document);
    ASSERT_TRUE(breaksBefore(document, "two"));
    const QByteArray written = rtf::write(document);
    EXPECT_EQ(written.count("\\page"), 1) << written.constData();
    EXPECT_EQ(written.count("\\sect "), 1) << written.constData();
    QTextDocument back;
    rtf::read(written, back);
    EXPECT_EQ(back.toPlainText(), "one\ntwo");
    EXPECT_TRUE(breaksBefore(back, "two"));
    EXPECT_EQ(sectionOf(back, "two"), 1);
    EXPECT_EQ(rtf::write(back), written);
}

// A table may start a section: the section break stands between the tables, as an empty paragraph.
TEST(RtfSections, ATableThatStartsASectionIsWrittenAfterItsBreak)
{
    QTextDocument document;
    rtf::read("{\\rtf1\\trowd\\cellx1000\\pard\\intbl A\\cell\\row\\pard\\sect\\sectd\\sbknone"
              "{\\header H}\\trowd\\cellx1000\\pard\\intbl B\\cell\\row}",
        document);
    const QByteArray written = rtf::write(document);
    EXPECT_EQ(written.count("\\sect "), 1) << written.constData();
    const qsizetype sect = written.indexOf("\\sect ");
    EXPECT_GT(sect, written.indexOf("\\row"));
    EXPECT_LT(sect, written.indexOf("{\\header"));
    EXPECT_LT(written.indexOf("{\\header"), written.lastIndexOf("\\trowd"));
    EXPECT_EQ(written.count("\\trowd"), 2);
    QTextDocument back;
    rtf::read(written, back);
    EXPECT_EQ(rtf::write(back), written);
}

// Splitting the paragraph that starts a section copies its format; the section still starts once.
TEST(RtfSections, EditsAroundASectionBreakNeitherLoseNorDoubleIt)
{
    struct Case {
        const char *name = "";
        int position = 0; // where Enter is pressed, counted from the start of "two"
    };
    for (const Case &c :
        { Case { "at the start", 0 }, Case { "in the middle", 1 }, Case { "at the end", 3 } }) {
        QTextDocument document;
        rtf::read("{\\rtf1 one\\sect\\sectd{\\header H}two\\par three\\par}", document);
        QTextCursor cursor(&document);
        cursor.setPosition(blockWith(document, "two").position() + c.position);
        cursor.insertBlock();
        const QByteArray written = rtf::write(document);
        EXPECT_EQ(written.count("\\sect "), 1) << c.name << "\n" << written.constData();
        EXPECT_EQ(written.count("\\page"), 0) << c.name << "\n" << written.constData();
        EXPECT_EQ(written.count("{\\header"), 1) << c.name;
    }

    // A copy of the paragraph carries no section of its own into another document.
    QTextDocument document;
    rtf::read("{\\rtf1 one\\sect\\sectd\\sbknone two\\par}", document);
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    const QByteArray copied = rtf::writeSelection(cursor);
    EXPECT_FALSE(copied.contains("\\sect")) << copied.constData();
    QTextDocument pasted;
    QTextCursor at(&pasted);
    rtf::insert(copied, at);
    EXPECT_EQ(pasted.toPlainText(), "one\ntwo");
}

// Inserted into other text, the sections of the data are page breaks, as before; their headers
// have no place there and the user is told.
TEST(RtfSections, InsertedTextKeepsNoSections)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    const rtf::ReadResult result = rtf::insert("{\\rtf1 one\\sect{\\header H}two}", cursor);
    EXPECT_EQ(document.toPlainText(), "one\ntwo");
    EXPECT_EQ(sectionOf(document, "two"), 0);
    EXPECT_TRUE(breaksBefore(document, "two"));
    EXPECT_TRUE(rtf::sections(document).isEmpty());
    EXPECT_TRUE(result.leftOut.contains("headers and footers"));
}

} // namespace
