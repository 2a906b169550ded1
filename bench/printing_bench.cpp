#include "benchdocuments.h"
#include "printrtf.h"
#include "richtextbox.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// The program's own printing of a long form into a PDF: the layout at the printer's resolution and
// the drawing of every page, which hold the window until the last page is done.
namespace {

void printFiftyPageForm(benchmark::State &state)
{
    RichTextBox editor;
    // 22 legal-size pages at these margins.
    editor.setTextRTF(benchdocuments::fiftyPageForm(false));
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("form.pdf")));
    printer.setPageSize(QPageSize(QPageSize::Legal));
    int pages = 0;
    for ([[maybe_unused]] auto _ : state)
        pages = PrintRTF(editor, printer, 1620, 1440, 1440, 1440);
    state.counters["pages"] = pages;
}

} // namespace

BENCHMARK(printFiftyPageForm)->Unit(benchmark::kMillisecond);
