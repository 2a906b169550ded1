#include "benchdocuments.h"
#include "editorsubsystem.h"
#include "frmmain.h"
#include "richtextbox.h"
#include "undohistory.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTextDocument>

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

// Typing in a form of 1, 50 and 200 pages in the shown main window: from the key press through the
// change handler (its undo snapshot included) to the editor's repaint, and the resident memory that
// 100 keys add.
namespace {

double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / (1024 * 1024) : 0;
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

// Counts the editor's paints, to show that each key was painted.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// The main window shown at the viewer's tab, with the editor's handlers attached.
struct ShownViewer {
    explicit ShownViewer(bool wholeRtfSnapshots)
    {
        attachEditor(window);
        // The snapshots as the undo history once took them: the whole document as RTF on every
        // change, 75 of them kept.
        if (wholeRtfSnapshots)
            QObject::connect(window.txtContent, &RichTextBox::Change, &window,
                [this] { rtfHistory.record(window.txtContent->TextRTF()); });
        window.resize(1024, 768);
        window.show();
        window.SSTab->setCurrentIndex(2);
    }

    UndoHistory rtfHistory;
    frmMain window;
};

void typeAndRepaint(benchmark::State &state, bool wholeRtfSnapshots)
{
    ShownViewer viewer(wholeRtfSnapshots);
    RichTextBox &editor = *viewer.window.txtContent;
    editor.setTextRTF(benchdocuments::formOfPages(int(state.range(0)), true));
    editor.setFocus();
    editor.setSelStart(int(editor.document()->characterCount() / 2));
    editor.ensureCursorVisible();
    QCoreApplication::processEvents();
    editor.viewport()->repaint();
    const double residentBefore = residentMiB();
    PaintCounter counter;
    editor.viewport()->installEventFilter(&counter);

    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        const int paintsBefore = counter.paints;
        QApplication::sendEvent(&editor, &press);
        // The repaint the key asked for, as the event loop runs it.
        const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (counter.paints == paintsBefore && std::chrono::steady_clock::now() < patience)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const auto end = std::chrono::steady_clock::now();
        milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    state.counters["median_ms"] = percentile(milliseconds, 0.5);
    state.counters["p90_ms"] = percentile(milliseconds, 0.9);
    state.counters["paints"] = counter.paints;
    state.counters["rss_MiB"] = residentMiB();
    state.counters["rss_growth_MiB"] = residentMiB() - residentBefore;
}

void keystrokeToRepaint(benchmark::State &state)
{
    typeAndRepaint(state, false);
}

// For comparison, on the same machine in the same run: the whole-RTF snapshots of old.
void keystrokeToRepaintWithWholeRtfSnapshots(benchmark::State &state)
{
    typeAndRepaint(state, true);
}

// A form shown in the viewer is a change of its own: the history's memory over 75 forms shown one
// after another (five pages each), its snapshots against the whole-RTF ones of old.
void showForms(benchmark::State &state, bool wholeRtfSnapshots)
{
    ShownViewer viewer(wholeRtfSnapshots);
    RichTextBox &editor = *viewer.window.txtContent;
    const QByteArray form = benchdocuments::formOfPages(5, true);
    editor.setTextRTF(form);
    QCoreApplication::processEvents();
    const double residentBefore = residentMiB();
    for ([[maybe_unused]] auto _ : state) {
        editor.setTextRTF(form);
        QCoreApplication::processEvents();
    }
    state.counters["rss_growth_MiB"] = residentMiB() - residentBefore;
}

void seventyFiveFormsShown(benchmark::State &state)
{
    showForms(state, false);
}

void seventyFiveFormsShownWithWholeRtfSnapshots(benchmark::State &state)
{
    showForms(state, true);
}

// 100 keys into forms of 1, 50 and 200 pages.
void typedAtEachLength(benchmark::internal::Benchmark *run)
{
    run->Arg(1)->Arg(50)->Arg(200)->ArgName("pages")->Iterations(100)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(seventyFiveFormsShown)->Iterations(75)->Unit(benchmark::kMillisecond);
BENCHMARK(seventyFiveFormsShownWithWholeRtfSnapshots)->Iterations(75)->Unit(benchmark::kMillisecond);
BENCHMARK(keystrokeToRepaint)->Apply(typedAtEachLength);
BENCHMARK(keystrokeToRepaintWithWholeRtfSnapshots)->Apply(typedAtEachLength);
