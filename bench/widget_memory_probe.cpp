// Resident memory of 1,000 shown widgets of one kind, ours or stock, in a fresh process.
// Usage: widget_memory_probe <kind index> <ours|stock>; without arguments, prints the kind names.
// Prints one line: "widget_memory kind=<index> side=<side> bytes_per_widget=<bytes>".
#include "BenchSupport.h"
#include "WidgetKinds.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const auto& kinds = bench::widget_kinds();
    if (argc < 3) {
        for (size_t k = 0; k < kinds.size(); ++k)
            std::printf("%zu %s\n", k, kinds[k].name);
        return 0;
    }
    const size_t index = std::strtoul(argv[1], nullptr, 10);
    const bool stock = std::strcmp(argv[2], "stock") == 0;
    if (index >= kinds.size())
        return 2;
    const auto& make = stock ? kinds[index].stock : kinds[index].ours;

    // Fonts, pictures and styles loaded once by a first widget are not the widgets' own cost.
    auto window = bench::shown_window(QSize(bench::columns * bench::cell.width(), 1200));
    make(window.get(), 0)->show();
    bench::next_frame(window.get());
    const long before = bench::resident_kib();
    for (int i = 1; i <= bench::widgetCount; ++i)
        make(window.get(), i % bench::widgetCount)->show();
    bench::next_frame(window.get());
    const long after = bench::resident_kib();
    std::printf("widget_memory kind=%zu side=%s bytes_per_widget=%.0f\n", index, stock ? "stock" : "ours",
                (after - before) * 1024.0 / bench::widgetCount);
    return 0;
}
