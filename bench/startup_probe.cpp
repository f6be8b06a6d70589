// Start-up to the first painted frame, and peak resident memory at rest, of the real main window
// ("ostrevane"), of a stock Qt window of comparable content ("stock": menu bar, tab widget, 24 labels,
// 8 buttons, 8 spin boxes and a log view on its first page) or of a bare QMainWindow with an empty
// panel ("bare"), under the offscreen platform.
// Prints one line: "<mode> startup_ms=<ms> launch_ms=<ms> peak_rss_kib=<kib>", startup_ms counted from
// main and launch_ms from OSTREVANE_LAUNCH_NS (the launcher's CLOCK_REALTIME in nanoseconds, as
// `date +%s%N` prints it), so that loading the program and its libraries counts too.
#include "AppStartup.h"
#include "MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Notes the moment the first paint of any widget has been handled.
long long realtime_ns()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

class FirstPaint : public QObject
{
public:
    explicit FirstPaint(const QElapsedTimer& clock) : clock(clock) {}
    qint64 elapsedMs = -1;
    long long paintedAtNs = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && elapsedMs < 0 && !armed) {
            armed = true;
            // Runs once the whole paint pass in progress has finished.
            QTimer::singleShot(0, this, [this] {
                elapsedMs = clock.elapsed();
                paintedAtNs = realtime_ns();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QElapsedTimer& clock;
    bool armed = false;
};

// What a screen builder would make of stock Qt widgets for a window like the gallery's first page.
std::unique_ptr<QMainWindow> stock_window()
{
    auto window = std::make_unique<QMainWindow>();
    window->resize(800, 600);
    QMenu* file = window->menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("About"));
    file->addAction(QStringLiteral("Quit"));
    window->setStatusBar(new QStatusBar);
    auto* central = new QWidget;
    window->setCentralWidget(central);
    auto* tabs = new QTabWidget(central);
    tabs->setGeometry(0, 0, 800, 440);
    auto* page = new QWidget;
    tabs->addTab(page, QStringLiteral("Labels"));
    for (const char* name : {"Values", "Lists", "Media", "Files", "Dialogs"})
        tabs->addTab(new QWidget, QString::fromLatin1(name));
    for (int i = 0; i < 24; ++i)
        (new QLabel(QStringLiteral("Label %1").arg(i), page))->setGeometry(10 + i % 3 * 200, 10 + i / 3 * 26, 190, 22);
    for (int i = 0; i < 8; ++i) {
        (new QPushButton(QStringLiteral("Button %1").arg(i), page))->setGeometry(10 + i * 95, 230, 90, 26);
        (new QDoubleSpinBox(page))->setGeometry(10 + i * 95, 270, 90, 24);
    }
    auto* log = new QPlainTextEdit(central);
    log->setGeometry(0, 450, 800, 110);
    log->setPlaceholderText(QStringLiteral("Every signal of the widgets above is written here, one line each"));
    return window;
}

long peak_rss_kib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv)
{
    QElapsedTimer clock;
    clock.start();
    const char* mode = argc > 1 ? argv[1] : "ostrevane";
    const bool bare = std::strcmp(mode, "bare") == 0;
    const bool stock = std::strcmp(mode, "stock") == 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    FirstPaint firstPaint(clock);
    app.installEventFilter(&firstPaint);

    std::unique_ptr<QMainWindow> window;
    if (bare) {
        window = std::make_unique<QMainWindow>();
        window->setCentralWidget(new QWidget);
        window->resize(800, 600);
    } else if (stock) {
        window = stock_window();
    } else {
        configure_application(app);
        window = std::make_unique<MainWindow>();
    }
    window->show();

    // Let the first frame be painted, then stay at rest briefly before reading the peak memory.
    QTimer rest;
    QObject::connect(&rest, &QTimer::timeout, &app, [&] {
        if (firstPaint.elapsedMs >= 0)
            QCoreApplication::quit();
    });
    rest.start(300);
    app.exec();

    const char* launch = std::getenv("OSTREVANE_LAUNCH_NS");
    const double launchMs = launch ? static_cast<double>(firstPaint.paintedAtNs - std::atoll(launch)) / 1e6 : -1.0;
    std::printf("%s startup_ms=%lld launch_ms=%.1f peak_rss_kib=%ld\n", mode,
                static_cast<long long>(firstPaint.elapsedMs), launchMs, peak_rss_kib());
    return 0;
}
