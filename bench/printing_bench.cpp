#include "printrtf.h"
#include "richtextbox.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// The program's own printing of a long form into a PDF: the layout at the printer's resolution and
// the drawing of every page, which hold the window until the last page is done.
namespace {

// 250 justified paragraphs of 80 words at 12 points, every ninth word bold: 22 legal-size pages.
QByteArray fiftyPageForm()
{
    const char *const words[]
        = { "the", "Lessor", "hereby", "leases", "unto", "Lessee", "premises", "at", "Quezon", "City", "for",
              "a", "term", "of", "two", "years", "Se\\'f1or", "\\u8369?25,000", "monthly", "rent" };
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs24\n";
    int w = 0;
    for (int p = 0; p < 250; ++p) {
        rtf += "\\pard\\qj\\sa120 ";
        for (int i = 0; i < 80; ++i, ++w)
            rtf += w % 9 == 0 ? "{\\b " + QByteArray(words[w % 20]) + "} " : QByteArray(words[w % 20]) + ' ';
        rtf += "\\par\n";
    }
    return rtf + '}';
}

void printFiftyPageForm(benchmark::State &state)
{
    RichTextBox editor;
    editor.setTextRTF(fiftyPageForm());
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("form.pdf")));
    printer.setPageSize(QPageSize(QPageSize::Legal));
    int pages = 0;
    for (auto _ : state)
        pages = PrintRTF(editor, printer, 1620, 1440, 1440, 1440);
    state.counters["pages"] = pages;
}

} // namespace

BENCHMARK(printFiftyPageForm)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
