#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QList>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <QtGlobal>

// The pointer entering and leaving a widget, as the windowing system reports them.
inline void send_enter(QWidget* widget)
{
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(widget, &enter);
}

inline void send_leave(QWidget* widget)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
}

// A widget filled with one colour, for what is drawn over it to be compared pixel for pixel.
inline void fill_background(QWidget* widget, const QColor& color)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
}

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
    // The message type is ignored, so warnings are captured like debug lines.
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        // The handler is installed before the pointer is set, so a message may arrive without a
        // capture.
        if (current())
            current()->lines.append(message);
    }

    QtMessageHandler previous;
};
