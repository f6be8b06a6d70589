// Start-up to the first painted frame, and peak resident memory at rest, of the real main window
// ("ostrevane") or of a bare QMainWindow with an empty panel ("bare"), under the offscreen platform.
// Prints one line: "<mode> startup_ms=<ms> launch_ms=<ms> peak_rss_kib=<kib>", startup_ms counted from
// main and launch_ms from OSTREVANE_LAUNCH_NS (the launcher's CLOCK_REALTIME in nanoseconds, as
// `date +%s%N` prints it), so that loading the program and its libraries counts too.
#include "AppStartup.h"
#include "MainWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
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
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    FirstPaint firstPaint(clock);
    app.installEventFilter(&firstPaint);

    std::unique_ptr<QMainWindow> window;
    if (bare) {
        window = std::make_unique<QMainWindow>();
        window->setCentralWidget(new QWidget);
        window->resize(800, 600);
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
    std::printf("%s startup_ms=%lld launch_ms=%.1f peak_rss_kib=%ld\n", bare ? "bare" : "ostrevane",
                static_cast<long long>(firstPaint.elapsedMs), launchMs, peak_rss_kib());
    return 0;
}
