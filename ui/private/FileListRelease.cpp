#include "FileListRelease_p.h"

#include <QBasicTimer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimerEvent>

namespace {

using Entries = std::vector<std::unique_ptr<FileListEntry>>;

// Below this, handing the entries over costs about what freeing them does.
constexpr size_t freedAtOnce = 2048;
// Each idle slice frees for about this long, the clock read every freedAtOnce entries: short enough
// for the list to answer input between slices, long enough that few slices free a long list.
constexpr qint64 sliceNs = 4'000'000;

class Releaser : public QObject
{
public:
    using QObject::QObject;

    void add(Entries entries)
    {
        pending.push_back(std::move(entries));
        if (!timer.isActive())
            timer.start(0, this);
    }

    size_t count() const
    {
        size_t total = 0;
        for (const Entries& entries : pending)
            total += entries.size();
        return total;
    }

protected:
    void timerEvent(QTimerEvent* event) override
    {
        if (event->timerId() != timer.timerId())
            return;
        QElapsedTimer clock;
        clock.start();
        while (!pending.empty() && clock.nsecsElapsed() < sliceNs) {
            Entries& last = pending.back();
            for (size_t n = 0; n < freedAtOnce && !last.empty(); ++n)
                last.pop_back();
            if (last.empty())
                pending.pop_back();
        }
        if (pending.empty())
            timer.stop();
    }

private:
    std::vector<Entries> pending;
    QBasicTimer timer;
};

QPointer<Releaser>& releaser()
{
    static QPointer<Releaser> instance;
    return instance;
}

}  // namespace

void FileListRelease::later(Entries dropped)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (dropped.size() < freedAtOnce || !application)
        return;
    if (!releaser())
        releaser() = new Releaser(application);
    releaser()->add(std::move(dropped));
}

size_t FileListRelease::pending_entries()
{
    return releaser() ? releaser()->count() : 0;
}
