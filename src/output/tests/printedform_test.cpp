#include "clauseplacement.h"
#include "dialogseam.h"
#include "librarysource.h"
#include "richtextbox.h"
#include "testio.h"
#include "testpaths.h"
#include "wordprocessor.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <vector>

// A library form printed through the print dialog, word for word against the editor's layout of
// the same form on the same page.
namespace wp = wordprocessor;

namespace {

constexpr double kPointsPerInch = 72;
constexpr double kMarginInches = 1;
constexpr double kTextWidthInches = 6.5;

struct Word {
    QString text;
    double x = 0; // points from the paper's left edge
    int line = 0; // counted through the document
};

// The form's body as the library holds it, with the clause in place of its placeholder, as clause
// insertion puts it there.
bool loadFormWithClause(RichTextBox &editor, const char *form, const char *clause, const QString &heading)
{
    const QDir data(testpaths::sourceDir() + QStringLiteral("/data"));
    const QString formFile = data.filePath(QString::fromLatin1(form));
    QStringList errors;
    const std::optional<FormSource> source = parseForm(formFile, testio::readFile(formFile), errors);
    const QString text = QString::fromUtf8(testio::readFile(data.filePath(QString::fromLatin1(clause))));
    if (!source || text.isEmpty())
        return false;
    editor.setTextRTF(source->rtf);
    const clauses::ClausePlacement placement = clauses::PlaceClause(editor.Text(), heading);
    editor.setSelStart(placement.selStart);
    editor.setSelLength(placement.selLength);
    editor.setSelText(placement.ownParagraph ? QLatin1Char('\n') + text.trimmed() : text.trimmed());
    return true;
}

// Every word of the editor's layout at the text width of the page, placed on the paper.
QList<Word> editorWords(RichTextBox &editor)
{
    QTextDocument &document = *editor.document();
    const qreal margin = document.documentMargin();
    const qreal perInch = editor.logicalDpiX();
    // The wrap width holds the document's margin on either side of the text.
    editor.setLineWrapMode(QTextEdit::FixedPixelWidth);
    editor.setLineWrapColumnOrWidth(qRound(kTextWidthInches * perInch + 2 * margin));
    editor.resize(int(8 * perInch), 600);
    QList<Word> words;
    int lineNumber = 0;
    static const QRegularExpression word(QStringLiteral("[^\\s\\x{00A0}]+"));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        const QString text = block.text();
        for (int i = 0; i < layout->lineCount(); ++i, ++lineNumber) {
            const QTextLine line = layout->lineAt(i);
            const QString lineText = text.mid(line.textStart(), line.textLength());
            for (auto it = word.globalMatch(lineText); it.hasNext();) {
                const auto match = it.next();
                const qreal x
                    = layout->position().x() + line.cursorToX(line.textStart() + int(match.capturedStart()));
                words.append({ match.captured(),
                    (x - margin) / perInch * kPointsPerInch + kMarginInches * kPointsPerInch, lineNumber });
            }
        }
        if (layout->lineCount() == 0)
            ++lineNumber;
    }
    return words;
}

