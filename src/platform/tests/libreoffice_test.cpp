#include "officeconverter.h"
#include "pagesettings.h"
#include "pagetexts.h"
#include "rtfreader.h"
#include "rtfunits.h"
#include "rtfwriter.h"
#include "smalldisk.h"
#include "tabstops.h"
#include "testio.h"
#include "wordprocessor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

// Everything here runs the real LibreOffice through the program's own conversion code; CTest runs
// these one at a time, on copies of one profile warmed up at the start of the run.
namespace wp = wordprocessor;

namespace {

using testio::clipboardRtf;
using testio::putRtf;
using testio::readFile;
using testio::writeFile;

class LibreOffice : public testing::Test {
protected:
    void SetUp() override
    {
        if (office::sofficePath().isEmpty())
            GTEST_SKIP() << "LibreOffice is not installed";
        ASSERT_TRUE(m_dir.isValid());
    }
    QString path(const char *name) const { return m_dir.filePath(QString::fromUtf8(name)); }
    // The document as our RTF, made a .doc by LibreOffice and that .doc LibreOffice's RTF again.
    QByteArray throughDoc(const QTextDocument &document) const
    {
        if (!writeFile(path("form.rtf"), rtf::write(document)))
            return {};
        const office::Conversion doc = office::convert(path("form.rtf"), QStringLiteral("doc"), m_dir.path());
        EXPECT_FALSE(doc.path.isEmpty()) << doc.report.toStdString();
        if (doc.path.isEmpty() || !QDir(m_dir.path()).mkpath("back"))
            return {};
        const office::Conversion back = office::convert(doc.path, QStringLiteral("rtf"), path("back"));
        EXPECT_FALSE(back.path.isEmpty()) << back.report.toStdString();
        return back.path.isEmpty() ? QByteArray() : readFile(back.path);
    }

    QTemporaryDir m_dir;
};

// A .doc document with one line of text, saved by the word processor layer.
std::unique_ptr<wp::Application> leaseDocument()
{
    auto app = wp::create(wp::Need::DocFiles);
    if (!app)
        return nullptr;
    app->addDocument();
    putRtf("{\\rtf1 CONTRACT OF LEASE\\par The lessor leases the land.\\par}");
    app->paste();
    app->setPageValue(wp::PageValue::Width, wp::InchesToPoints(8.5f));
    return app;
}

TEST_F(LibreOffice, DocFileWrittenAndReadBackKeepsItsText)
{
    {
        auto app = leaseDocument();
        ASSERT_NE(app, nullptr);
        ASSERT_EQ(app->saveAs(path("lease.doc")), wp::kSaved);
        EXPECT_NE(app->saveAs(path("missing/lease.doc")), wp::kSaved);
    }
    EXPECT_TRUE(readFile(path("lease.doc")).startsWith(QByteArray("\xD0\xCF\x11\xE0", 4)))
        << "a Word 97 file";

    auto reader = wp::create(wp::Need::DocFiles);
    ASSERT_TRUE(reader->openDocument(path("lease.doc")));
    reader->selectAll();
    reader->copy();
    QTextDocument back;
    ASSERT_TRUE(rtf::read(clipboardRtf(), back).ok);
    EXPECT_TRUE(back.toPlainText().contains(QStringLiteral("CONTRACT OF LEASE")));
    EXPECT_TRUE(back.toPlainText().contains(QStringLiteral("The lessor leases the land.")));

    // A file LibreOffice cannot read is reported in its own words.
    ASSERT_TRUE(writeFile(path("broken.doc"), QByteArray("garbage\0\1", 9)));
    EXPECT_FALSE(reader->openDocument(path("broken.doc")));
    EXPECT_EQ(reader->lastFailure().report.toStdString(), "Error: source file could not be loaded");
}

// The processes (no zombies) that run with the profile on their command line.
QList<int> processesIn(const QString &profile, const char *program = "")
{
    const QByteArray url = QUrl::fromLocalFile(profile).toString(QUrl::FullyEncoded).toUtf8();
    QList<int> pids;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isProcess = false;
        const int pid = entry.toInt(&isProcess);
        if (!isProcess || pid == int(::getpid()))
            continue;
        const QByteArray commandLine
            = readFile(QStringLiteral("/proc/") + entry + QStringLiteral("/cmdline"));
        const QByteArray state = readFile(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
        if (commandLine.contains(url) && commandLine.split('\0').value(0).endsWith(program)
            && !state.contains(") Z "))
            pids << pid;
    }
    return pids;
}

// A killed process still needs its turn on a processor to go.
bool noneLeftIn(const QString &profile)
{
    QDeadlineTimer patience(10000);
    while (!processesIn(profile).isEmpty() && !patience.hasExpired())
        QThread::msleep(50);
    return processesIn(profile).isEmpty();
}

bool convertsToDoc(const QString &folder)
{
    if (!writeFile(folder + QStringLiteral("/lease.rtf"), "{\\rtf1 CONTRACT OF LEASE\\par}"))
        return false;
    const office::Conversion doc
        = office::convert(folder + QStringLiteral("/lease.rtf"), QStringLiteral("doc"), folder);
    EXPECT_FALSE(doc.path.isEmpty()) << doc.report.toStdString();
    return !doc.path.isEmpty();
}

// The conversions hand their work to one office kept in the background, which is started again
// when it has died, and which nothing outlives: neither the program's normal end nor its kill.
TEST_F(LibreOffice, ConversionsShareOneKeptOfficeThatNothingOutlives)
{
    if (qEnvironmentVariableIsSet("KEPT_OFFICE_RECORD")) {
        // The program under test: two conversions, then the end the parent asked for.
        ASSERT_TRUE(convertsToDoc(m_dir.path()));
        ASSERT_TRUE(convertsToDoc(m_dir.path()));
        EXPECT_EQ(processesIn(office::profileFolder(), "soffice.bin").size(), 1);
        ASSERT_TRUE(writeFile(qEnvironmentVariable("KEPT_OFFICE_RECORD"), office::profileFolder().toUtf8()));
        if (qEnvironmentVariable("KEPT_OFFICE_END") == QStringLiteral("killed"))
            QThread::sleep(300);
        return;
    }
    for (const char *end : { "ends", "killed" }) {
        SCOPED_TRACE(end);
        const QString record = path(end);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KEPT_OFFICE_RECORD"), record);
        environment.insert(QStringLiteral("KEPT_OFFICE_END"), QString::fromLatin1(end));
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationFilePath(),
            { QStringLiteral(
                "--gtest_filter=LibreOffice.ConversionsShareOneKeptOfficeThatNothingOutlives") });
        ASSERT_TRUE(program.waitForStarted());
        QString profile;
        for (QDeadlineTimer patience(300000); profile.isEmpty() && !patience.hasExpired();
             QThread::msleep(50))
            profile = QString::fromUtf8(readFile(record));
        ASSERT_FALSE(profile.isEmpty());
        if (QByteArrayView(end) == "killed") {
            EXPECT_EQ(processesIn(profile, "soffice.bin").size(), 1) << "the office runs with the program";
            ::kill(pid_t(program.processId()), SIGKILL);
        }
        ASSERT_TRUE(program.waitForFinished(300000));
        if (QByteArrayView(end) == "ends") {
            EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardOutput().toStdString();
        }
        EXPECT_TRUE(noneLeftIn(profile)) << "LibreOffice outlived the program";
    }

