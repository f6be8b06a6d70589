/*
 * Checks how an item is revealed in the desktop's file manager, using a private D-Bus daemon and a
 * fake FileManager1 service on its own thread. Each reveal reports through a callback that
 * RevealOutcome records, while FolderOpenSpy catches the folder opened as a fallback. The order
 * matters: the bus address is set before the session bus is first used, and the fallback test runs
 * before the fake service is started, since the service then stays until cleanup. Without
 * dbus-daemon only the tests for missing items run; the others skip.
 */
#include "DesktopLauncher.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QSemaphore>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace {

// Answers ShowItems as a file manager would, on its own thread, or hangs while held.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    // Returns a copy made under the lock, because ShowItems appends on the service thread while
    // the test thread reads.
    QList<QStringList> calls() const
    {
        QMutexLocker lock(&mutex);
        return received;
    }

    // While held, ShowItems does not answer, as a file manager that hangs.
    void hold() { held.acquire(); }
    void release() { held.release(); }

public slots:
    // Called over D-Bus, where the slot's name and arguments form the method's signature, so
    // neither can change freely. A call is stored as its URIs followed by the startup id.
    void ShowItems(const QStringList& uris, const QString& startupId)
    {
        // Passes through the semaphore as a gate: it goes straight on while the permit is free and
        // blocks while hold() has it. The wait comes before the mutex is locked, so calls() can
        // still be read during a hang.
        held.acquire();
        held.release();
        QMutexLocker lock(&mutex);
        received.append(QStringList(uris) << startupId);
    }

private:
    mutable QMutex mutex;
    QList<QStringList> received;
    // One permit, so the gate starts open.
    QSemaphore held{1};
};

// Waits for the outcome of one reveal; whether it came at once tells a blocking call.
struct RevealOutcome
{
    bool called = false;
    bool calledAtOnce = false;
    DesktopLauncher::RevealResult result = DesktopLauncher::RevealResult::Shown;

    // The callback writes into this object, so the outcome has to live until the answer has come.
    // calledAtOnce is true only if the callback ran before the reveal call returned.
    void start(const QString& path)
    {
        DesktopLauncher::reveal_in_file_manager(path, [this](DesktopLauncher::RevealResult answer) {
            called = true;
            result = answer;
        });
        calledAtOnce = called;
    }
    // Runs the event loop while waiting and allows three times the launcher's own timeout, so an
    // answer given at that timeout is still caught. Returns false if none came.
    bool wait() { return QTest::qWaitFor([this] { return called; }, 3 * DesktopLauncher::showItemsTimeoutMs); }
};

// Records the folders the fallback opens instead of opening them.
struct FolderOpenSpy
{
    // The action captures this object, so the destructor resets it before the spy is gone.
    // Returning true tells the launcher that the folder was opened.
    FolderOpenSpy()
    {
        DesktopLauncher::set_open_url_action([this](const QUrl& url) {
            opened.append(url);
            return true;
        });
    }
    ~FolderOpenSpy() { DesktopLauncher::set_open_url_action(nullptr); }
    QList<QUrl> opened;
};

}  // namespace

// The desktop's own reveal, against a private session bus so that no real file manager is asked.
class TestDesktopLauncher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void missing_item_is_reported_without_asking_anyone_data();
    void missing_item_is_reported_without_asking_anyone();
    // Qt Test runs the slots in the order they are declared. This one has to stay ahead of the
    // tests that call start_file_manager, which puts the service on the bus for the rest of the
    // run.
    void without_file_manager_service_falls_back_to_the_folder();
    void file_manager_is_asked_with_the_item_uri_data();
    void file_manager_is_asked_with_the_item_uri();
    void hanging_file_manager_neither_blocks_nor_gets_a_second_window();

private:
    void start_file_manager();
    QString make_item(const QString& name);

    QTemporaryDir scratch;
    QProcess busDaemon;
    QString busAddress;
    QThread serviceThread;
    FakeFileManager* fileManager = nullptr;
};

