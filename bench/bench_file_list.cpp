// Refreshing a file list of 10,000 entries: from empty, again at the same count (which must reuse
// every row), then down to 10; a QListWidget filled with the same strings for comparison.
#include "FileListEntry.h"
#include "ViewDragAndDropFilesList.h"
#include "ViewItemLabelReorganisable.h"

#include <QApplication>
#include <QListWidget>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int entryCount = 10000;
constexpr int shrunkCount = 10;

QStringList paths(int count)
{
    QStringList result;
    for (int i = 0; i < count; ++i)
        result << QStringLiteral("/media/project/audio/take %1.wav").arg(i);
    return result;
}

std::unique_ptr<ViewDragAndDropFilesList> list_with_entries(const QStringList& texts)
{
    auto list = std::make_unique<ViewDragAndDropFilesList>(nullptr, QRect(0, 0, 400, 300));
    for (const QString& text : texts)
        list->entries.push_back(FileListEntry::for_path(text));
    return list;
}

// What the event loop does before the next user action: polish new widgets, delete dropped ones.
void run_posted_events()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_FileListRefreshFromEmpty(benchmark::State& state)
{
    const QStringList texts = paths(entryCount);
    for (auto _ : state) {
        state.PauseTiming();
        auto list = list_with_entries(texts);
        state.ResumeTiming();
        list->refresh_rows();
        run_posted_events();
        state.PauseTiming();
        if (list->rows.size() != entryCount)
            state.SkipWithError("wrong number of rows");
        list.reset();
        run_posted_events();
        state.ResumeTiming();
    }
}

void BM_FileListRefreshSameCount(benchmark::State& state)
{
    auto list = list_with_entries(paths(entryCount));
    list->refresh_rows();
    run_posted_events();
    const QList<ViewItemLabelReorganisable*> before = list->rows;
    for (auto _ : state) {
        list->refresh_rows();
        run_posted_events();
    }
    if (list->rows != before)
        state.SkipWithError("rows were created or dropped");
}

void BM_FileListShrinkTo10(benchmark::State& state)
{
    const QStringList texts = paths(entryCount);
    for (auto _ : state) {
        state.PauseTiming();
        auto list = list_with_entries(texts);
        list->refresh_rows();
        run_posted_events();
        list->entries.resize(shrunkCount);
        state.ResumeTiming();
        list->refresh_rows();
        run_posted_events();  // the surplus rows go when control returns to the event loop
        state.PauseTiming();
        if (list->rows.size() != shrunkCount)
            state.SkipWithError("wrong number of rows");
        list.reset();
        run_posted_events();
        state.ResumeTiming();
    }
}

void BM_QListWidgetFill(benchmark::State& state)
{
    const QStringList texts = paths(entryCount);
    for (auto _ : state) {
        state.PauseTiming();
        auto widget = std::make_unique<QListWidget>();
        widget->resize(400, 300);
        state.ResumeTiming();
        widget->addItems(texts);
        run_posted_events();
        state.PauseTiming();
        if (widget->count() != entryCount)
            state.SkipWithError("wrong number of items");
        widget.reset();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_FileListRefreshFromEmpty)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FileListRefreshSameCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileListShrinkTo10)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_QListWidgetFill)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
