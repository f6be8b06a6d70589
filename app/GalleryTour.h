#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class MainWindow;

// A hands-off walk through the gallery, for runs without an input driver (a Wayland compositor, the
// soak): OSTREVANE_TOUR=<cycles> shows every page, opens and answers every dialog, opens and
// cancels every menu, once per cycle, a step every OSTREVANE_TOUR_STEP_MS (default 40) ms, then
// quits. After each cycle a line "cycle <n> rss_kb <VmRSS>" goes to the file OSTREVANE_TOUR_LOG
// names, if any.
class GalleryTour : public QObject
{
    Q_OBJECT

public:
    // The tour the environment asks for, or null when it asks for none.
    static GalleryTour* from_environment(MainWindow* window);

    GalleryTour(MainWindow* window, int cycles, int stepMs, const QString& reportPath);

private:
    void build_steps();
    void next_step();
    void report_cycle();

    MainWindow* window;
    std::vector<std::function<void()>> steps;
    int cycles;
    int cycle = 0;
    size_t step = 0;
    int stepMs;
    QString reportPath;
};