void TestDesktopLauncher::initTestCase()
{
    QVERIFY(scratch.isValid());
    // Without the program busAddress stays empty, which is the sign the bus tests look for.
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        return;  // the bus tests skip themselves
    // No service directories: nothing on this bus can be started on demand.
    QFile config(scratch.filePath(QStringLiteral("bus.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>"
                 "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                 "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>"
                 "</busconfig>");
    config.close();
    // With --nofork the daemon stays the process that QProcess started, so terminate() reaches it
    // at cleanup. With --print-address it writes its address to standard output, where the first
    // line is read below.
    busDaemon.start(daemon, {QStringLiteral("--config-file=") + config.fileName(), QStringLiteral("--nofork"),
                             QStringLiteral("--print-address")});
    QVERIFY(busDaemon.waitForStarted());
    QVERIFY(busDaemon.waitForReadyRead(5000));
    busAddress = QString::fromUtf8(busDaemon.readLine()).trimmed();
    QVERIFY(!busAddress.isEmpty());
    // Before the first use of the session bus in this process.
    qputenv("DBUS_SESSION_BUS_ADDRESS", busAddress.toUtf8());
}

void TestDesktopLauncher::cleanupTestCase()
{
    if (fileManager) {
        // The object leaves the bus first so that no new call can reach it. Then the thread is
        // stopped, and only after that is the object deleted, since a slot could still be running
        // on that thread.
        QDBusConnection(QStringLiteral("file-manager")).unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
        QDBusConnection::disconnectFromBus(QStringLiteral("file-manager"));
    }
    // Also fine if the thread was not started: quit() does nothing and wait() returns at once.
    serviceThread.quit();
    serviceThread.wait();
    delete fileManager;
    if (busDaemon.state() != QProcess::NotRunning) {
        busDaemon.terminate();
        busDaemon.waitForFinished();
    }
}

void TestDesktopLauncher::missing_item_is_reported_without_asking_anyone_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << QString();
    QTest::newRow("missing file") << QStringLiteral("/no/such/folder/clip.mov");
    // Outside Windows this is just a relative file name that does not exist.
    QTest::newRow("windows path here") << QStringLiteral("C:\\data\\clip.mov");
}

void TestDesktopLauncher::missing_item_is_reported_without_asking_anyone()
{
    QFETCH(QString, path);
    FolderOpenSpy folders;
    RevealOutcome outcome;
    outcome.start(path);
    // Nothing has to be asked about a missing item, so the answer comes inside the call itself.
    QVERIFY(outcome.calledAtOnce);
    QCOMPARE(outcome.result, DesktopLauncher::RevealResult::NoSuchItem);
    QVERIFY(folders.opened.isEmpty());
}

void TestDesktopLauncher::without_file_manager_service_falls_back_to_the_folder()
{
    if (busAddress.isEmpty())
        QSKIP("dbus-daemon is not installed");
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    const QString item = make_item(QStringLiteral("clip.mov"));
    FolderOpenSpy folders;
    RevealOutcome outcome;
    outcome.start(item);
    QVERIFY(outcome.wait());
    // No FileManager1 on the bus: the folder is opened instead.
    QCOMPARE(outcome.result, DesktopLauncher::RevealResult::Shown);
    // The fallback opens the folder that holds the item, not the item.
    QCOMPARE(folders.opened, QList<QUrl>{QUrl::fromLocalFile(scratch.path())});

    // And when that fails too, the reveal says so.
    DesktopLauncher::set_open_url_action([](const QUrl&) { return false; });
    RevealOutcome failed;
    failed.start(item);
    QVERIFY(failed.wait());
    QCOMPARE(failed.result, DesktopLauncher::RevealResult::NotOpened);
}

void TestDesktopLauncher::file_manager_is_asked_with_the_item_uri_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::newRow("file with a space") << QStringLiteral("take 2.wav") << false;
    QTest::newRow("folder") << QStringLiteral("renders") << true;
    QTest::newRow("shell characters") << QStringLiteral("a;b $(x) 'c'.txt") << false;
}

