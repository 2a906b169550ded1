#include "clauseplacement.h"
#include "richtextbox.h"

#include <benchmark/benchmark.h>

// Finding where a clause goes in a long form: the editor's plain text, upper-cased letter by
// letter, scanned for a placeholder that stands at its very end (the worst case).
namespace {

QString fiftyPageText()
{
    const QString paragraph = QStringLiteral(
        "The Lessor hereby leases unto the Lessee the premises at Quezon City for a term of two years, "
        "Señor, at a monthly rent of ₱25,000 payable in advance within the first five days of each month. ")
                                  .repeated(8);
    QStringList paragraphs;
    for (int p = 0; p < 250; ++p)
        paragraphs.append(paragraph);
    paragraphs.append(QStringLiteral("(acknowledgment)"));
    return paragraphs.join(QLatin1Char('\n'));
}

void placeholderAtTheEnd(benchmark::State &state)
{
    RichTextBox editor;
    editor.setText(fiftyPageText());
    const QString heading = QStringLiteral("(ACKNOWLEDGMENT)");
    state.counters["chars"] = double(editor.Text().size());
    for ([[maybe_unused]] auto _ : state) {
        const clauses::ClausePlacement placement = clauses::PlaceClause(editor.Text(), heading);
        benchmark::DoNotOptimize(placement.selStart);
    }
}

} // namespace

BENCHMARK(placeholderAtTheEnd)->Unit(benchmark::kMillisecond);
