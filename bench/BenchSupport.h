#pragma once
// Helpers shared by the widget benchmarks: a shown window and the wait for its next frame.
#include <QApplication>
#include <QList>
#include <QWidget>

#include <fstream>
#include <memory>

namespace bench {

// What the event loop does before the user sees a frame: polish and lay out what changed, delete
// what was dropped, then paint what is dirty (offscreen, a paint is the frame). Not repaint(): it
// skips opaque children of the window.
inline void next_frame(QWidget*)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Marks every widget dirty, then waits for the frame that paints them.
inline void repaint_all(QWidget* window, const QList<QWidget*>& widgets)
{
    for (QWidget* widget : widgets)
        widget->update();
    next_frame(window);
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
