#pragma once
// Helpers shared by the widget benchmarks: a shown window and the wait for its next frame.
#include <QApplication>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <algorithm>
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

// The paths of an image sequence, "/media/project/shot_010/frame_0000000.exr" on, each string made
// at its size with nothing made and dropped beside it (no holes left between them in the heap).
inline QStringList file_paths(int count)
{
    const QString prefix = QStringLiteral("/media/project/shot_010/frame_");
    const QString suffix = QStringLiteral(".exr");
    constexpr int digits = 7;
    QStringList result;
    result.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString path(prefix.size() + digits + suffix.size(), Qt::Uninitialized);
        QChar* out = path.data();
        out = std::copy(prefix.begin(), prefix.end(), out);
        for (int d = digits - 1, n = i; d >= 0; --d, n /= 10)
            out[d] = QChar(u'0' + n % 10);
        std::copy(suffix.begin(), suffix.end(), out + digits);
        result.append(std::move(path));
    }
    return result;
}

inline long resident_kib()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

}  // namespace bench
