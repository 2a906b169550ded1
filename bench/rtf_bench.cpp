#include "rtfreader.h"
#include "rtfwriter.h"
#include "tabstops.h"

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <memory>

#include <benchmark/benchmark.h>

// Our RTF codec against QTextDocument's own HTML import and export of the same document.
namespace {

// A form of the given length, five paragraphs of 80 words to a page, with every kind of formatting
// the editor gives, a bullet list every twentieth paragraph, the numbered clauses of one list
// running through the whole form (as a file's \ls reads), tab stops with leaders (a signature
// block's) on every fourth and a table every fiftieth.
QTextDocument *formOfPages(int pages)
{
    auto *doc = new QTextDocument;
    doc->setDefaultFont(QFont("Times New Roman", 12));
    QTextCursor cursor(doc);
    const QStringList words
        = { "WHEREAS", "the", "Vendor", "is", "owner", "of", "a", "parcel", "land", "situated", "in",
              "Makati", "City", "Señor", "₱50,000", "“Buyer”", "hereby", "agrees", "and", "binds", "itself" };
    const QStringList fonts = { "Times New Roman", "Arial", "Courier New" };
    const qreal sizes[] = { 10, 11, 12, 14 };
    const QColor colors[] = { Qt::black, QColor(0x80, 0, 0), QColor(0, 0, 0x80), QColor(0x20, 0x60, 0x20) };
    const Qt::Alignment alignments[]
        = { Qt::AlignLeft, Qt::AlignJustify, Qt::AlignHCenter, Qt::AlignJustify };
    int w = 0;
    QTextList *clauses = nullptr;
    for (int p = 0; p < pages * 5; ++p) {
        QTextBlockFormat block;
        block.setAlignment(alignments[p % 4]);
        block.setLeftMargin(p % 3 == 0 ? 48 : 0);
        block.setTextIndent(p % 5 == 0 ? 32 : 0);
        block.setBottomMargin(8);
        if (p % 4 == 1)
            rtf::setTabStops(block,
                { { 96, QTextOption::LeftTab, rtf::TabLeader::None },
                    { 288, QTextOption::CenterTab, rtf::TabLeader::Underline },
                    { 576, QTextOption::RightTab, rtf::TabLeader::Dots } });
        if (p > 0)
            cursor.insertBlock(block);
        else
            cursor.setBlockFormat(block);
        if (p % 20 == 10)
            cursor.createList(QTextListFormat::ListDisc);
        if (p % 20 == 15) {
            if (clauses)
                clauses->add(cursor.block());
            else
                clauses = cursor.createList(QTextListFormat::ListDecimal);
        }
        for (int i = 0; i < 80; ++i, ++w) {
            QTextCharFormat format;
            format.setFontFamilies({ fonts[(w / 7) % 3] });
            format.setFontPointSize(sizes[(w / 11) % 4]);
            format.setFontWeight(w % 13 == 0 ? QFont::Bold : QFont::Normal);
            format.setFontItalic(w % 17 == 0);
            format.setFontUnderline(w % 19 == 0);
            format.setForeground(colors[(w / 23) % 4]);
            cursor.insertText(words[w % words.size()] + QLatin1Char(i % 20 == 19 ? '\t' : ' '), format);
        }
        // A schedule of parties and amounts every fiftieth paragraph, as forms set them in tables.
        if (p % 50 == 25) {
            QTextTableFormat tableFormat;
            tableFormat.setColumnWidthConstraints({ QTextLength(QTextLength::FixedLength, 200),
                QTextLength(QTextLength::FixedLength, 160), QTextLength(QTextLength::FixedLength, 120) });
            QTextTable *table = cursor.insertTable(12, 3, tableFormat);
            for (int cell = 0; cell < 36; ++cell, ++w) {
                QTextCursor inCell = table->cellAt(cell / 3, cell % 3).firstCursorPosition();
                QTextCharFormat format;
                format.setFontWeight(cell < 3 ? QFont::Bold : QFont::Normal);
                inCell.insertText(
                    words[w % words.size()] + QLatin1Char(' ') + words[(w + 5) % words.size()], format);
            }
            cursor.movePosition(QTextCursor::End);
        }
    }
    return doc;
}

// About 100 pages.
const QTextDocument &hundredPageForm()
{
    static const QTextDocument *document = formOfPages(100);
    return *document;
}

void rtfWrite(benchmark::State &state)
{
    const QTextDocument &document = hundredPageForm();
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(rtf::write(document));
}

void htmlWrite(benchmark::State &state)
{
    const QTextDocument &document = hundredPageForm();
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(document.toHtml());
}

void rtfRead(benchmark::State &state)
{
    const QByteArray data = rtf::write(hundredPageForm());
    for ([[maybe_unused]] auto _ : state) {
        QTextDocument document;
        rtf::read(data, document);
        benchmark::DoNotOptimize(document.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * data.size());
}

void htmlRead(benchmark::State &state)
{
    const QString html = hundredPageForm().toHtml();
    for ([[maybe_unused]] auto _ : state) {
        QTextDocument document;
        document.setHtml(html);
        benchmark::DoNotOptimize(document.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * html.size() * 2);
}

// The writer's time against the form's length: 10, 100 and 1,000 pages.
void rtfWriteByPages(benchmark::State &state)
{
    const std::unique_ptr<QTextDocument> document(formOfPages(int(state.range(0))));
    qsizetype size = 0;
    for ([[maybe_unused]] auto _ : state)
        size = rtf::write(*document).size();
    state.counters["rtf_MB"] = double(size) / (1024 * 1024);
}

BENCHMARK(rtfWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(rtfWriteByPages)
    ->Arg(10)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->ArgName("pages")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(htmlWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(rtfRead)->Unit(benchmark::kMillisecond);
BENCHMARK(htmlRead)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
