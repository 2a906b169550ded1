#include "benchdocuments.h"
#include "editorsubsystem.h"
#include "frmmain.h"
#include "richtextbox.h"

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

// One keystroke in a long form: the editor takes the character, and the change handler records a
// snapshot of the whole document as RTF.
namespace {

void keystrokeWithSnapshot(benchmark::State &state)
{
    frmMain window;
    attachEditor(window);
    RichTextBox &editor = *window.txtContent;
    editor.setTextRTF(benchdocuments::fiftyPageForm(true));
    editor.setSelStart(editor.Text().size() / 2);
    state.counters["rtf_kB"] = double(editor.TextRTF().size()) / 1024;
    for ([[maybe_unused]] auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&editor, &press);
    }
}

} // namespace

BENCHMARK(keystrokeWithSnapshot)->Unit(benchmark::kMillisecond);
