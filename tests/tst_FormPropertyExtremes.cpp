// Every number a form can write into a toolkit widget, the absurd ones included: written, the widget
// shown and painted, it neither crashes nor hangs (the sanitized suite runs this too, so an overflow
// fails it) and every number it has reads back finite.
#include "TestSupport.h"

#include "ToolkitWidgets.h"
#include "ViewItemReorganisable.h"

#include <QMetaProperty>
#include <QSet>
#include <QWheelEvent>
#include <QTest>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// The properties a form sets on a toolkit widget beyond QWidget's own: the toolkit class's and
// those of the Qt class it derives from (a label's margin, a frame's line width), which the
// toolkit's own hints and paints read as well. QWidget's geometry is Qt's to keep, and so are two
// numbers that plain Qt widgets mishandle as well, the toolkit not reading them: a splitter's handle
// width past a widget's size hides it, a text view's tab distance keeps NaN.
QList<QMetaProperty> form_properties(const QMetaObject* meta)
{
    const QSet<QByteArray> qtsOwn{"QSplitter::handleWidth", "QPlainTextEdit::tabStopDistance"};
    QList<QMetaProperty> properties;
    for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!qtsOwn.contains(QByteArray(property.enclosingMetaObject()->className()) + "::" + property.name()))
            properties.append(property);
    }
    return properties;
}

struct Extreme
{
    const char* name;
    QVariant value;
};

// The values worth trying for a property of that type: the ends of the type, and around zero.
QList<Extreme> extremes(const QMetaProperty& property)
{
    using Int = std::numeric_limits<int>;
    using Uint = std::numeric_limits<uint>;
    using Double = std::numeric_limits<double>;
    if (property.isEnumType())  // a number no enumerator has, as a hand-edited form may hold
        return {{"INT_MIN", Int::min()}, {"INT_MAX", Int::max()}, {"-1", -1}};
    switch (property.metaType().id()) {
    case QMetaType::Int:
        return {{"INT_MIN", Int::min()}, {"INT_MAX", Int::max()}, {"-1", -1}, {"0", 0}};
    case QMetaType::UInt:
        return {{"0", 0u}, {"INT_MAX", uint(Int::max())}, {"INT_MAX+1", uint(Int::max()) + 1u}, {"UINT_MAX", Uint::max()}};
    case QMetaType::Double:
        return {{"INT_MIN", double(Int::min())}, {"INT_MAX", double(Int::max())}, {"-1", -1.0}, {"0", 0.0},
                {"NaN", Double::quiet_NaN()}, {"+inf", Double::infinity()}, {"-inf", -Double::infinity()},
                {"-DBL_MAX", Double::lowest()}, {"DBL_MAX", Double::max()}, {"FLT_MAX", double(std::numeric_limits<float>::max())},
                {"denormal", Double::denorm_min()}};
    default:
        return {};
    }
}

bool is_numeric(const QMetaProperty& property)
{
    return property.isWritable() && !extremes(property).isEmpty();
}

// Shown in a window and painted twice, with the events the first paint leaves (timers, animations
// started by the write) run between; a size hint asked as a layout would.
void show_and_paint(QWidget* window, QWidget* widget)
{
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    (void)widget->sizeHint();
    (void)widget->minimumSizeHint();
    QVERIFY(!widget->grab().isNull());
    QCoreApplication::processEvents();
    QVERIFY(!window->grab().isNull());
}

// A value that reads back is one the widget can stand on: valid, and finite when it is a double.
QString unreadable(const QMetaProperty& property, QObject* widget)
{
    const QVariant value = property.read(widget);
    if (!value.isValid())
        return QStringLiteral("does not read back");
    if (value.metaType().id() == QMetaType::Double && !std::isfinite(value.toDouble()))
        return QStringLiteral("reads %1").arg(value.toDouble());
    return {};
}

}  // namespace

