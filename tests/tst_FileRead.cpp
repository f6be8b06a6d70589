/*
 * Checks get_file_size and read_file_block against real files, pipes, a directory, a device, a
 * /proc file and a stream with a failing tell. Tests put their streams in a shared list, which
 * cleanup closes after each test, so a test must not close a listed stream itself. Errors arrive
 * as std::runtime_error, and error_of turns them into text to compare. StdoutCapture collects what
 * a short read prints. Both functions move the stream position, and several tests check where it
 * ends up.
 */
#include "FileRead.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Runs a call and returns the message of the std::runtime_error it throws (empty when none).
template <typename Call>
QString error_of(Call call)
{
    // Only std::runtime_error is turned into text. Any other exception type passes through and
    // fails the test.
    try {
        call();
    } catch (const std::runtime_error& error) {
        return QString::fromStdString(error.what());
    }
    return QString();
}

// Redirects the process's standard output into a file while it is alive.
class StdoutCapture
{
public:
    explicit StdoutCapture(const QString& path) : file(std::fopen(qPrintable(path), "w+"))
    {
        // Output buffered earlier has to leave before the descriptor is swapped, or it would end
        // up in the capture file.
        std::fflush(stdout);
        saved = dup(STDOUT_FILENO);
        dup2(fileno(file), STDOUT_FILENO);
    }
    ~StdoutCapture() { finish(); }

    // Restores standard output and returns what was written meanwhile.
    QByteArray finish()
    {
        // A negative saved means that the output has already been restored. The destructor calls
        // finish() again after an explicit call, and this keeps the file and descriptor from being
        // closed twice.
        if (saved < 0)
            return text;
        // Both buffers are emptied while the descriptor still points at the file. After the dup2
        // below, their content would go to the real output instead.
        std::cout.flush();
        std::fflush(stdout);
        dup2(saved, STDOUT_FILENO);
        close(saved);
        saved = -1;
        // The redirected writes moved the file offset shared by the duplicated descriptors, so
        // reading back has to start from the beginning.
        std::rewind(file);
        char chunk[256];
        size_t n;
        while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0)
            text.append(chunk, static_cast<int>(n));
        std::fclose(file);
        return text;
    }

private:
    FILE* file;
    int saved = -1;
    QByteArray text;
};

QByteArray sample_bytes(int count)
{
    QByteArray bytes;
    // The letters repeat every 26 bytes: index 0 is 'A', 25 is 'Z' and 26 is 'A' again. A block
    // read from the wrong offset therefore shows up, unless it is off by a multiple of 26.
    for (int i = 0; i < count; ++i)
        bytes.append(static_cast<char>('A' + i % 26));
    return bytes;
}

// A stream that seeks but cannot tell its position: the seek to the end succeeds (at a position the
// C library cannot keep), and the tell that follows fails with EIO.
struct BrokenTellCookie
{
    int lastWhence = -1;
    off64_t lastOffset = -1;
};

int broken_tell_seek(void* cookie, off64_t* offset, int whence)
{
    auto* state = static_cast<BrokenTellCookie*>(cookie);
    // Each call overwrites the record, so after several seeks it holds the last one, even if that
    // one failed.
    state->lastWhence = whence;
    state->lastOffset = *offset;
    // The C library asks for the current position with a zero move from SEEK_CUR, so refusing this
    // case is what makes the tell fail.
    if (whence == SEEK_CUR) {
        errno = EIO;
        return -1;
    }
    if (whence == SEEK_END)
        *offset = -5;
    return 0;
}

// Returning 0 signals end of file to the C library.
ssize_t empty_read(void*, char*, size_t) { return 0; }

}  // namespace