void TestDesktopLauncher::file_manager_is_asked_with_the_item_uri()
{
    if (busAddress.isEmpty())
        QSKIP("dbus-daemon is not installed");
    start_file_manager();
    QFETCH(QString, name);
    QFETCH(bool, folder);
    const QString path = folder ? scratch.filePath(name) : make_item(name);
    if (folder)
        QVERIFY(QDir().mkpath(path));
    // The fake service is shared by all rows and tests and keeps its list, so each test counts
    // from what is already there.
    const int before = static_cast<int>(fileManager->calls().size());

    FolderOpenSpy folders;
    RevealOutcome outcome;
    outcome.start(path);
    // An answer that comes later shows that the launcher did not wait for the file manager inside
    // the call.
    QVERIFY(!outcome.calledAtOnce);
    QVERIFY(outcome.wait());
    QCOMPARE(outcome.result, DesktopLauncher::RevealResult::Shown);
    QVERIFY(folders.opened.isEmpty());

    const QList<QStringList> calls = fileManager->calls();
    QCOMPARE(calls.size(), before + 1);
    // The URI is percent-encoded, so "take 2.wav" ends in take%202.wav.
    const QString uri = QString::fromLatin1(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded());
    QCOMPARE(calls.last(), (QStringList{uri, QString()}));
    QVERIFY(!uri.contains(QLatin1Char(' ')));
}

// The call returns at once and the event loop goes on while the file manager hangs; past the
// timeout the reveal is not opened, and no folder is opened over the item it may show later.
void TestDesktopLauncher::hanging_file_manager_neither_blocks_nor_gets_a_second_window()
{
    if (busAddress.isEmpty())
        QSKIP("dbus-daemon is not installed");
    start_file_manager();
    const QString item = make_item(QStringLiteral("hang.wav"));
    const int before = static_cast<int>(fileManager->calls().size());
    FolderOpenSpy folders;
    // Taken before the reveal starts, so the service thread blocks inside ShowItems and sends no
    // reply.
    fileManager->hold();
    RevealOutcome outcome;
    outcome.start(item);
    QVERIFY(!outcome.calledAtOnce);
    bool timerRan = false;
    // A zero timer fires only when the event loop runs, so it shows that the loop is free while
    // the call is pending.
    QTimer::singleShot(0, this, [&timerRan] { timerRan = true; });
    QTRY_VERIFY(timerRan);
    QVERIFY(!outcome.called);

    QVERIFY(outcome.wait());
    QCOMPARE(outcome.result, DesktopLauncher::RevealResult::NotOpened);
    // Lets the blocked slot finish. The service thread cannot end while it waits there, and
    // cleanup waits for that thread.
    fileManager->release();
    QTRY_COMPARE(fileManager->calls().size(), before + 1);  // it woke and showed the item
    QVERIFY(folders.opened.isEmpty());
}

// Does its work once; later rows and tests use the same service.
void TestDesktopLauncher::start_file_manager()
{
    if (fileManager)
        return;
    // Created without a parent, because Qt does not move an object that has one to another thread.
    // Cleanup deletes it.
    fileManager = new FakeFileManager;
    fileManager->moveToThread(&serviceThread);
    serviceThread.start();
    // A connection of its own on the same bus, so the request travels through the daemon as it
    // would to another process.
    QDBusConnection service = QDBusConnection::connectToBus(busAddress, QStringLiteral("file-manager"));
    QVERIFY(service.isConnected());
    // The object is registered before the service name, so a caller that finds the name also finds
    // the object behind it.
    QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), fileManager,
                                   QDBusConnection::ExportAllSlots));
    QVERIFY(service.registerService(QStringLiteral("org.freedesktop.FileManager1")));
}

// Opening the file for writing creates it empty, which is enough for an item that only has to
// exist. Returns its full path in the scratch folder.
QString TestDesktopLauncher::make_item(const QString& name)
{
    QFile item(scratch.filePath(name));
    if (item.open(QIODevice::WriteOnly))
        item.close();
    return item.fileName();
}

QTEST_MAIN(TestDesktopLauncher)
#include "tst_DesktopLauncher.moc"