    // An office that died is started again by the next conversion.
    const QString profile = office::profileFolder();
    ASSERT_TRUE(convertsToDoc(m_dir.path()));
    const QList<int> office = processesIn(profile);
    ASSERT_FALSE(office.isEmpty());
    for (const int pid : office)
        ::kill(pid, SIGKILL);
    ASSERT_TRUE(noneLeftIn(profile));
    ASSERT_TRUE(convertsToDoc(m_dir.path()));
    EXPECT_EQ(processesIn(profile, "soffice.bin").size(), 1);
    office::endKeptOffice();
    EXPECT_TRUE(noneLeftIn(profile));
}

// The .doc is made in a temporary folder and then copied into place: that copy must not cut the
// file it replaces on a nearly full disk.
TEST_F(LibreOffice, DocSaveOntoAFullDiskKeepsTheOldFile)
{
    SmallDisk disk(64);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why().toStdString();
    const QString existing = disk.filePath(QStringLiteral("existing.doc"));
    const QByteArray old(20000, 'o');
    ASSERT_TRUE(writeFile(existing, old));
    ASSERT_TRUE(disk.fill(4096));
    auto app = leaseDocument();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->saveAs(existing), wp::kDiskFull);
    EXPECT_TRUE(readFile(existing) == old);
}

// LibreOffice is the word processor users open our files in; it must see the same text.
TEST_F(LibreOffice, ReadsTheSameTextAsOurWriterWrote)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText("DEED OF ABSOLUTE SALE", bold);
    cursor.insertBlock();
    cursor.insertText(QString::fromUtf8("Señor Ñ ñ — ‘quoted’ “double” ₱1,000.00 中文 {braces} back\\slash"));
    cursor.insertBlock();
    cursor.insertText(QString("tab\there") + QChar(0x2028) + "after a line break");
    cursor.insertBlock();
    cursor.createList(QTextListFormat::ListDisc);
    cursor.insertText("first item");
    cursor.insertBlock();
    cursor.insertText("second item");
    const QString expected
        = QString::fromUtf8("DEED OF ABSOLUTE SALE\n"
                            "Señor Ñ ñ — ‘quoted’ “double” ₱1,000.00 中文 {braces} back\\slash\n"
                            "tab\there\nafter a line break\n"
                            "first item\nsecond item");
    ASSERT_TRUE(writeFile(path("form.rtf"), rtf::write(document)));

    const office::Conversion text
        = office::convert(path("form.rtf"), QStringLiteral("txt:Text (encoded):UTF8"), m_dir.path());
    ASSERT_FALSE(text.path.isEmpty()) << text.report.toStdString();
    QString got = QString::fromUtf8(readFile(text.path));
    got.remove(QChar(0xFEFF)).remove('\r');
    // LibreOffice writes a list's bullet before each item's text.
    got.replace(QRegularExpression(QString::fromUtf8("(^|\n) *• *")), "\\1");
    while (got.endsWith('\n'))
        got.chop(1);
    EXPECT_EQ(got.toStdString(), expected.toStdString());
}

