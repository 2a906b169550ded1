#include "benchdocuments.h"
#include "officeconverter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>

#include <benchmark/benchmark.h>

// A 10-page form saved as .doc and a .doc opened, each a conversion by the real LibreOffice: the
// run's first conversion (the kept office starts) as a counter, the later ones as the iterations.
namespace {

double secondsFor(const auto &work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

enum class Office { Kept, FreshEachTime };

void convertTenPageForm(benchmark::State &state, bool toDoc, Office kind)
{
    if (office::sofficePath().isEmpty()) {
        state.SkipWithError("LibreOffice is not installed");
        return;
    }
    QTemporaryDir folder;
    const QString rtf = folder.filePath(QStringLiteral("form.rtf"));
    QFile file(rtf);
    if (!file.open(QIODevice::WriteOnly) || file.write(benchdocuments::formOfPages(10, true)) < 0) {
        state.SkipWithError("the form could not be written");
        return;
    }
    file.close();
    QDir(folder.path()).mkdir(QStringLiteral("back"));
    QString doc;
    // The run's first conversion starts the kept office.
    state.counters["first_s"]
        = secondsFor([&] { doc = office::convert(rtf, QStringLiteral("doc"), folder.path()).path; });
    for ([[maybe_unused]] auto _ : state) {
        if (kind == Office::FreshEachTime)
            office::endKeptOffice();
        const office::Conversion result = toDoc
            ? office::convert(rtf, QStringLiteral("doc"), folder.path())
            : office::convert(doc, QStringLiteral("rtf"), folder.filePath(QStringLiteral("back")));
        if (result.path.isEmpty())
            state.SkipWithError(result.report.toStdString().c_str());
    }
}

void docSaveTenPages(benchmark::State &state)
{
    convertTenPageForm(state, true, Office::Kept);
}

void docOpenTenPages(benchmark::State &state)
{
    convertTenPageForm(state, false, Office::Kept);
}

// Each conversion starting LibreOffice afresh, as every one did before the office was kept.
void docSaveTenPagesFreshOfficeEachTime(benchmark::State &state)
{
    convertTenPageForm(state, true, Office::FreshEachTime);
}

} // namespace

BENCHMARK(docSaveTenPages)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(docOpenTenPages)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(docSaveTenPagesFreshOfficeEachTime)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
