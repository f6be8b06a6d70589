// The file list shown in a 400 x 300 window against a QListView with a string model, at 1,000, 10,000
// and 100,000 entries, each figure up to the frame the user sees: filling from empty, a refresh at
// the same count, one page of scrolling and shrinking to 10; refresh and scrolling of ours also at
// 1,000,000. The item view is measured as it comes
// and with uniform item sizes, its fastest setting. Memory is measured by file_list_memory_probe.
#include "BenchMain.h"
#include "BenchSupport.h"
#include "FileListEntry.h"
#include "FileListRelease_p.h"
#include "ViewDragAndDropFilesList.h"
#include "ViewItemLabelReorganisable.h"

#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>
#include <benchmark/benchmark.h>

namespace {

constexpr int shrunkCount = 10;
const QSize viewSize(400, 300);

QStringList paths(int count)
{
    QStringList result;
    result.reserve(count);
    for (int i = 0; i < count; ++i)
        result << QStringLiteral("/media/project/shot_010/frame_%1.exr").arg(i, 6, 10, QLatin1Char('0'));
    return result;
}

void fill_entries(ViewDragAndDropFilesList* list, const QStringList& texts)
{
    list->entries.clear();
    list->entries.reserve(size_t(texts.size()));
    for (const QString& text : texts)
        list->entries.push_back(FileListEntry::for_path(text));
}

// A shown window holding the list or the view over its whole area.
struct Shown
{
    std::unique_ptr<QWidget> window = bench::shown_window(viewSize);
    ViewDragAndDropFilesList* list = nullptr;
    QListView* view = nullptr;
    QStringListModel* model = nullptr;

    Shown(bool ours, bool uniform = false)
    {
        if (ours) {
            list = new ViewDragAndDropFilesList(window.get(), QRect(QPoint(0, 0), viewSize));
            list->show();
        } else {
            view = new QListView(window.get());
            view->setGeometry(QRect(QPoint(0, 0), viewSize));
            view->setUniformItemSizes(uniform);
            model = new QStringListModel(view);
            view->setModel(model);
            view->show();
        }
        frame();
    }
    void frame() { bench::next_frame(window.get()); }
    QScrollBar* bar() const { return list ? list->scrollArea->verticalScrollBar() : view->verticalScrollBar(); }
    void set(const QStringList& texts)
    {
        if (list) {
            fill_entries(list, texts);
            list->refresh_rows();
        } else {
            model->setStringList(texts);
        }
        frame();
    }
    int count() const { return list ? int(list->entries.size()) : model->rowCount(); }
};

// Ours: 0, the item view: 1, with uniform item sizes: 2.
std::unique_ptr<Shown> make_shown(int side)
{
    return std::make_unique<Shown>(side == 0, side == 2);
}

void fill(benchmark::State& state, int side)
{
    const QStringList texts = paths(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = make_shown(side);
        state.ResumeTiming();
        shown->set(texts);
        state.PauseTiming();
        if (shown->count() != texts.size())
            state.SkipWithError("wrong count");
        shown.reset();
        state.ResumeTiming();
    }
}

void refresh(benchmark::State& state, int side)
{
    const QStringList texts = paths(int(state.range(0)));
    auto owned = make_shown(side);
    Shown& shown = *owned;
    shown.set(texts);
    const QList<ViewItemLabelReorganisable*> rows = shown.list ? shown.list->rows : QList<ViewItemLabelReorganisable*>();
    for (auto _ : state) {
        if (shown.list) {
            shown.list->refresh_rows();
        } else {
            shown.model->setStringList(texts);
        }
        shown.frame();
    }
    if (shown.list && shown.list->rows != rows)
        state.SkipWithError("rows were created or dropped");
}

void scroll_page(benchmark::State& state, int side)
{
    auto owned = make_shown(side);
    Shown& shown = *owned;
    shown.set(paths(int(state.range(0))));
    QScrollBar* bar = shown.bar();
    bar->setValue(bar->maximum() / 2);
    shown.frame();
    int direction = 1;
    for (auto _ : state) {
        bar->setValue(bar->value() + direction * bar->pageStep());
        shown.frame();
        direction = -direction;
    }
}

void shrink(benchmark::State& state, int side)
{
    const QStringList texts = paths(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = make_shown(side);
        shown->set(texts);
        state.ResumeTiming();
        if (shown->list) {
            shown->list->truncate_entries(shrunkCount);
        } else {
            shown->model->removeRows(shrunkCount, shown->model->rowCount() - shrunkCount);
        }
        shown->frame();
        state.PauseTiming();
        if (shown->count() != shrunkCount)
            state.SkipWithError("wrong count");
        while (FileListRelease::pending_entries() > 0)  // the dropped entries, freed while idle
            QCoreApplication::processEvents();
        shown.reset();
        state.ResumeTiming();
    }
}

void register_all()
{
    const char* sides[] = {"ours", "listview", "listview_uniform"};
    const std::pair<const char*, void (*)(benchmark::State&, int)> figures[] = {
        {"fill", fill}, {"refresh", refresh}, {"scroll_page", scroll_page}, {"shrink_to_10", shrink}};
    for (const auto& [figure, function] : figures) {
        for (int side = 0; side < 3; ++side) {
            auto* b = benchmark::RegisterBenchmark((std::string("file_list_") + figure + "/" + sides[side]).c_str(),
                                                   function, side);
            b->Unit(benchmark::kMillisecond)->Arg(1000)->Arg(10000)->Arg(100000);
            // Filling the item view without uniform sizes takes seconds at 100,000 rows.
            if (function == fill || function == shrink)
                b->Iterations(3);
        }
    }
    // A list taller than a widget can be, ours alone: its content widget is a window onto the part
    // in view.
    for (const auto& [figure, function] : {figures[1], figures[2]}) {
        benchmark::RegisterBenchmark((std::string("file_list_") + figure + "/ours").c_str(), function, 0)
            ->Unit(benchmark::kMillisecond)
            ->Arg(1000000);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    return bench::run_with_application(argc, argv, register_all);
}