// The .doc path: LibreOffice converts our file to .doc and back; the stops and the leaders it
// knows survive (it turns hyphens into a thick line and drops "=" itself).
TEST_F(LibreOffice, TabStopsSurviveADocRoundTrip)
{
    QTextDocument document;
    rtf::setDefaultTabTwips(document);
    QTextBlockFormat format;
    const QList<rtf::TabStop> stops
        = { { rtf::twipsToUnits(1440), QTextOption::LeftTab, rtf::TabLeader::Underline },
              { rtf::twipsToUnits(4320), QTextOption::CenterTab, rtf::TabLeader::None },
              { rtf::twipsToUnits(6480), QTextOption::DelimiterTab, rtf::TabLeader::None },
              { rtf::twipsToUnits(8640), QTextOption::RightTab, rtf::TabLeader::Dots } };
    rtf::setTabStops(format, stops);
    QTextCursor cursor(&document);
    cursor.setBlockFormat(format);
    cursor.insertText("Name\tSigned\t1.50\tpage 3");
    QTextDocument read;
    ASSERT_TRUE(rtf::read(throughDoc(document), read).ok);
    EXPECT_EQ(read.begin().text(), "Name\tSigned\t1.50\tpage 3");
    EXPECT_EQ(rtf::tabStops(read.begin().blockFormat()), stops);
    EXPECT_EQ(rtf::defaultTabTwips(read), 720);
}

// Headers, footers and notes the editor does not show as such still reach the .doc and come back.
TEST_F(LibreOffice, HeadersFootersAndNotesSurviveADocRoundTrip)
{
    QTextDocument document;
    ASSERT_TRUE(rtf::read("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\header\\pard\\qc{\\b Santos Law Office}\\par}"
                          "{\\footer\\pard Page {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}"
                          "\\pard Sold{\\super\\chftn}{\\footnote\\pard\\plain As is.} to Juan"
                          "{\\super\\chftn}{\\footnote\\ftnalt\\pard\\plain See annex.}.\\par}",
        document)
                    .ok);
    const QByteArray rtfBack = throughDoc(document);
    QTextDocument read;
    ASSERT_TRUE(rtf::read(rtfBack, read).ok);
    EXPECT_EQ(read.toPlainText().trimmed(), "Sold[As is.] to Juan[See annex.].");
    EXPECT_EQ(rtfBack.count("\\ftnalt"), 1) << "one endnote, one footnote";

    QStringList texts;
    for (const rtf::PageText &text : rtf::pageTexts(read)) {
        QTextDocument piece;
        QTextCursor(&piece).insertFragment(text.content);
        texts << QString::fromLatin1(text.kind) + "=" + piece.toPlainText();
        if (text.kind == "header") {
            EXPECT_EQ(piece.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        }
    }
    EXPECT_EQ(texts.join(" | ").toStdString(), "header=Santos Law Office | footer=Page 1");
}

// LibreOffice Writer's own RTF, made at test time from an HTML document.
class RtfFromLibreOffice : public LibreOffice {
protected:
    void SetUp() override
    {
        LibreOffice::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(writeFile(path("form.html"), R"(<html><head><meta charset="utf-8"></head><body>
<p align="center"><b>DEED OF ABSOLUTE SALE</b></p>
<p align="justify">This deed is made by <i>Juan dela Cruz</i>, of legal age, <u>Filipino</u>, resident of Quezon City.</p>
<p align="right">Señor Niño – “quoted” € 1,000.00</p>
<ul><li>first bullet</li><li>second bullet</li></ul>
<ol><li>first number</li><li>second number</li></ol>
<p><font color="#ff0000">red words</font> and <font face="Courier New" size="5">big courier</font></p>
</body></html>)"));
        const office::Conversion converted
            = office::convert(path("form.html"), QStringLiteral("rtf:Rich Text Format"), m_dir.path());
        ASSERT_FALSE(converted.path.isEmpty()) << converted.report.toStdString();
        ASSERT_TRUE(rtf::read(readFile(converted.path), m_document).ok);
    }

    QTextBlock blockWith(const char *text) const { return m_document.find(QString::fromUtf8(text)).block(); }
    QTextCharFormat formatOf(const char *text) const
    {
        QTextCursor cursor = m_document.find(QString::fromUtf8(text));
        cursor.setPosition(cursor.selectionStart() + 1);
        return cursor.charFormat();
    }

    QTextDocument m_document;
};

TEST_F(RtfFromLibreOffice, TextAndFormattingSurvive)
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

TEST_F(RtfFromLibreOffice, ListsBecomeTextLists)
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
