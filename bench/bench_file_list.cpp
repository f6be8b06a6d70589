// The file list shown in a 400 x 300 window against a QListView with uniform item sizes (the item
// view's fastest setting) over a QStringListModel, at 100,000 and 1,000,000 entries, each figure up to
// the frame the user sees: filling an empty list through add_files (duplicate check included), Clear
// All until the event loop is idle again, removing one entry from the middle, a refresh at the same
// count and one page of scrolling. The item view as it comes (without uniform sizes) is measured at
// 100,000 for reference. Memory is measured by file_list_memory_probe.
#include "BenchMain.h"
#include "BenchSupport.h"
#include "FileListRelease_p.h"
#include "ViewDragAndDropFilesList.h"
#include "ViewItemLabelReorganisable.h"

#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>
#include <benchmark/benchmark.h>

#include <map>

namespace {

const QSize viewSize(400, 300);

// The same paths for every figure of a count: building a million strings takes longer than the figures.
const QStringList& shared_paths(int count)
{
    static std::map<int, QStringList> made;
    auto it = made.find(count);
    if (it == made.end())
        it = made.emplace(count, bench::file_paths(count)).first;
    return it->second;
}

enum Side { Ours, ListView, ListViewUniform };

// A shown window holding the list or the view over its whole area.
struct Shown
{
    // The window is the parent of the view, and the view of the model, so resetting the window
    // frees them; the plain pointers below own nothing.
    std::unique_ptr<QWidget> window = bench::shown_window(viewSize);
    ViewDragAndDropFilesList* list = nullptr;
    QListView* view = nullptr;
    QStringListModel* model = nullptr;

    explicit Shown(Side side)
    {
        if (side == Ours) {
            list = new ViewDragAndDropFilesList(window.get(), QRect(QPoint(0, 0), viewSize));
            list->show();
        } else {
            view = new QListView(window.get());
            view->setGeometry(QRect(QPoint(0, 0), viewSize));
            view->setUniformItemSizes(side == ListViewUniform);
            model = new QStringListModel(view);
            view->setModel(model);
            view->show();
        }
        frame();
    }
    ~Shown() { idle(); }
    void frame() { bench::next_frame(window.get()); }
    // Until what the list hands to the idle loop is done.
    void idle()
    {
        while (FileListRelease::pending_entries() > 0)
            QCoreApplication::processEvents();
    }
    QScrollBar* bar() const { return list ? list->scrollArea->verticalScrollBar() : view->verticalScrollBar(); }
    void fill(const QStringList& texts)
    {
        if (list)
            list->add_files(texts);
        else
            model->setStringList(texts);
        frame();
    }
    int count() const { return list ? int(list->entries.size()) : model->rowCount(); }
};

void check_count(benchmark::State& state, const Shown& shown, qsizetype expected)
{
    if (shown.count() != expected)
        state.SkipWithError("wrong count");
}

void fill(benchmark::State& state, Side side)
{
    const QStringList& texts = shared_paths(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<Shown>(side);
        state.ResumeTiming();
        shown->fill(texts);
        state.PauseTiming();
        check_count(state, *shown, texts.size());
        shown.reset();
        state.ResumeTiming();
    }
}

// The list alone holds the paths, as after a drop: clearing frees them.
void clear_all(benchmark::State& state, Side side)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<Shown>(side);
        shown->fill(bench::file_paths(int(state.range(0))));
        state.ResumeTiming();
        if (shown->list)
            shown->list->act_context_menu_clear_all();
        else
            shown->model->setStringList(QStringList());
        shown->frame();
        shown->idle();
        state.PauseTiming();
        check_count(state, *shown, 0);
        shown.reset();
        state.ResumeTiming();
    }
}

void remove_one(benchmark::State& state, Side side)
{
    const QStringList& texts = shared_paths(int(state.range(0)));
    Shown shown(side);
    shown.fill(texts);
    for (auto _ : state) {
        const int middle = shown.count() / 2;
        if (shown.list) {
            shown.list->contextUuid = shown.list->entries[size_t(middle)]->uuid;
            shown.list->act_context_menu_remove();
        } else {
            shown.model->removeRows(middle, 1);
        }
        shown.frame();
    }
    check_count(state, shown, texts.size() - qsizetype(state.iterations()));
}

void refresh(benchmark::State& state, Side side)
{
    const QStringList& texts = shared_paths(int(state.range(0)));
    Shown shown(side);
    shown.fill(texts);
    const QList<ViewItemLabelReorganisable*> rows = shown.list ? shown.list->rows : QList<ViewItemLabelReorganisable*>();
    for (auto _ : state) {
        if (shown.list)
            shown.list->refresh_rows();
        else
            shown.model->setStringList(texts);
        shown.frame();
    }
    if (shown.list && shown.list->rows != rows)
        state.SkipWithError("rows were created or dropped");
}

void scroll_page(benchmark::State& state, Side side)
{
    Shown shown(side);
    shown.fill(shared_paths(int(state.range(0))));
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

void register_all()
{
    const std::pair<const char*, Side> sides[] = {
        {"ours", Ours}, {"listview_uniform", ListViewUniform}, {"listview", ListView}};
    const std::pair<const char*, void (*)(benchmark::State&, Side)> figures[] = {
        {"fill", fill}, {"clear_all", clear_all}, {"remove_one", remove_one}, {"refresh", refresh},
        {"scroll_page", scroll_page}};
    for (const auto& [figure, function] : figures) {
        for (const auto& [sideName, side] : sides) {
            auto* b = benchmark::RegisterBenchmark((std::string("file_list_") + figure + "/" + sideName).c_str(),
                                                   function, side);
            b->Unit(benchmark::kMillisecond)->Arg(100000);
            // The item view without uniform sizes lays out every row: seconds at a million.
            if (side != ListView)
                b->Arg(1000000);
            if (function == fill || function == clear_all)
                b->Iterations(5);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    return bench::run_with_application(argc, argv, register_all);
}
