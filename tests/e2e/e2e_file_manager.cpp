// Stands in for the desktop's file manager: owns org.freedesktop.FileManager1 on the session bus
// and appends one line per ShowItems call ("ShowItems" and the URIs) to the file named first on
// the command line. Prints "ready" once the name is owned.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QFile>
#include <QStringList>
#include <QTextStream>

class FileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    explicit FileManager(const QString& path) : record(path) {}

public slots:
    void ShowItems(const QStringList& uris, const QString&)
    {
        if (record.open(QIODevice::Append | QIODevice::Text)) {
            record.write("ShowItems " + uris.join(' ').toUtf8() + '\n');
            record.close();
        }
    }

private:
    QFile record;
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    FileManager manager(QString::fromLocal8Bit(argv[1]));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager, QDBusConnection::ExportAllSlots)
        || !bus.registerService(QStringLiteral("org.freedesktop.FileManager1")))
        return 1;
    QTextStream(stdout) << "ready" << Qt::endl;
    return app.exec();
}

#include "e2e_file_manager.moc"
