#pragma once
// Helpers shared by the widget benchmarks: a shown window and the wait for its next frame.
#include <QApplication>
#include <QWidget>

#include <fstream>
#include <memory>

namespace bench {

// What the event loop does before the user sees a frame: polish and lay out what changed, delete
// what was dropped, then paint the window (offscreen, a paint is the frame).
inline void next_frame(QWidget* window)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    window->repaint();
}

inline std::unique_ptr<QWidget> shown_window(QSize size)
{
    auto window = std::make_unique<QWidget>();
    window->resize(size);
    window->show();
    next_frame(window.get());
    return window;
}

inline long resident_kib()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

}  // namespace bench
