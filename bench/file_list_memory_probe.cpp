// Resident memory per entry, the path's string included, of a shown file list of 100,000 entries
// filled through add_files ("list") and of a shown QListView with uniform item sizes over a
// QStringListModel given the same paths ("listview"), each in a fresh process. The paths are made
// the same way for both (bench::file_paths: no heap holes between them for the entries to fill), in
// a list of exactly their count, and the caller's list is dropped once the widget holds them: what
// remains is what the widget keeps.
// Prints one line: "<mode> bytes_per_entry=<bytes>".
#include "BenchSupport.h"
#include "ViewDragAndDropFilesList.h"

#include <QListView>
#include <QStringListModel>

#include <cstdio>
#include <cstring>

namespace {
constexpr int entryCount = 100000;

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool ours = argc < 2 || std::strcmp(argv[1], "listview") != 0;
    auto window = bench::shown_window(QSize(400, 300));
    auto* list = new ViewDragAndDropFilesList(window.get(), QRect(0, 0, 400, 300));
    auto* view = new QListView(window.get());
    view->setGeometry(0, 0, 400, 300);
    view->setUniformItemSizes(true);
    auto* model = new QStringListModel(view);
    view->setModel(model);
    (ours ? static_cast<QWidget*>(list) : view)->show();
    bench::next_frame(window.get());

    const long before = bench::resident_kib();
    if (ours)
        list->add_files(bench::file_paths(entryCount));
    else
        model->setStringList(bench::file_paths(entryCount));
    bench::next_frame(window.get());
    std::printf("%s bytes_per_entry=%.0f\n", ours ? "list" : "listview",
                (bench::resident_kib() - before) * 1024.0 / entryCount);
    return 0;
}
