#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// Captures every debug line written while it is alive, in order.
class LogCapture
{
public:
    LogCapture() : previous(qInstallMessageHandler(&LogCapture::handle)) { current() = this; }
    ~LogCapture()
    {
        qInstallMessageHandler(previous);
        current() = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList lines;

    int count(const QString& line) const { return static_cast<int>(lines.count(line)); }
    void clear() { lines.clear(); }

private:
    static LogCapture*& current()
    {
        static LogCapture* instance = nullptr;
        return instance;
    }
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (current())
            current()->lines.append(message);
    }

    QtMessageHandler previous;
};
