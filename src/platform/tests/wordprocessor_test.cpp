#include "dialogseam.h"
#include "officeconverter.h"
#include "rtfreader.h"
#include "spellchecker.h"
#include "spellingdialog.h"
#include "testio.h"
#include "wordprocessor.h"

#include <QLineEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace wp = wordprocessor;

namespace {

std::unique_ptr<SpellChecker> dictionary()
{
    return SpellChecker::load();
}

using testio::clipboardRtf;
using testio::putRtf;

// A loan form's page of many short runs, each in its own colour on one of two shadings: clearing
// the colours makes neighbouring runs alike, so the document merges their fragments.
QByteArray colouredAndShadedRuns(int runs)
{
    QByteArray rtf("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;"
                   "\\red255\\green255\\blue0;\\red0\\green128\\blue0;}");
    for (int i = 0; i < runs; ++i) {
        rtf += "{\\cf" + QByteArray::number(1 + i % 4);
        rtf += i % 3 == 0 ? "\\highlight4" : "\\chcbpat3";
        rtf += " w" + QByteArray::number(i) + " }";
        if (i % 40 == 39)
            rtf += "\\par ";
    }
    return rtf + "\\par}";
}

constexpr int kRuns = 400;

// A document of those runs in an instance for need, every colour cleared as the .doc path does.
std::unique_ptr<wp::Application> decolouredDocument(wp::Need need)
{
    auto app = wp::create(need);
    if (!app || !app->addDocument())
        return nullptr;
    putRtf(colouredAndShadedRuns(kRuns));
    if (!app->paste() || !app->selectAll() || !app->setAutomaticColor())
        return nullptr;
    return app;
}

// The words of the document the instance puts on the clipboard, in order.
QStringList copiedWords(wp::Application &app, QTextDocument &copied)
{
    if (!app.selectAll() || !app.copy() || !rtf::read(clipboardRtf(), copied).ok)
        return {};
    return copied.toPlainText().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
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

// Clearing the colours changes the fragments of the block being walked; every run must still lose
// its colour and keep its shading, and every word must stay.
TEST(DesktopWordProcessor, AutomaticColourOverManyColouredAndShadedRunsKeepsEveryWordAndShading)
{
    auto app = decolouredDocument(wp::Need::Printing);
    ASSERT_NE(app, nullptr);
    QTextDocument copied;
    const QStringList words = copiedWords(*app, copied);
    ASSERT_EQ(words.size(), kRuns);
    for (int i = 0; i < kRuns; ++i)
        EXPECT_EQ(words[i], QStringLiteral("w%1").arg(i));
    int yellow = 0;
    int green = 0;
    for (QTextBlock block = copied.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            EXPECT_FALSE(format.hasProperty(QTextFormat::ForegroundBrush)
                && format.foreground().color() != QColor(Qt::black))
                << it.fragment().text().toStdString();
            const int runs = int(it.fragment().text().count(u'w'));
            const QColor shading = format.background().color();
            yellow += shading == QColor(Qt::yellow) ? runs : 0;
            green += shading == QColor(0, 128, 0) ? runs : 0;
        }
    }
    EXPECT_EQ(green, (kRuns + 2) / 3);
    EXPECT_EQ(yellow, kRuns - green);
}

// The whole .doc save of such a document, through the real LibreOffice: every word arrives.
TEST(DesktopWordProcessor, DocSaveOfManyColouredAndShadedRunsKeepsEveryWord)
{
    if (office::sofficePath().isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("loan.doc"));
    {
        auto app = decolouredDocument(wp::Need::DocFiles);
        ASSERT_NE(app, nullptr);
        ASSERT_TRUE(app->goToStart());
        ASSERT_EQ(app->saveAs(path), wp::kSaved) << app->lastFailure().report.toStdString();
    }
    auto reader = wp::create(wp::Need::DocFiles);
    ASSERT_TRUE(reader->openDocument(path)) << reader->lastFailure().report.toStdString();
    QTextDocument back;
    const QStringList words = copiedWords(*reader, back);
    ASSERT_EQ(words.size(), kRuns);
    EXPECT_EQ(words.last(), QStringLiteral("w%1").arg(kRuns - 1));
}
