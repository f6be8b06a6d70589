#include "FileListRelease_p.h"

#include <QCoreApplication>
#include <QPointer>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

using Entries = std::vector<std::unique_ptr<FileListEntry>>;

// Below this, handing the entries over costs about what freeing them does.
constexpr size_t freedAtOnce = 2048;

// Frees what it is given on its own thread, in the order given. An entry holds strings only, whose
// shares are counted atomically: it can go on any thread once no list holds it.
class Releaser : public QObject
{
public:
    using QObject::QObject;

    ~Releaser() override
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        if (worker.joinable())
            worker.join();
    }

    // False when no thread could be started: the caller frees them.
    bool add(Entries& entries)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!worker.joinable()) {
            try {
                worker = std::thread([this] { run(); });
            } catch (const std::system_error&) {
                return false;
            }
        }
        pending += entries.size();
        queue.push_back(std::move(entries));
        wake.notify_one();
        return true;
    }

    size_t count() const { return pending; }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            if (queue.empty())
                return;  // stopping, and nothing left
            Entries entries = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            const size_t freed = entries.size();
            entries.clear();
            pending -= freed;
            lock.lock();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Entries> queue;
    std::atomic<size_t> pending{0};
    bool stopping = false;
    std::thread worker;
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
    releaser()->add(dropped);  // what it cannot take goes with `dropped`, here
}

size_t FileListRelease::pending_entries()
{
    return releaser() ? releaser()->count() : 0;
}
