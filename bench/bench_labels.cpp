// Creating many labels of mixed types against plain QLabels given the same fonts directly. Memory is
// measured by label_memory_probe, in fresh processes.
#include "BenchMain.h"
#include "ViewLabel.h"

#include <QApplication>
#include <QLabel>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int labelCount = 10000;
constexpr uint32_t mixedTypes[] = {0, 1, 2, 4, 6, 8, 9, 10, 11, 13};

// The fonts the label types resolve to, built once as a plain-Qt owner would.
std::vector<QFont> plain_fonts()
{
    std::vector<QFont> fonts;
    for (uint32_t type : mixedTypes) {
        ViewLabel probe(nullptr, QRect(), QString(), type);
        fonts.push_back(probe.font());
    }
    return fonts;
}

void BM_ViewLabels(benchmark::State& state)
{
    for (auto _ : state) {
        auto parent = std::make_unique<QWidget>();
        for (int i = 0; i < labelCount; ++i)
            new ViewLabel(parent.get(), QRect(0, i, 100, 20), QStringLiteral("Label"), mixedTypes[i % 10]);
        benchmark::DoNotOptimize(parent.get());
    }
}

void BM_PlainQLabels(benchmark::State& state)
{
    const std::vector<QFont> fonts = plain_fonts();
    for (auto _ : state) {
        auto parent = std::make_unique<QWidget>();
        for (int i = 0; i < labelCount; ++i) {
            auto* label = new QLabel(QStringLiteral("Label"), parent.get());
            label->setGeometry(0, i, 100, 20);
            label->setFont(fonts[i % 10]);
        }
        benchmark::DoNotOptimize(parent.get());
    }
}

}  // namespace

BENCHMARK(BM_PlainQLabels)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ViewLabels)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    return bench::run_with_application(argc, argv);
}