// Every word of the PDF as pdftotext places it, in reading order: the lines of each page from the
// top, counted through the pages, and each line's words from the left.
QList<Word> pdfWords(const QString &pdf)
{
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
        { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
    process.waitForFinished(60000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression entry(
        QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
    struct Placed {
        Word word;
        int page = 0;
        double y = 0;
    };
    QList<Placed> placed;
    int page = 0;
    for (auto it = entry.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        if (match.captured(1).isEmpty()) {
            ++page;
            continue;
        }
        QString text = match.captured(3);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"));
        placed.append({ { text, match.captured(1).toDouble(), 0 }, page, match.captured(2).toDouble() });
    }
    std::stable_sort(placed.begin(), placed.end(),
        [](const Placed &a, const Placed &b) { return a.page != b.page ? a.page < b.page : a.y < b.y; });
    // Words less than two points apart in height stand on one line.
    int line = -1;
    for (qsizetype i = 0; i < placed.size(); ++i) {
        if (i == 0 || placed[i].page != placed[i - 1].page || placed[i].y - placed[i - 1].y > 2)
            ++line;
        placed[i].word.line = line;
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed &a, const Placed &b) {
        return a.word.line != b.word.line ? a.word.line < b.word.line : a.word.x < b.word.x;
    });
    QList<Word> words;
    for (const Placed &each : placed)
        words.append(each.word);
    return words;
}

// The words of each word's line, which two layouts must share for the word to be on the same line.
QList<QStringList> lineMates(const QList<Word> &words)
{
    QHash<int, QStringList> lines;
    for (const Word &word : words)
        lines[word.line].append(word.text);
    QList<QStringList> mates;
    for (const Word &word : words)
        mates.append(lines.value(word.line));
    return mates;
}

// Pairs of indexes of the same words in the two lists, in order (their longest common sequence):
// a word printed letter-spaced or lost pairs with nothing.
QList<std::pair<qsizetype, qsizetype>> matchedWords(const QList<Word> &a, const QList<Word> &b)
{
    const qsizetype rows = a.size() + 1;
    const qsizetype columns = b.size() + 1;
    std::vector<int> common(size_t(rows * columns), 0);
    const auto at = [&](qsizetype i, qsizetype j) -> int & { return common[size_t(i * columns + j)]; };
    for (qsizetype i = a.size() - 1; i >= 0; --i) {
        for (qsizetype j = b.size() - 1; j >= 0; --j)
            at(i, j) = a[i].text == b[j].text ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    }
    QList<std::pair<qsizetype, qsizetype>> pairs;
    for (qsizetype i = 0, j = 0; i < a.size() && j < b.size();) {
        if (a[i].text == b[j].text) {
            pairs.append({ i++, j++ });
        } else if (at(i + 1, j) >= at(i, j + 1)) {
            ++i;
        } else {
            ++j;
        }
    }
    return pairs;
}

} // namespace

TEST(PrintedForm, EveryWordOfAJuratPrintsOnItsEditorLineAndPlace)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    RichTextBox editor;
    ASSERT_TRUE(loadFormWithClause(editor, "forms/sales/deed-of-absolute-sale-of-registered-land.form",
        "clauses/Jurat/5.txt", QStringLiteral("(ACKNOWLEDGMENT)")));
    ASSERT_TRUE(editor.Text().contains(QStringLiteral("NOTARY PUBLIC")));

    // The print command's way: the editor's rich text into the word processor, Page Setup's Long
    // page with inch margins, and the print dialog confirmed with a PDF file as the printer.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("deed.pdf"));
    QPrinter &printer = dialogs::printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    auto *mime = new QMimeData;
    mime->setData(QStringLiteral("text/rtf"), editor.TextRTF());
    QGuiApplication::clipboard()->setMimeData(mime);
    auto app = wp::create(wp::Need::Printing);
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(app->addDocument());
    ASSERT_TRUE(app->paste());
    const std::pair<wp::PageValue, double> page[]
        = { { wp::PageValue::Width, 8.5 }, { wp::PageValue::Height, 13 },
              { wp::PageValue::LeftMargin, kMarginInches }, { wp::PageValue::RightMargin, kMarginInches },
              { wp::PageValue::TopMargin, 1 }, { wp::PageValue::BottomMargin, 1 } };
    for (const auto &[which, inches] : page)
        ASSERT_TRUE(app->setPageValue(which, wp::InchesToPoints(float(inches))));
    QTimer::singleShot(0, [] {
        if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget()))
            dialog->accept();
    });
    ASSERT_TRUE(app->showPrintDialog());
    ASSERT_TRUE(QFileInfo(pdf).size() > 0) << "the print dialog printed no PDF";

    const QList<Word> screen = editorWords(editor);
    const QList<Word> paper = pdfWords(pdf);
    const QList<QStringList> screenLines = lineMates(screen);
    const QList<QStringList> paperLines = lineMates(paper);
    int sameLine = 0;
    int inPlace = 0;
    QStringList astray;
    for (const auto &[s, p] : matchedWords(screen, paper)) {
        const bool lineKept = screenLines[s] == paperLines[p];
        const bool placed = std::abs(paper[p].x - screen[s].x) <= 1.0;
        sameLine += lineKept;
        inPlace += lineKept && placed;
        if ((!lineKept || !placed) && astray.size() < 10)
            astray.append(QStringLiteral("%1 at %2 pt, on screen %3 pt")
                              .arg(screen[s].text)
                              .arg(paper[p].x, 0, 'f', 1)
                              .arg(screen[s].x, 0, 'f', 1));
    }
    const auto share = [&](int count) { return QString::number(100.0 * count / screen.size(), 'f', 1); };
    std::cout << screen.size() << " words: " << share(sameLine).toStdString() << " % on the same line, "
              << share(inPlace).toStdString() << " % also within 1 pt\n";
    EXPECT_EQ(sameLine, screen.size()) << astray.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(inPlace, screen.size()) << astray.join(QStringLiteral("; ")).toStdString();
}
