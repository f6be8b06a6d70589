#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

// Writes one line for every emission of the toolkit signals of the widgets it watches: the signal
// name, the sender tag as "tag=" and the other arguments as name=value, in declaration order.
// Signals that Qt declares, and the notify signals of animated properties, are left out.
class SignalLogger : public QObject
{
public:
    using LineSink = std::function<void(const QString& line)>;
    // Extra words appended to a widget's lines, read when the signal fires (for signals that
    // carry only a tag, the state the owner reads back).
    using StateReader = std::function<QString()>;

    explicit SignalLogger(QObject* parent, LineSink sink);

    void watch(QObject* widget, StateReader state = {});
    bool is_watched(const QObject* widget) const { return states.contains(widget); }

    int qt_metacall(QMetaObject::Call call, int methodId, void** arguments) override;

    // How the lines show a bool, for state readers too.
    static QString bool_text(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

    // A value as written in a line: control characters and line separators as escapes (\n, \t,
    // \x1b, \u2028), so that a typed value can never start a line of its own.
    static QString escaped(const QString& value);

    // The line for one emission; arguments as Qt passes them to a slot (index 0 is the result).
    static QString format(const QMetaMethod& signal, void** arguments);

private:
    LineSink sink;
    QHash<const QObject*, StateReader> states;
};
