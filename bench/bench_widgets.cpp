// 1,000 widgets of each kind against as many of its stock Qt counterpart, in the same run:
// construction, construction to the first frame of a shown window, and a repaint of all of them
// (each marked dirty, then the frame).
// Memory per widget is measured by widget_memory_probe, in fresh processes.
#include "BenchMain.h"
#include "BenchSupport.h"
#include "WidgetKinds.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using Factory = std::function<QWidget*(QWidget*, int)>;
// Integer division comes first, so the height is a count of whole rows: 1,000 widgets in 20
// columns would give 50 rows of one cell height each.
const QSize windowSize(bench::columns * bench::cell.width(), bench::widgetCount / bench::columns * bench::cell.height());

// Drops the returned pointers, since parent owns the widgets and deletes them with itself.
void fill(QWidget* parent, const Factory& make)
{
    for (int i = 0; i < bench::widgetCount; ++i)
        make(parent, i);
}

void construction(benchmark::State& state, const Factory& make)
{
    for (auto _ : state) {
        auto parent = std::make_unique<QWidget>();
        fill(parent.get(), make);
        // Destroying the widgets stays outside the timed part, so only construction counts.
        state.PauseTiming();
        parent.reset();
        state.ResumeTiming();
    }
}

void first_frame(benchmark::State& state, const Factory& make)
{
    auto window = bench::shown_window(windowSize);
    for (auto _ : state) {
        // Filled without a parent, so the shown window does no work for it yet. setParent() leaves
        // a widget hidden, hence the show() after it.
        auto* panel = new QWidget;
        panel->setGeometry(QRect(QPoint(0, 0), windowSize));
        fill(panel, make);
        panel->setParent(window.get());
        panel->show();
        bench::next_frame(window.get());
        state.PauseTiming();
        // Untimed: the extra frame repaints the emptied area, so the next iteration starts from a
        // settled window.
        delete panel;
        bench::next_frame(window.get());
        state.ResumeTiming();
    }
}

void repaint(benchmark::State& state, const Factory& make)
{
    auto window = bench::shown_window(windowSize);
    auto* panel = new QWidget(window.get());
    panel->setGeometry(QRect(QPoint(0, 0), windowSize));
    fill(panel, make);
    panel->show();
    // Costs of the first showing, such as polishing, are spent here and stay out of the repaint
    // figures.
    bench::next_frame(window.get());
    // Direct children only, so the inner widgets of a composite are not marked dirty as separate
    // entries.
    const QList<QWidget*> widgets = panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (auto _ : state)
        bench::repaint_all(window.get(), widgets);
}

void register_kinds()
{
    for (const bench::WidgetKind& kind : bench::widget_kinds()) {
        for (const auto& [side, make] : {std::pair<const char*, Factory>{"ours", kind.ours}, {"stock", kind.stock}}) {
            // A kind named Slider gives construction/Slider/ours and construction/Slider/stock, so
            // a name filter can pick a phase, a kind or a side.
            const std::string suffix = std::string(kind.name) + "/" + side;
            benchmark::RegisterBenchmark(("construction/" + suffix).c_str(), construction, make)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("first_frame/" + suffix).c_str(), first_frame, make)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("repaint/" + suffix).c_str(), repaint, make)->Unit(benchmark::kMillisecond);
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    return bench::run_with_application(argc, argv, register_kinds);
}