class tst_FileRead : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(folder.isValid());
        streams.clear();
    }
    void cleanup()
    {
        // QTest runs cleanup even when a check has left the test early, so listed streams are
        // closed in that case too.
        for (FILE* stream : streams)
            std::fclose(stream);
        streams.clear();
    }

    void empty_file_has_size_zero_and_reads_nothing()
    {
        FILE* file = open_with({});
        QCOMPARE(get_file_size(file), uint64_t(0));
        // A zero-length read with a null destination must return normally, since an escaping
        // exception would fail the test.
        read_file_block(file, nullptr, 0, 0);
    }

    void reads_blocks_at_absolute_offsets()
    {
        const QByteArray content = sample_bytes(60);
        FILE* file = open_with(content);
        QCOMPARE(get_file_size(file), uint64_t(60));
        // The size query leaves the stream at the end: a plain read gets nothing.
        char probe;
        QCOMPARE(std::fread(&probe, 1, 1, file), size_t(0));

        QByteArray whole(60, '\0');
        read_file_block(file, whole.data(), 0, 60);
        QCOMPARE(whole, content);
        QByteArray middle(20, '\0');
        // The blocks are read in an order that needs backward seeks: the stream stands at 60
        // before this call and at 30 before the next. Offset 10 must yield 'K' first, which a read
        // from the current position would not.
        read_file_block(file, middle.data(), 10, 20);
        QCOMPARE(middle, content.mid(10, 20));
        QByteArray start(5, '\0');
        read_file_block(file, start.data(), 0, 5);
        QCOMPARE(start, content.left(5));
    }

    void short_read_reports_counts_and_keeps_the_bytes_read()
    {
        const QByteArray content = sample_bytes(60);
        FILE* file = open_with(content);
        std::vector<char> buffer(100, '\0');
        StdoutCapture output(folder.filePath("stdout.txt"));
        const QString message = error_of([&] { read_file_block(file, buffer.data(), 0, 100); });
        // finish() runs before the comparisons, so that QTest's own output goes to the real
        // standard output again.
        QCOMPARE(output.finish(), QByteArray("Nb bytes read request : 100. Nb bytes read : 60\n"));
        QCOMPARE(message, QString("File read error : end of file after 60 bytes"));
        QCOMPARE(QByteArray(buffer.data(), 60), content);
        // The position after the failure is the end of the 60 available bytes, not the requested
        // 100.
        QCOMPARE(ftello(file), off_t(60));
    }

    void offset_above_int64_max_is_refused_before_seeking_data()
    {
        QTest::addColumn<quint64>("offset");
        // 9223372036854775808 is 2^63, the first value that a signed 64-bit offset cannot hold.
        QTest::newRow("INT64_MAX + 1") << quint64(9223372036854775808ull);
        QTest::newRow("UINT64_MAX") << std::numeric_limits<quint64>::max();
    }
    void offset_above_int64_max_is_refused_before_seeking()
    {
        QFETCH(quint64, offset);
        FILE* file = open_with(sample_bytes(60));
        // Position 7 is a marker: if it is still there after the refusal, no seek took place.
        QCOMPARE(std::fseek(file, 7, SEEK_SET), 0);
        char buffer[4];
        const QString message = error_of([&] { read_file_block(file, buffer, offset, 4); });
        QCOMPARE(message, QString("Seek from start error (offset > INT64_MAX) : %1. INT64_MAX : 9223372036854775807. ")
                              .arg(offset));
        QCOMPARE(ftello(file), off_t(7));
    }

    void largest_signed_offset_is_passed_to_the_seek()
    {
        FILE* file = open_with(sample_bytes(60));
        char buffer[4];
        // INT64_MAX itself is within the limit, so the error must come from a later step. Its
        // wording is left open, apart from not being the limit message.
        const QString message = error_of([&] { read_file_block(file, buffer, 9223372036854775807ull, 4); });
        QVERIFY2(!message.isEmpty() && !message.contains("offset > INT64_MAX"), qPrintable(message));
    }

    // Each is refused by both calls, with its path and the reason, before any seek.
    void non_regular_files_are_refused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("error");
        QTest::newRow("directory") << "directory" << EISDIR;
        QTest::newRow("named pipe") << "fifo" << ESPIPE;
        QTest::newRow("pipe") << "pipe" << ESPIPE;
        QTest::newRow("character device") << "/dev/null" << ESPIPE;
    }
    void non_regular_files_are_refused()
    {
        QFETCH(QString, kind);
        QFETCH(int, error);
        FILE* file = nullptr;
        QString path;
        if (kind == "directory") {
            // Linux lets fopen open a directory for reading, so the refusal has to come from the
            // calls under test.
            path = folder.path();
            file = std::fopen(qPrintable(path), "r");
        } else if (kind == "fifo") {
            path = folder.filePath("fifo");
            QCOMPARE(mkfifo(qPrintable(path), 0600), 0);
            // Opened without blocking for a writer, then read as any stream.
            const int fd = ::open(qPrintable(path), O_RDONLY | O_NONBLOCK);
            file = fd >= 0 ? fdopen(fd, "r") : nullptr;
        } else if (kind == "pipe") {
            int ends[2];
            QCOMPARE(pipe(ends), 0);
            // Six bytes are waiting and only three are requested below, so lack of data cannot be
            // the cause of the refusal.
            QCOMPARE(write(ends[1], "abcdef", 6), ssize_t(6));
            close(ends[1]);
            file = fdopen(ends[0], "r");
            // An anonymous pipe has no path in the file system. Its name contains a number unknown
            // beforehand, so only the start and the end of the message are compared.
            path = QStringLiteral("pipe:[");
        } else {
            path = kind;
            file = std::fopen(qPrintable(path), "r");
        }
        QVERIFY(file);
        streams.append(file);
        const QString reason = QStringLiteral(". Error : %1. %2").arg(error).arg(QString::fromLocal8Bit(std::strerror(error)));
        // The canonical path is expected because the temporary folder may be reached through a
        // symbolic link. For the anonymous pipe this prefix is not used.
        const QString prefix = "Not a regular file : " + QFileInfo(path).canonicalFilePath();

        const QString sizeError = error_of([&] { get_file_size(file); });
        char buffer[3];
        const QString readError = error_of([&] { read_file_block(file, buffer, 0, 3); });
        for (const QString& message : {sizeError, readError}) {
            if (kind == "pipe")
                QVERIFY2(message.startsWith("Not a regular file : pipe:[") && message.endsWith(reason), qPrintable(message));
            else
                QCOMPARE(message, prefix + reason);
        }
    }

    // The system reports /proc files as empty: they are read to their end all the same.
    void file_reported_empty_is_read_to_its_end()
    {
        // The command line of the running process serves as the reference, read separately through
        // QFile.
        QFile expected("/proc/self/cmdline");
        QVERIFY(expected.open(QIODevice::ReadOnly));
        const QByteArray content = expected.readAll();
        QVERIFY(!content.isEmpty());

        FILE* file = std::fopen("/proc/self/cmdline", "rb");
        QVERIFY(file);
        streams.append(file);
        const uint64_t size = get_file_size(file);
        QCOMPARE(size, uint64_t(content.size()));
        QByteArray whole(static_cast<int>(size), '\0');
        read_file_block(file, whole.data(), 0, static_cast<uint32_t>(size));
        QCOMPARE(whole, content);
    }

    void failed_tell_reports_errno_and_rewinds()
    {
        BrokenTellCookie cookie;
        FILE* file = fopencookie(&cookie, "r", cookie_io_functions_t{empty_read, nullptr, broken_tell_seek, nullptr});
        QVERIFY(file);
        streams.append(file);
        const QString message = error_of([&] { get_file_size(file); });
        QCOMPARE(message, QString("Can't get file size : Ftell return -1. Error : %1. %2")
                              .arg(EIO)
                              .arg(QString::fromLocal8Bit(std::strerror(EIO))));
        // Sizing the stream seeks to the end and asks for the position, which fails. The last
        // recorded seek must then be the one back to offset 0.
        QCOMPARE(cookie.lastWhence, SEEK_SET);
        QCOMPARE(cookie.lastOffset, off64_t(0));
    }

    void sparse_file_beyond_4_gib_is_read_near_its_end()
    {
        // Sparse, so it takes no disk space; the odd size shows any 32-bit truncation.
        const int64_t size = (int64_t(5) << 30) + 123;
        const QByteArray marker("end of a large file");
        const QString path = folder.filePath("sparse.bin");
        const int fd = ::open(qPrintable(path), O_CREAT | O_WRONLY | O_TRUNC, 0600);
        QVERIFY(fd >= 0);
        // ftruncate extends the file without writing data, and pwrite then puts the 19-byte marker
        // at its very end. The result is kept in a variable so that the descriptor is closed
        // before a failed check can leave the test.
        const bool written = ftruncate(fd, size) == 0
                             && pwrite(fd, marker.constData(), static_cast<size_t>(marker.size()), size - marker.size())
                                    == marker.size();
        ::close(fd);
        QVERIFY(written);

        FILE* file = std::fopen(qPrintable(path), "rb");
        QVERIFY(file);
        streams.append(file);
        // The size is 5 * 2^30 + 123 = 5368709243. Cut to 32 bits it would read 1073741947.
        QCOMPARE(get_file_size(file), uint64_t(size));
        QByteArray tail(marker.size(), '\0');
        read_file_block(file, tail.data(), uint64_t(size - marker.size()), static_cast<uint32_t>(marker.size()));
        QCOMPARE(tail, marker);
    }

private:
    // Writes the content through a separate stream and closes it, so that all bytes are in the
    // file before it is reopened for reading. The returned stream belongs to the list that cleanup
    // closes; null means that a file could not be opened.
    FILE* open_with(const QByteArray& content)
    {
        const QString path = folder.filePath(QStringLiteral("file%1.bin").arg(++fileCount));
        FILE* out = std::fopen(qPrintable(path), "wb");
        if (!out)
            return nullptr;
        std::fwrite(content.constData(), 1, static_cast<size_t>(content.size()), out);
        std::fclose(out);
        FILE* in = std::fopen(qPrintable(path), "rb");
        if (in)
            streams.append(in);
        return in;
    }

    QTemporaryDir folder;
    QList<FILE*> streams;
    // Not reset between tests: they share one folder, and the running number gives each file a
    // fresh name.
    int fileCount = 0;
};

QTEST_GUILESS_MAIN(tst_FileRead)
#include "tst_FileRead.moc"
