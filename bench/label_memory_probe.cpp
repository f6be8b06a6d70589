// Resident memory taken by 10,000 labels of mixed types ("view") or by as many QLabels given the same
// fonts directly ("plain"), each run in a fresh process so that neither reuses the other's heap.
// Prints one line: "<mode> labels_rss_kib=<kib>".
#include "ViewLabel.h"

#include <QApplication>
#include <QLabel>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

namespace {

constexpr int labelCount = 10000;
constexpr uint32_t mixedTypes[] = {0, 1, 2, 4, 6, 8, 9, 10, 11, 13};

long resident_kib()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool plain = argc > 1 && std::strcmp(argv[1], "plain") == 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // Both sides start with every face loaded and resolved, so only the labels themselves are counted.
    std::vector<QFont> fonts;
    for (uint32_t type : mixedTypes)
        fonts.push_back(ViewLabel(nullptr, QRect(), QString(), type).font());

    auto parent = std::make_unique<QWidget>();
    const long before = resident_kib();
    for (int i = 0; i < labelCount; ++i) {
        if (plain) {
            auto* label = new QLabel(QStringLiteral("Label"), parent.get());
            label->setGeometry(0, i, 100, 20);
            label->setFont(fonts[i % 10]);
        } else {
            new ViewLabel(parent.get(), QRect(0, i, 100, 20), QStringLiteral("Label"), mixedTypes[i % 10]);
        }
    }
    std::printf("%s labels_rss_kib=%ld\n", plain ? "plain" : "view", resident_kib() - before);
    return 0;
}
