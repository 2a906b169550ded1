#include "dialogseam.h"
#include "officeconverter.h"
#include "rtfreader.h"
#include "spellchecker.h"
#include "spellingdialog.h"
#include "wordprocessor.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

namespace wp = wordprocessor;

namespace {

std::unique_ptr<SpellChecker> dictionary()
{
    return SpellChecker::load();
}

void putRtf(const QByteArray &rtf)
{
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("text/rtf"), rtf);
    QGuiApplication::clipboard()->setMimeData(mime);
}

QByteArray clipboardRtf()
{
    const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
    return mime ? mime->data(QStringLiteral("text/rtf")) : QByteArray();
}

} // namespace

TEST(SpellChecker, FindsTheFirstMisspeltOrRepeatedWord)
{
    const auto checker = dictionary();
    if (!checker)
        GTEST_SKIP() << "no Hunspell dictionary installed";
    struct Case {
        const char *text;
        int from;
        const char *word; // nullptr: no issue
        SpellChecker::Kind kind;
        int start;
    };
    const Case cases[] = {
        { "The lessee shall pay the rent.", 0, nullptr, {}, 0 },
        { "The lesse shall pay.", 0, "lesse", SpellChecker::Kind::Misspelt, 4 },
        { "pay the the rent", 0, "the", SpellChecker::Kind::RepeatedWord, 7 },
        { "pay The the rent", 0, "the", SpellChecker::Kind::RepeatedWord, 7 },
        { "that. That is", 0, nullptr, {}, 0 },
        { "the\nthe end", 0, nullptr, {}, 0 },
        { "on the 2nd day of May, 2024", 0, nullptr, {}, 0 },
        { "the owner's statement", 0, nullptr, {}, 0 },
        { "the owner\u2019s statement", 0, nullptr, {}, 0 },
        { "wrnog here and wrnog there", 6, "wrnog", SpellChecker::Kind::Misspelt, 15 },
        { "________ signed", 0, nullptr, {}, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const auto issue = checker->nextIssue(QString::fromUtf8(c.text), c.from);
        ASSERT_EQ(issue.has_value(), c.word != nullptr);
        if (!issue)
            continue;
        EXPECT_EQ(issue->word, QString::fromLatin1(c.word));
        EXPECT_EQ(issue->kind, c.kind);
        EXPECT_EQ(issue->start, c.start);
    }
    EXPECT_FALSE(checker->nextIssue(QStringLiteral("a wrnog word"), 0, { QStringLiteral("wrnog") }));
    EXPECT_TRUE(checker->suggestions(QStringLiteral("wrnog")).contains(QStringLiteral("wrong")));
}

TEST(SpellingDialog, MakesTheChosenCorrectionsInTheDocument)
{
    const auto checker = dictionary();
    if (!checker)
        GTEST_SKIP() << "no Hunspell dictionary installed";
    QTextDocument document(QStringLiteral("Teh lease of the the land by Teh lessor and Xqzzy."));
    SpellingDialog dialog(document, *checker);
    dialog.start();
    ASSERT_EQ(dialog.issueWord(), QStringLiteral("Teh"));
    dialog.changeTo()->setText(QStringLiteral("The"));
    dialog.changeAll();
    EXPECT_EQ(dialog.issueWord(), QStringLiteral("the"));
    dialog.change();
    EXPECT_EQ(dialog.issueWord(), QStringLiteral("Xqzzy"));
    dialog.ignoreOnce();
    EXPECT_FALSE(dialog.hasIssue());
    EXPECT_EQ(document.toPlainText(), QStringLiteral("The lease of the land by The lessor and Xqzzy."));
}

TEST(DesktopWordProcessor, BuildsTheDocumentInAutomaticColourAndRefusesImpossiblePageValues)
{
    auto app = wp::create(wp::Need::Printing);
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(app->addDocument());
    putRtf("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\cf1 red words\\par}");
    ASSERT_TRUE(app->paste());
    ASSERT_TRUE(app->selectAll());
    ASSERT_TRUE(app->setAutomaticColor());
    ASSERT_TRUE(app->copy());

    QTextDocument copied;
    ASSERT_TRUE(rtf::read(clipboardRtf(), copied).ok);
    EXPECT_EQ(copied.toPlainText().trimmed(), QStringLiteral("red words"));
    const QTextCharFormat format = copied.begin().begin().fragment().charFormat();
    EXPECT_FALSE(format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().color() == Qt::red);

    EXPECT_FALSE(app->setPageValue(wp::PageValue::Width, 0));
    EXPECT_FALSE(app->setPageValue(wp::PageValue::LeftMargin, -7.2));
    EXPECT_FALSE(app->setPageValue(wp::PageValue::Height, 100000));
    EXPECT_TRUE(app->setPageValue(wp::PageValue::Width, 612));
    EXPECT_TRUE(app->setPageValue(wp::PageValue::TopMargin, 0));

    const QPageLayout programPage = dialogs::printer().pageLayout();
    ASSERT_TRUE(app->printPreview());
    EXPECT_TRUE(app->fitFullPage());
    EXPECT_EQ(app->inPrintPreview(), std::optional<bool>(true));
    EXPECT_TRUE(app->closeDocument());
    EXPECT_NE(app->inPrintPreview(), std::optional<bool>(true));
    EXPECT_TRUE(dialogs::printer().pageLayout().isEquivalentTo(programPage));
    EXPECT_FALSE(app->paste());
}

TEST(DesktopWordProcessor, DocFileWrittenAndReadBackKeepsItsText)
{
    if (office::sofficePath().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lease.doc"));
    {
        auto app = wp::create(wp::Need::DocFiles);
        ASSERT_NE(app, nullptr);
        app->addDocument();
        putRtf("{\\rtf1 CONTRACT OF LEASE\\par The lessor leases the land.\\par}");
        app->paste();
        app->setPageValue(wp::PageValue::Width, wp::InchesToPoints(8.5f));
        ASSERT_EQ(app->saveAs(path), wp::kSaved);
        EXPECT_NE(app->saveAs(folder.filePath(QStringLiteral("missing/lease.doc"))), wp::kSaved);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(4) == QByteArray("\xD0\xCF\x11\xE0", 4)); // a Word 97 compound file

    auto reader = wp::create(wp::Need::DocFiles);
    ASSERT_TRUE(reader->openDocument(path));
    reader->selectAll();
    reader->copy();
    QTextDocument back;
    ASSERT_TRUE(rtf::read(clipboardRtf(), back).ok);
    EXPECT_TRUE(back.toPlainText().contains(QStringLiteral("CONTRACT OF LEASE")));
    EXPECT_TRUE(back.toPlainText().contains(QStringLiteral("The lessor leases the land.")));
}

namespace {

// Runs a conversion with a stand-in soffice (a shell script of this body) first on the PATH.
QString convertWithStandIn(const QTemporaryDir &folder, const QByteArray &body, int timeoutMs)
{
    QFile script(folder.filePath(QStringLiteral("soffice")));
    if (!script.open(QIODevice::WriteOnly))
        return {};
    script.write("#!/bin/sh\n" + body);
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", folder.path().toUtf8() + ':' + path);
    const QString result = office::convert(
        folder.filePath(QStringLiteral("lease.rtf")), QStringLiteral("doc"), folder.path(), timeoutMs);
    qputenv("PATH", path);
    return result;
}

} // namespace

TEST(OfficeConverter, TimedOutConversionLeavesNothingRunning)
{
    // soffice hands the work to a process of its own; this stand-in does the same and never ends.
    QTemporaryDir folder;
    const QString pidFile = folder.filePath(QStringLiteral("office.pid"));
    const QString result
        = convertWithStandIn(folder, "sleep 300 &\necho $! > '" + pidFile.toUtf8() + "'\nwait\n", 1000);

    EXPECT_TRUE(result.isEmpty());
    QFile pid(pidFile);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    const QByteArray office = pid.readAll().trimmed();
    ASSERT_FALSE(office.isEmpty());
    // Gone, or at most a zombie waiting for init to reap it; a killed process still needs its turn
    // on a processor to die.
    const QString statPath = QStringLiteral("/proc/") + QString::fromLatin1(office) + QStringLiteral("/stat");
    const auto running = [&statPath] {
        QFile stat(statPath);
        const QByteArray state = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
        return !state.isEmpty() && !state.contains(") Z ");
    };
    QDeadlineTimer patience(10000);
    while (running() && !patience.hasExpired())
        QThread::msleep(20);
    EXPECT_FALSE(running());
}

TEST(OfficeConverter, ProfileInAFolderWithASpaceIsPassedAsAnEncodedUrl)
{
    // The program's cache folder is named after "Quillory PRO"; soffice hangs on a raw space in
    // -env:UserInstallation. The stand-in records the arguments it was given.
    QTemporaryDir folder;
    const QString argsFile = folder.filePath(QStringLiteral("args.txt"));
    const QString cache = folder.filePath(QStringLiteral("Quillory PRO cache"));
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", cache.toUtf8());
    convertWithStandIn(folder, "printf '%s\\n' \"$@\" > '" + argsFile.toUtf8() + "'\n", 10000);
    qputenv("XDG_CACHE_HOME", oldCache);

    QFile args(argsFile);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    const QString prefix = QStringLiteral("-env:UserInstallation=");
    QString url;
    for (const QByteArray &line : args.readAll().split('\n'))
        if (line.startsWith(prefix.toUtf8()))
            url = QString::fromUtf8(line.mid(prefix.size()));
    ASSERT_FALSE(url.isEmpty());
    EXPECT_FALSE(url.contains(u' ')) << url.toStdString();
    EXPECT_TRUE(QUrl::fromEncoded(url.toUtf8(), QUrl::StrictMode).toLocalFile().startsWith(cache))
        << url.toStdString();
}
