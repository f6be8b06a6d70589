// Resident memory per entry of a shown file list of 100,000 entries ("list"), of the same entries
// held alone ("entries", the entry itself), and of a shown QListView over a string model ("listview"),
// each in a fresh process. Prints one line: "<mode> bytes_per_entry=<bytes>".
#include "BenchSupport.h"
#include "FileListEntry.h"
#include "ViewDragAndDropFilesList.h"

#include <QListView>
#include <QStringListModel>

#include <cstdio>
#include <cstring>

namespace {
constexpr int entryCount = 100000;
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const char* mode = argc > 1 ? argv[1] : "list";
    auto window = bench::shown_window(QSize(400, 300));
    auto* list = new ViewDragAndDropFilesList(window.get(), QRect(0, 0, 400, 300));
    auto* view = new QListView(window.get());
    view->setGeometry(0, 0, 400, 300);
    auto* model = new QStringListModel(view);
    view->setModel(model);
    (std::strcmp(mode, "listview") == 0 ? static_cast<QWidget*>(view) : list)->show();
    bench::next_frame(window.get());

    std::vector<std::unique_ptr<FileListEntry>> alone;
    const long before = bench::resident_kib();
    QStringList texts;
    if (std::strcmp(mode, "listview") == 0) {
        for (int i = 0; i < entryCount; ++i)
            texts << QStringLiteral("/media/project/shot_010/frame_%1.exr").arg(i, 6, 10, QLatin1Char('0'));
        model->setStringList(texts);
        texts.clear();
    } else {
        auto& entries = std::strcmp(mode, "entries") == 0 ? alone : list->entries;
        for (int i = 0; i < entryCount; ++i)
            entries.push_back(FileListEntry::for_path(
                QStringLiteral("/media/project/shot_010/frame_%1.exr").arg(i, 6, 10, QLatin1Char('0'))));
        if (&entries == &list->entries)
            list->refresh_rows();
    }
    bench::next_frame(window.get());
    std::printf("%s bytes_per_entry=%.0f\n", mode, (bench::resident_kib() - before) * 1024.0 / entryCount);
    return 0;
}
