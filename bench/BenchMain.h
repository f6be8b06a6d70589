#pragma once
// The main of the Google Benchmark programs that need widgets.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>

namespace bench {

// The main of a widget benchmark: an offscreen application, then the benchmarks registered by then
// and by registerMore (called once the application exists).
inline int run_with_application(int argc, char** argv, const std::function<void()>& registerMore = {})
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (registerMore)
        registerMore();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