class TestFormPropertyExtremes : public QObject
{
    Q_OBJECT

private slots:
    // One number at a time into a fresh widget of each class.
    void eachPropertyAtEachExtreme_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("value");
        QWidget parent;
        for (const ToolkitWidgets::Entry& entry : ToolkitWidgets::entries()) {
            std::unique_ptr<QWidget> widget(ToolkitWidgets::create(QString::fromLatin1(entry.className), &parent));
            for (const QMetaProperty& property : form_properties(widget->metaObject())) {
                if (!is_numeric(property))
                    continue;
                for (const Extreme& extreme : extremes(property))
                    QTest::addRow("%s.%s=%s", entry.className, property.name(), extreme.name)
                        << QString::fromLatin1(entry.className) << QByteArray(property.name()) << extreme.value;
            }
        }
    }
    void eachPropertyAtEachExtreme()
    {
        QFETCH(QString, className);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, value);
        QWidget window;
        window.resize(400, 300);
        QWidget* widget = ToolkitWidgets::create(className, &window);
        const QMetaObject* meta = widget->metaObject();
        const QMetaProperty written = meta->property(meta->indexOfProperty(property.constData()));
        LogCapture log;  // refusals may say why at debug level; nothing else is asked of them here
        written.write(widget, value);
        show_and_paint(&window, widget);
        for (const QMetaProperty& other : form_properties(meta)) {
            const QString problem = unreadable(other, widget);
            QVERIFY2(problem.isEmpty(), qPrintable(QString::fromLatin1(other.name()) + QLatin1Char(' ') + problem));
        }
    }

    // Every number of a widget written with the same extreme, in the order the class declares them,
    // as a form full of one bad value would; then a range opened to the whole type with the other
    // numbers at its ends, where a span or a step across the range overflows first, stepped by
    // keys and the wheel.
    void allPropertiesTogether_data()
    {
        QTest::addColumn<QString>("className");
        QTest::addColumn<int>("which");
        QWidget parent;
        for (const ToolkitWidgets::Entry& entry : ToolkitWidgets::entries()) {
            std::unique_ptr<QWidget> widget(ToolkitWidgets::create(QString::fromLatin1(entry.className), &parent));
            int most = 0;
            for (const QMetaProperty& property : form_properties(widget->metaObject()))
                if (is_numeric(property))
                    most = std::max(most, int(extremes(property).size()));
            for (int which = 0; which < most; ++which)
                QTest::addRow("%s #%d", entry.className, which) << QString::fromLatin1(entry.className) << which;
            if (widget->metaObject()->indexOfProperty("minimum") >= 0) {
                QTest::addRow("%s widest range, low", entry.className) << QString::fromLatin1(entry.className) << -1;
                QTest::addRow("%s widest range, high", entry.className) << QString::fromLatin1(entry.className) << -2;
            }
        }
    }
    void allPropertiesTogether()
    {
        QFETCH(QString, className);
        QFETCH(int, which);
        QWidget window;
        window.resize(400, 300);
        QWidget* widget = ToolkitWidgets::create(className, &window);
        const QList<QMetaProperty> properties = form_properties(widget->metaObject());
        LogCapture log;
        if (which >= 0) {
            for (const QMetaProperty& property : properties) {
                const QList<Extreme> values = is_numeric(property) ? extremes(property) : QList<Extreme>();
                if (!values.isEmpty())
                    property.write(widget, values.at(which % values.size()).value);
            }
        } else {
            const bool low = which == -1;
            const QMetaObject* meta = widget->metaObject();
            const QMetaProperty minimum = meta->property(meta->indexOfProperty("minimum"));
            const bool whole = minimum.metaType().id() == QMetaType::Int;
            const QVariant lowest = whole ? QVariant(std::numeric_limits<int>::min()) : QVariant(std::numeric_limits<double>::lowest());
            const QVariant highest = whole ? QVariant(std::numeric_limits<int>::max()) : QVariant(std::numeric_limits<double>::max());
            widget->setProperty("minimum", lowest);
            widget->setProperty("maximum", highest);
            widget->setProperty("defaultValue", low ? lowest : highest);
            widget->setProperty("value", low ? lowest : highest);
        }
        show_and_paint(&window, widget);
        if (which < 0) {  // a step from an end of the widest range, by key and by wheel
            QList<QWidget*> targets = widget->findChildren<QWidget*>();
            targets.prepend(widget);
            for (QWidget* target : targets) {
                target->setFocus();
                for (const int key : {Qt::Key_Up, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_End, Qt::Key_Down, Qt::Key_Left,
                                      Qt::Key_PageDown, Qt::Key_Home})
                    QTest::keyClick(target, Qt::Key(key));
                for (const int notch : {120, -120}) {
                    QWheelEvent wheel(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, notch),
                                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                    QCoreApplication::sendEvent(target, &wheel);
                }
            }
            show_and_paint(&window, widget);
        }
        for (const QMetaProperty& property : properties) {
            const QString problem = unreadable(property, widget);
            QVERIFY2(problem.isEmpty(), qPrintable(QString::fromLatin1(property.name()) + QLatin1Char(' ') + problem));
        }
    }

    // A row's border as drawn: a negative one is none, one past half the smaller side leaves no
    // more fill than at half.
    void rowBorderHeldToTheRow_data()
    {
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("drawnAs");
        QTest::newRow("INT_MIN") << std::numeric_limits<int>::min() << 0;
        QTest::newRow("-1") << -1 << 0;
        QTest::newRow("half") << 17 << 17;
        QTest::newRow("past half") << 18 << 17;
        QTest::newRow("INT_MAX") << std::numeric_limits<int>::max() << 17;
    }
    void rowBorderHeldToTheRow()
    {
        QFETCH(int, border);
        QFETCH(int, drawnAs);
        const auto painted = [](int width) {
            ViewItemReorganisable row(nullptr, QRect(0, 0, 100, 35));
            row.setBorderWidth(width);
            return row.grab().toImage();
        };
        const QImage image = painted(border);
        QCOMPARE(image, painted(drawnAs));
        const QColor inside = drawnAs == 0 ? QColor(Qt::black) : QColor(0, 255, 0);
        QCOMPARE(image.pixelColor(0, 0), inside);
        QCOMPARE(image.pixelColor(50, 17), QColor(Qt::black));  // the fill's last line, or all of it
    }
};

QTEST_MAIN(TestFormPropertyExtremes)
#include "tst_FormPropertyExtremes.moc"
