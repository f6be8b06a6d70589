/*
 * Turns signal emissions into text lines without knowing the signals' signatures at compile time.
 * watch picks the signals to log from the widget's meta-object and connects them to one method
 * index that has no real slot behind it. Qt delivers each emission to qt_metacall, which finds the
 * signal through sender and senderSignalIndex, has format write out the arguments by their meta
 * types, appends the widget's state and passes the line to the sink. The list of signals per class
 * is shared by all loggers.
 */
#include "SignalLogger.h"

#include "DataSourceSubMenu.h"

#include <QColor>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPoint>
#include <QSet>
#include <QStringList>
#include <QVariant>

#include <algorithm>

namespace {

// The one receiving "slot" every watched signal is connected to; the logger has no meta-object of
// its own, so it sits just past QObject's methods (as Qt's own signal spy does).
const int receivingMethod = QObject::staticMetaObject.methodCount();

bool is_toolkit_class(const QMetaObject* meta)
{
    // Qt's own classes all start with Q; the toolkit's never do.
    return meta && meta->className()[0] != 'Q';
}

// The property count includes inherited properties, and the indexes are absolute, so they compare
// directly with the method indexes in logged_signals.
QSet<int> notify_signals(const QMetaObject* meta)
{
    QSet<int> indexes;
    for (int i = 0; i < meta->propertyCount(); ++i)
        if (const QMetaProperty property = meta->property(i); property.hasNotifySignal())
            indexes.insert(property.notifySignalIndex());
    return indexes;
}

// The signals of a class that are logged: the toolkit's own, less the property notifications. Worked
// out once per class, as a page watches many widgets of few classes. GUI thread only.
const QList<int>& logged_signals(const QMetaObject* meta)
{
    static QHash<const QMetaObject*, QList<int>> byClass;
    auto it = byClass.constFind(meta);
    // The result refers into the hash, so it must be used up before a call for another class
    // inserts an entry and may move it.
    if (it != byClass.constEnd())
        return it.value();
    // Climbs to the nearest Qt class; its method count is the index of the first method declared
    // below it. For a widget of a plain Qt class the climb ends at once, and the list stays empty.
    const QMetaObject* qtBase = meta;
    while (is_toolkit_class(qtBase))
        qtBase = qtBase->superClass();
    const QSet<int> notifications = notify_signals(meta);
    QList<int> indexes;
    for (int i = qtBase ? qtBase->methodCount() : 0; i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Signal && !notifications.contains(i))
            indexes.append(i);
    }
    return byClass.insert(meta, indexes).value();
}

QString modifier_names(Qt::KeyboardModifiers modifiers)
{
    QStringList names;
    if (modifiers & Qt::ShiftModifier)
        names << QStringLiteral("Shift");
    if (modifiers & Qt::ControlModifier)
        names << QStringLiteral("Ctrl");
    if (modifiers & Qt::AltModifier)
        names << QStringLiteral("Alt");
    if (modifiers & Qt::MetaModifier)
        names << QStringLiteral("Meta");
    return names.isEmpty() ? QStringLiteral("none") : names.join('+');
}

QString mouse_event_text(const QMouseEvent* event)
{
    if (!event)
        return QStringLiteral("none");
    const QPoint at = event->position().toPoint();
    const char* button = event->button() == Qt::RightButton ? "right"
                         : event->button() == Qt::LeftButton ? "left"
                                                              : "other";
    return QStringLiteral("%1@%2,%3").arg(QLatin1String(button)).arg(at.x()).arg(at.y());
}

// value points to the argument's storage, so for pointer arguments it is a pointer to a pointer
// and has to be read once before the null check. The types after the switch have no constant id to
// use as a case label and are compared at run time.
QString argument_text(QMetaType type, const void* value)
{
    switch (type.id()) {
    case QMetaType::Bool:
        return SignalLogger::bool_text(*static_cast<const bool*>(value));
    case QMetaType::Float:
        return QString::number(*static_cast<const float*>(value));
    case QMetaType::Double:
        return QString::number(*static_cast<const double*>(value));
    case QMetaType::QString:
        return *static_cast<const QString*>(value);
    case QMetaType::QStringList:
        return static_cast<const QStringList*>(value)->join(',');
    case QMetaType::QColor:
        return static_cast<const QColor*>(value)->name();
    case QMetaType::QPoint: {
        const QPoint point = *static_cast<const QPoint*>(value);
        return QStringLiteral("%1,%2").arg(point.x()).arg(point.y());
    }
    default:
        break;
    }
    if (type == QMetaType::fromType<Qt::KeyboardModifiers>())
        return modifier_names(*static_cast<const Qt::KeyboardModifiers*>(value));
    if (type == QMetaType::fromType<QMouseEvent*>() || type == QMetaType::fromType<const QMouseEvent*>())
        return mouse_event_text(*static_cast<const QMouseEvent* const*>(value));
    if (type == QMetaType::fromType<DataSourceSubMenu*>()) {
        const auto* source = *static_cast<DataSourceSubMenu* const*>(value);
        return source ? QStringLiteral("%1 entries").arg(source->get_count()) : QStringLiteral("none");
    }
    // Other types go through QVariant's string conversion; one that has none is shown by its type
    // name, so the argument still appears in the line.
    const QVariant variant(type, value);
    if (variant.canConvert<QString>())
        return variant.toString();
    return QString::fromLatin1(type.name());
}

