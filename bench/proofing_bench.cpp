#include "grammarchecker.h"
#include "librarysource.h"
#include "rtfreader.h"
#include "spellchecker.h"
#include "spellingdialog.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>

// The spelling and grammar check of a long form, as the dialog runs it: every issue found, its
// suggestions made, and "Ignore Once" to the next, to the end of the document.
namespace {

// The delivered forms' paragraphs, one after another, until there are count of them with words
// in them; every tenth such paragraph gets a slip of typing and every fifteenth a grammar slip.
QString libraryDocument(int count)
{
    QStringList paragraphs;
    int withWords = 0;
    const LibrarySource library = readLibrarySource(QStringLiteral(ZENDRELL_DATA_DIR));
    while (withWords < count) {
        for (const FormSource &form : library.forms) {
            QTextDocument document;
            rtf::read(form.rtf, document);
            for (QString paragraph : document.toPlainText().split(u'\n')) {
                if (withWords >= count)
                    break;
                if (paragraph.count(u' ') >= 3) {
                    ++withWords;
                    if (withWords % 10 == 0)
                        paragraph.replace(QStringLiteral("the "), QStringLiteral("teh "));
                    if (withWords % 15 == 0)
                        paragraph += QStringLiteral(" They was there.");
                }
                paragraphs << paragraph;
            }
            if (withWords >= count)
                break;
        }
    }
    return paragraphs.join(u'\n');
}

std::unique_ptr<SpellChecker> loadChecker()
{
    static QTemporaryDir folder;
    return SpellChecker::load(folder.filePath(QStringLiteral("personal-words.txt")));
}

// The whole check of a form with paragraphs paragraphs; the longest single step (from one
// question to the next, while the window waits) is reported as "longest_step_ms".
void checkWholeForm(benchmark::State &state)
{
    const auto checker = loadChecker();
    if (!checker) {
        state.SkipWithError("no Hunspell dictionary installed");
        return;
    }
    GrammarChecker grammar;
    const QString text = libraryDocument(int(state.range(0)));
    double longestStep = 0;
    int issues = 0;
    for ([[maybe_unused]] auto _ : state) {
        QTextDocument document(text);
        SpellingDialog dialog(document, *checker, &grammar);
        issues = 0;
        QElapsedTimer step;
        step.start();
        dialog.start();
        while (dialog.hasIssue()) {
            longestStep = std::max(longestStep, double(step.nsecsElapsed()) / 1e6);
            ++issues;
            step.restart();
            dialog.ignoreOnce();
        }
        longestStep = std::max(longestStep, double(step.nsecsElapsed()) / 1e6);
    }
    state.counters["issues"] = issues;
    state.counters["longest_step_ms"] = longestStep;
}

void loadDictionaries(benchmark::State &state)
{
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(loadChecker());
}

} // namespace

// 150 paragraphs, and 400: more than a 10-page form holds.
BENCHMARK(checkWholeForm)->Arg(150)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(loadDictionaries)->Unit(benchmark::kMillisecond);
