#include "editorsubsystem.h"
#include "frmmain.h"
#include "richtextbox.h"

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

// One keystroke in a long form: the editor takes the character, and the change handler records a
// snapshot of the whole document as RTF.
namespace {

// About 50 pages: 250 justified paragraphs of 80 words (an accented letter and a peso sign among
// them), every ninth word bold, every thirteenth italic.
QByteArray fiftyPageForm()
{
    const char *const words[]
        = { "the", "Lessor", "hereby", "leases", "unto", "Lessee", "premises", "at", "Quezon", "City", "for",
              "a", "term", "of", "two", "years", "Se\\'f1or", "\\u8369?25,000", "monthly", "rent" };
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\f0\\fs24\n";
    int w = 0;
    for (int p = 0; p < 250; ++p) {
        rtf += "\\pard\\qj\\sa120 ";
        for (int i = 0; i < 80; ++i, ++w) {
            const QByteArray word(words[w % 20]);
            if (w % 9 == 0)
                rtf += "{\\b " + word + "} ";
            else if (w % 13 == 0)
                rtf += "{\\i " + word + "} ";
            else
                rtf += word + ' ';
        }
        rtf += "\\par\n";
    }
    return rtf + '}';
}

void keystrokeWithSnapshot(benchmark::State &state)
{
    frmMain window;
    attachEditor(window);
    RichTextBox &editor = *window.txtContent;
    editor.setTextRTF(fiftyPageForm());
    editor.setSelStart(editor.Text().size() / 2);
    state.counters["rtf_kB"] = double(editor.TextRTF().size()) / 1024;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&editor, &press);
    }
}

} // namespace

BENCHMARK(keystrokeWithSnapshot)->Unit(benchmark::kMillisecond);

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