// Parameters are shown by their declared names, except the sender tag and the plain value, which
// every reader of the log looks for first.
QString shown_name(const QByteArray& declared)
{
    if (declared == "senderTag" || declared == "sender_tag" || declared == "tag_view")
        return QStringLiteral("tag");
    if (declared == "nVal")
        return QStringLiteral("value");
    return QString::fromLatin1(declared);
}

}  // namespace

SignalLogger::SignalLogger(QObject* parent, LineSink sink)
    : QObject(parent), sink(std::move(sink))
{
}

void SignalLogger::watch(QObject* widget, StateReader state)
{
    if (!widget || is_watched(widget))
        return;
    // Stored even when the reader is empty, because the key is what marks a widget as watched. A
    // second watch on the same widget returns above: it would log every emission twice, and its
    // reader is not taken over.
    states.insert(widget, std::move(state));
    // The pointer serves only as a key here. Without the removal, a new widget at the same address
    // would count as watched already and never be connected.
    connect(widget, &QObject::destroyed, this, [this, widget] { states.remove(widget); });

    // The connection has to be direct: the argument pointers are valid only during the emission,
    // and the state is to be read at that moment.
    for (const int signal : logged_signals(widget->metaObject()))
        QMetaObject::connect(widget, signal, this, receivingMethod, Qt::DirectConnection);
}

int SignalLogger::qt_metacall(QMetaObject::Call call, int methodId, void** arguments)
{
    // The base class handles QObject's own methods and subtracts their number from the rest, so
    // receivingMethod comes back as 0. A negative result means the call is already dealt with.
    methodId = QObject::qt_metacall(call, methodId, arguments);
    if (methodId < 0)
        return methodId;
    if (call == QMetaObject::InvokeMetaMethod) {
        if (methodId == 0) {
            const QObject* widget = sender();
            if (widget && sink) {
                QString line = format(widget->metaObject()->method(senderSignalIndex()), arguments);
                const StateReader state = states.value(widget);
                if (state)
                    line += QLatin1Char(' ') + escaped(state());
                sink(line);
            }
        }
        // Follows the convention of generated qt_metacall code, where a class subtracts the number
        // of its own methods, here one: 0 becomes -1, which reports the call as handled.
        --methodId;
    }
    return methodId;
}

QString SignalLogger::escaped(const QString& value)
{
    const auto needs_escape = [](QChar c) {
        const QChar::Category category = c.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line
               || category == QChar::Separator_Paragraph;
    };
    // Most values need no escape and are returned as they are, without building a new string.
    if (std::none_of(value.begin(), value.end(), needs_escape))
        return value;
    QString text;
    text.reserve(value.size() + 8);
    // Control characters lie below 0x100 and fit two hex digits; the line and paragraph
    // separators, 0x2028 and 0x2029, need four.
    for (const QChar c : value) {
        if (!needs_escape(c))
            text += c;
        else if (c == QLatin1Char('\n'))
            text += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            text += QLatin1String("\\r");
        else if (c == QLatin1Char('\t'))
            text += QLatin1String("\\t");
        else if (c.unicode() < 0x100)
            text += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            text += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return text;
}

QString SignalLogger::format(const QMetaMethod& signal, void** arguments)
{
    QString line = QString::fromLatin1(signal.name());
    const QList<QByteArray> names = signal.parameterNames();
    // An argument's value sits one place after its name, as index 0 holds the result. A first
    // parameter declared as senderTag with the value 4 adds " tag=4".
    for (int i = 0; i < signal.parameterCount(); ++i) {
        line += QStringLiteral(" %1=%2").arg(shown_name(names.value(i)),
                                             escaped(argument_text(signal.parameterMetaType(i), arguments[i + 1])));
    }
    return line;
}
