#include "DesktopLauncher.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

// Answers ShowItems as a file manager would, on its own thread (the caller blocks on the bus).
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    QList<QStringList> calls() const
    {
        QMutexLocker lock(&mutex);
        return received;
    }

public slots:
    void ShowItems(const QStringList& uris, const QString& startupId)
    {
        QMutexLocker lock(&mutex);
        received.append(QStringList(uris) << startupId);
    }

private:
    mutable QMutex mutex;
    QList<QStringList> received;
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
    void without_file_manager_service_falls_back_to_the_folder();
    void file_manager_is_asked_with_the_item_uri_data();
    void file_manager_is_asked_with_the_item_uri();

private:
    QTemporaryDir scratch;
    QProcess busDaemon;
    QString busAddress;
    QThread serviceThread;
    FakeFileManager* fileManager = nullptr;
};

void TestDesktopLauncher::initTestCase()
{
    QVERIFY(scratch.isValid());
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
        QDBusConnection(QStringLiteral("file-manager")).unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
        QDBusConnection::disconnectFromBus(QStringLiteral("file-manager"));
    }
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
    QTest::newRow("windows path here") << QStringLiteral("C:\\data\\clip.mov");
}

void TestDesktopLauncher::missing_item_is_reported_without_asking_anyone()
{
    QFETCH(QString, path);
    QCOMPARE(DesktopLauncher::reveal_in_file_manager(path), DesktopLauncher::RevealResult::NoSuchItem);
}

void TestDesktopLauncher::without_file_manager_service_falls_back_to_the_folder()
{
    if (busAddress.isEmpty())
        QSKIP("dbus-daemon is not installed");
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    QFile item(scratch.filePath(QStringLiteral("clip.mov")));
    QVERIFY(item.open(QIODevice::WriteOnly));
    item.close();
    // No FileManager1 on the bus, and the offscreen platform opens no folder either.
    QCOMPARE(DesktopLauncher::reveal_in_file_manager(item.fileName()), DesktopLauncher::RevealResult::NotOpened);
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
    if (!fileManager) {
        fileManager = new FakeFileManager;
        fileManager->moveToThread(&serviceThread);
        serviceThread.start();
        QDBusConnection service = QDBusConnection::connectToBus(busAddress, QStringLiteral("file-manager"));
        QVERIFY(service.isConnected());
        QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), fileManager,
                                       QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService(QStringLiteral("org.freedesktop.FileManager1")));
    }
    QFETCH(QString, name);
    QFETCH(bool, folder);
    const QString path = scratch.filePath(name);
    if (folder) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QFile item(path);
        QVERIFY(item.open(QIODevice::WriteOnly));
    }
    const int before = static_cast<int>(fileManager->calls().size());

    QCOMPARE(DesktopLauncher::reveal_in_file_manager(path), DesktopLauncher::RevealResult::Shown);

    const QList<QStringList> calls = fileManager->calls();
    QCOMPARE(calls.size(), before + 1);
    const QString uri = QString::fromLatin1(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded());
    QCOMPARE(calls.last(), (QStringList{uri, QString()}));
    QVERIFY(!uri.contains(QLatin1Char(' ')));
}

QTEST_MAIN(TestDesktopLauncher)
#include "tst_DesktopLauncher.moc"
