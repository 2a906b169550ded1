#include "pagesettings.h"
#include "rtfreader.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct SampleCase {
    const char *file;
    std::vector<const char *> texts; // what the producing program shows, in UTF-8
};

// Real files from Word, WordPad, TextEdit, Google Docs, OpenOffice and RTF generators: each must
// read whole and show the strings its producer shows.
const std::vector<SampleCase> &samples()
{
    static const std::vector<SampleCase> cases = {
        { "Headings.rtf", { "Heading 1\nHeading 2\nHeading 3\nParagraph" } },
        { "Issue23.rtf", { "就诊时间:\n 2018年9月12日", "感冒清热冲剂" } },
        { "Issue33.rtf",
            { "Flydende/pastøse produkter", "FØRSTEHJÆLPSFORANSTALTNINGER", "Øjenkontakt\nSkyl straks" } },
        { "Issue46.rtf", { "1st column\n2nd column\n3rd column", "It is the last row of the list" } },
        { "Issue49.rtf", { "5% Auf Patronen" } },
        { "Issue52.rtf",
            { "Attorney-Client Communication", "Chinese Patent Application No. 999999999999.9",
                "連邦國際專利商標事務所" } },
        { "Issue53.rtf", { "A\nB\nC\nD" } },
        { "List.rtf", { "Paragraph\nBullet\nBullet 2\nParagraph 2\nList 1\nList 2" } },
        { "ListWord.rtf", { "Paragraph\nBullet\nBullet 2\nParagraph 2\nList 1\nList 2" } },
        { "ListGoogle.rtf", { "Item 1\nItem 2" } },
        { "RtfParserTest_2.rtf", { "Hello world in {RTF}…" } },
        { "RtfParserTest_3.rtf", { "Hello world in {RTF}…" } },
        { "RtfParserTest_4.rtf", { "バージョンアップ注文書（銀行振込）" } },
        { "Test01.rtf",
            { "Hellou RTF World", "more unicode: Unicode: [Γ] - ANSI-fallback: [G]",
                "something to ignore: visible." } },
        { "minimal.rtf", { "foobar" } },
        { "phprtflite_nested_tables.rtf", { "Before three times nested table", "double nested cell 2:2" } },
        { "rtf2xml_japanese.rtf", { "ダウンロード", "© 2003-2005 Patrick Luby" } },
        { "rtf2xml_old1_from_web.rtf", { "Lemon Shark Adoption Report", "‘80s" } },
        { "rtf2xml_old3_from_web.rtf", { "Fredrik Sundström University of Linköping" } },
        { "rtf2xml_open_office_hello_world.rtf", { "Hello world." } },
        { "rtf2xml_open_office_special_char.rtf", { "úӤ" } },
        { "rtf2xml_simple_page_break1.rtf", { "Hello world\n\nsecond page" } },
        { "rtf2xml_table_simple3.rtf", { "Cell one\nCell two\nCell three\nCell four\nMore text" } },
        { "rtf2xml_tables_from_web1.rtf", { "character’s armor" } },
        { "sample2.rtf", { "This is a chunk of normal text with specials, &, <, and >." } },
    };
    return cases;
}

TEST(RtfReaderSamples, EveryFileReadsWithoutCrashOrRunawayGrowth)
{
    const QString dir = testpaths::rtfSamplesDir();
    if (dir.isEmpty())
        GTEST_SKIP() << "no shared rtf-samples folder";
    const QStringList files = QDir(dir).entryList({ "*.rtf" }, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        const QByteArray data = readFile(QDir(dir).filePath(name));
        QTextDocument document;
        const rtf::ReadResult result = rtf::read(data, document);
        EXPECT_EQ(result.ok, rtf::looksLikeRtf(data)) << name.toStdString();
        // Text never outgrows its source: one character per byte at most.
        EXPECT_LE(document.characterCount(), data.size() + 1) << name.toStdString();
    }
}

TEST(RtfReaderSamples, TextComesOutAsTheProducerShowsIt)
{
    const QString dir = testpaths::rtfSamplesDir();
    if (dir.isEmpty())
        GTEST_SKIP() << "no shared rtf-samples folder";
    for (const SampleCase &sample : samples()) {
        const QString path = QDir(dir).filePath(QStringLiteral("RtfPipe.Tests_Files_") + sample.file);
        const QByteArray data = readFile(path);
        if (data.isEmpty()) {
            ADD_FAILURE() << "missing sample " << sample.file;
            continue;
        }
        QTextDocument document;
        ASSERT_TRUE(rtf::read(data, document).ok) << sample.file;
        const QString text = document.toPlainText();
        for (const char *expected : sample.texts)
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << sample.file << ": " << expected;
    }
}

TEST(RtfReaderSamples, WordListsBecomeTextLists)
{
    const QString dir = testpaths::rtfSamplesDir();
    if (dir.isEmpty())
        GTEST_SKIP() << "no shared rtf-samples folder";
    QTextDocument document;
    rtf::read(readFile(QDir(dir).filePath("RtfPipe.Tests_Files_ListWord.rtf")), document);
    const QTextList *bullets = document.find("Bullet 2").block().textList();
    const QTextList *numbers = document.find("List 2").block().textList();
    ASSERT_TRUE(bullets && numbers);
    EXPECT_EQ(bullets->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(numbers->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(numbers->count(), 2);
    EXPECT_FALSE(document.find("Paragraph 2").block().textList());
}

} // namespace
