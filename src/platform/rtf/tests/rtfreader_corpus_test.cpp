#include "pagesettings.h"
#include "rtfreader.h"
#include "testpaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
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

// LibreOffice Writer's own RTF, made at test time from an HTML document.
class RtfReaderLibreOffice : public testing::Test {
protected:
    void SetUp() override
    {
        const QString soffice = QStandardPaths::findExecutable("soffice");
        if (soffice.isEmpty())
            GTEST_SKIP() << "soffice is not installed";
        ASSERT_TRUE(m_dir.isValid());
        const QString html = m_dir.filePath("form.html");
        QFile file(html);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"(<html><head><meta charset="utf-8"></head><body>
<p align="center"><b>DEED OF ABSOLUTE SALE</b></p>
<p align="justify">This deed is made by <i>Juan dela Cruz</i>, of legal age, <u>Filipino</u>, resident of Quezon City.</p>
<p align="right">Señor Niño – “quoted” € 1,000.00</p>
<ul><li>first bullet</li><li>second bullet</li></ul>
<ol><li>first number</li><li>second number</li></ol>
<p><font color="#ff0000">red words</font> and <font face="Courier New" size="5">big courier</font></p>
</body></html>)");
        file.close();
        QProcess process;
        process.setWorkingDirectory(m_dir.path());
        // A private profile, so that a running LibreOffice or a locked user profile does not interfere.
        process.start(soffice,
            { "-env:UserInstallation=file://" + m_dir.filePath("profile"), "--headless", "--convert-to",
                "rtf:Rich Text Format", "--outdir", m_dir.path(), html });
        ASSERT_TRUE(process.waitForFinished(120000));
        m_rtf = readFile(m_dir.filePath("form.rtf"));
        ASSERT_FALSE(m_rtf.isEmpty()) << process.readAllStandardError().constData();
        ASSERT_TRUE(rtf::read(m_rtf, m_document).ok);
    }

    QTextBlock blockWith(const char *text) const { return m_document.find(QString::fromUtf8(text)).block(); }
    QTextCharFormat formatOf(const char *text) const
    {
        QTextCursor cursor = m_document.find(QString::fromUtf8(text));
        cursor.setPosition(cursor.selectionStart() + 1);
        return cursor.charFormat();
    }

    QTemporaryDir m_dir;
    QByteArray m_rtf;
    QTextDocument m_document;
};

TEST_F(RtfReaderLibreOffice, TextAndFormattingSurvive)
{
    EXPECT_EQ(blockWith("DEED OF ABSOLUTE SALE").text(), "DEED OF ABSOLUTE SALE");
    EXPECT_TRUE(blockWith("DEED OF").blockFormat().alignment() & Qt::AlignHCenter);
    EXPECT_EQ(formatOf("DEED").fontWeight(), QFont::Bold);
    EXPECT_TRUE(blockWith("This deed").blockFormat().alignment() & Qt::AlignJustify);
    EXPECT_TRUE(formatOf("Juan").fontItalic());
    EXPECT_TRUE(formatOf("Filipino").fontUnderline());
    EXPECT_EQ(blockWith("Señor").text(), QString::fromUtf8("Señor Niño – “quoted” € 1,000.00"));
    EXPECT_TRUE(blockWith("Señor").blockFormat().alignment() & Qt::AlignRight);
    EXPECT_EQ(formatOf("red words").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(formatOf("big courier").fontFamilies().toStringList().value(0), "Courier New");
    EXPECT_GT(formatOf("big courier").fontPointSize(), 12);
    EXPECT_GT(rtf::pageSettings(m_document).paperWidth, 10000);
    EXPECT_GT(rtf::pageSettings(m_document).marginLeft, 0);
}

TEST_F(RtfReaderLibreOffice, ListsBecomeTextLists)
{
    const QTextList *bullets = blockWith("first bullet").textList();
    ASSERT_TRUE(bullets);
    EXPECT_EQ(blockWith("second bullet").textList(), bullets);
    const QTextList *numbers = blockWith("first number").textList();
    ASSERT_TRUE(numbers);
    EXPECT_EQ(numbers->format().style(), QTextListFormat::ListDecimal);
    EXPECT_EQ(blockWith("second number").textList(), numbers);
    EXPECT_EQ(blockWith("first bullet").text(), "first bullet");
}

} // namespace
