// Every form widget as a Qt tool handles it: made with a parent alone, sized by its hints, its
// properties read and written back, Qt-style change signals beside the toolkit's own.
#include "TestSupport.h"

#include "BaseDialogWidget.h"
#include "DialogAskStringAdvanced.h"
#include "DialogLogs.h"
#include "DialogModalSingleTaskIndeterminateTime.h"
#include "DialogSimpleMsg.h"
#include "ToolkitWidgets.h"
#include "ViewCheckbox.h"
#include "CustomItem.h"
#include "ViewAudioMeterRedClip.h"
#include "ViewBarInsertScroll.h"
#include "ViewBtnImage.h"
#include "ViewBtnMuteSolo.h"
#include "ViewBtnRunPauseStopProcess.h"
#include "ViewBtnText.h"
#include "ViewChooseFolder.h"
#include "ViewChoosePath.h"
#include "ViewCombobox.h"
#include "ViewDragAndDropFilesList.h"
#include "ViewEditableTimeSpendTotal.h"
#include "ViewEntryTimecode.h"
#include "ViewFileLink.h"
#include "ViewItemLabelReorganisable.h"
#include "ViewListCheckbox.h"
#include "ViewListLabel.h"
#include "ViewParamsColor.h"
#include "ViewProgress.h"
#include "ViewScrollLabelList.h"
#include "ViewTab.h"
#include "ViewTabBtn.h"
#include "ViewTaskProgressBar.h"
#include "ViewTextScrollable.h"
#include "ViewThumbnailDragDropFile.h"
#include "ViewVerticalSplit.h"
#include "View_SimpleImage.h"
#include "ViewClosableParams.h"
#include "ViewCombobox2.h"
#include "ViewLabel.h"
#include "ViewLevelMeter.h"
#include "ViewLoudnessMeter.h"
#include "ViewSlider.h"
#include "ViewSliderFloat.h"
#include "ViewSpinBoxFloat.h"
#include "ViewSpinBoxFloatEval.h"
#include "ViewSpinBoxInt.h"
#include "ViewSpinBoxIntEval.h"
#include "ViewTabAndContent.h"
#include "ViewVolumeControls.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <QtTest/qtestmouse.h>
#include <memory>
#include <vector>

namespace {

// The properties a toolkit class adds to the Qt class it derives from.
QList<QMetaProperty> own_properties(const QMetaObject* meta)
{
    // Walks up to the nearest class whose name starts with Q. A meta-object numbers inherited
    // properties first, so that class's property count is the index at which the toolkit's own
    // properties begin.
    const QMetaObject* qtBase = meta;
    while (qtBase && !QByteArray(qtBase->className()).startsWith('Q'))
        qtBase = qtBase->superClass();
    QList<QMetaProperty> properties;
    for (int i = qtBase ? qtBase->propertyCount() : 0; i < meta->propertyCount(); ++i)
        properties.append(meta->property(i));
    return properties;
}

// A spy on every signal of the object, Qt's own included.
struct AllSignals
{
    // A spy counts only what is sent after it is made, so this object has to exist before the
    // write under test. The method list holds slots and invokable methods too, hence the filter on
    // signals.
    explicit AllSignals(QObject* object)
    {
        const QMetaObject* meta = object->metaObject();
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal && method.name() != "destroyed")
                spies.push_back(std::make_unique<QSignalSpy>(object, method));
        }
    }
    // Gives the signature of each signal that fired, once however often it was sent; an empty list
    // means the object stayed silent.
    QStringList fired() const
    {
        QStringList names;
        for (const auto& spy : spies) {
            if (!spy->isEmpty())
                names.append(QString::fromLatin1(spy->signal()));
        }
        return names;
    }
    // A QSignalSpy is a QObject, which can be neither copied nor moved, so the vector holds
    // pointers to them.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
};

// A value of the property's type other than current, one that the widget can take: a range's
// minimum moves down so that it stays below the default, everything else up.
QVariant nudged(const QMetaProperty& property, const QVariant& current)
{
    // An int minimum of 0 becomes -1 and a maximum of 100 becomes 101, so a range that was in
    // order stays in order.
    const int step = QByteArray(property.name()) == "minimum" ? -1 : 1;
    // Enumerations are taken before the switch, because adding 1 to the number could give one that
    // no enumerator has. The last enumerator wraps to the first: with three keys, index 2 leads to
    // (2 + 1) % 3 = 0.
    if (property.isEnumType()) {  // the next enumerator, whatever its number
        const QMetaEnum names = property.enumerator();
        for (int i = 0; i < names.keyCount(); ++i)
            if (names.value(i) == current.toInt())
                return names.value((i + 1) % names.keyCount());
        return names.value(0);
    }
    // Chosen by the type of the value read; the property's write converts the result where the
    // types differ, as for an unsigned number.
    switch (current.metaType().id()) {
    case QMetaType::Bool:
        return !current.toBool();
    case QMetaType::Double:
        return current.toDouble() + step;
    case QMetaType::QString:
        return current.toString() + QStringLiteral("x");
    case QMetaType::QStringList:
        return current.toStringList() << QStringLiteral("x");
    case QMetaType::QColor:
        // Two fixed colours, so that the result differs from the current one even when that is
        // already the first of them.
        return current.value<QColor>() == QColor(1, 2, 3) ? QColor(4, 5, 6) : QColor(1, 2, 3);
    case QMetaType::QBrush:
        return QBrush(current.value<QBrush>().color() == QColor(1, 2, 3) ? QColor(4, 5, 6) : QColor(1, 2, 3));
    default:  // whole numbers and enumerations
        return current.toInt() + step;
    }
}

// Expands to one new per type, inside braces, so the widgets are made in the order listed. Each
// type must be constructible from a parent alone, or the test does not compile. Nothing here
// deletes the widgets: that is left to the parent.
template <typename... Widgets>
QList<QWidget*> make_each(QWidget* parent)
{
    return {new Widgets(parent)...};
}

}  // namespace

// Qt Test runs each private slot as a test and calls a slot named with _data first to fill the
// rows of its namesake. The tests build their own widgets and hand no state on to one another.
class TestFormWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qRegisterMetaType<QMouseEvent*>();
        qRegisterMetaType<const QMouseEvent*>();
    }

    // Goes through the catalogue and makes each class by name through the factory. The two sets
    // catch a class or a badge listed twice; a failure names the entry.
    void everyFormWidgetIsListedOnceWithItsOwnBadge()
    {
        QWidget parent;
        QSet<QString> classes;
        QSet<QString> badges;
        for (const ToolkitWidgets::Entry& entry : ToolkitWidgets::entries()) {
            const QString name = QString::fromLatin1(entry.className);
            QVERIFY2(!classes.contains(name), qPrintable(name));
            classes.insert(name);
            QVERIFY2(!badges.contains(QString::fromLatin1(entry.badge)), entry.badge);
            badges.insert(QString::fromLatin1(entry.badge));
            std::unique_ptr<QWidget> widget(ToolkitWidgets::create(name, &parent));
            QVERIFY(widget);
            // A class without its own Q_OBJECT would report the name of its base here.
            QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), name);
            QCOMPARE(widget->size(), entry.geometry.size());
            QVERIFY(!ToolkitWidgets::icon(entry).isNull());
            QVERIFY(ToolkitWidgets::dom_xml(entry).contains(QStringLiteral("class=\"%1\"").arg(name)));
        }
        // A name outside the catalogue has to give null, even that of a real Qt widget class.
        QVERIFY(!ToolkitWidgets::create(QStringLiteral("QLabel"), &parent));
    }

    // Every class of the catalogue, made with its parent alone: a usable size hint, and every
    // property written back with the value it reads leaves the widget as it was.
    void parentAloneHintsAndPropertiesWrittenBack()
    {
        QWidget parent;
        const QList<QWidget*> widgets = make_each<
            ViewLabel, ViewBtnText, ViewBtnImage, View_SimpleImage, ViewTextScrollable, ViewTextEntry,
            ViewSpinBoxFloat, ViewSpinBoxInt, ViewSpinBoxFloatEval, ViewSpinBoxIntEval, ViewSlider, ViewSliderFloat,
            ViewSimpleScroll, ViewBarInsertScroll, ViewScrollLabelList, ViewItemReorganisable,
            ViewItemLabelReorganisable, ViewListLabel, ViewListCheckbox, ViewDragAndDropFilesList, ViewCombobox,
            ViewCombobox2, ViewCheckbox, CustomItem, ViewTab, ViewTabBtn, ViewTabAndContent, ViewClosableParams,
            ViewVerticalSplit, ViewParamsColor, ViewEntryTimecode, ViewEditableTimeSpendTotal, ViewVolumeControls,
            ViewBtnMuteSolo, ViewAudioMeterRedClip, ViewLevelMeter, ViewLoudnessMeter, ViewBtnRunPauseStopProcess, ViewProgress, ViewTaskProgressBar,
            ViewChooseFolder, ViewChoosePath, ViewFileLink, ViewThumbnailDragDropFile>(&parent);
        // Equal counts, together with find() on each name below, tie this list to the catalogue: a
        // class added to one and forgotten in the other fails the test.
        QCOMPARE(widgets.size(), ToolkitWidgets::entries().size());
        for (QWidget* widget : widgets) {
            const QString name = QString::fromLatin1(widget->metaObject()->className());
            QVERIFY2(ToolkitWidgets::find(name), qPrintable(name));
            // isValid() alone accepts a width or height of 0, so the preferred size is also
            // checked for being empty; the minimum hint may be 0.
            QVERIFY2(widget->sizeHint().isValid() && !widget->sizeHint().isEmpty(), qPrintable(name));
            QVERIFY2(widget->minimumSizeHint().isValid(), qPrintable(name));
            for (const QMetaProperty& property : own_properties(widget->metaObject())) {
                const QString where = name + QLatin1Char('.') + QString::fromLatin1(property.name());
                QVERIFY2(property.isReadable(), qPrintable(where));
                const QVariant before = property.read(widget);
                QVERIFY2(before.isValid(), qPrintable(where));
                if (!property.isWritable())
                    continue;
                // Made anew for each property, so that signals and log lines of an earlier write
                // are not counted against this one.
                AllSignals spies(widget);
                LogCapture log;
                QVERIFY2(property.write(widget, before), qPrintable(where));
                QCOMPARE(property.read(widget), before);
                QVERIFY2(spies.fired().isEmpty(), qPrintable(where + QLatin1Char(' ') + spies.fired().join(' ')));
                QVERIFY2(log.lines.isEmpty(), qPrintable(where + QLatin1Char(' ') + log.lines.join(' ')));
            }
        }
    }

    // Every property a form can set says when it changes: a NOTIFY signal, sent exactly when the
    // value read back moved, once, and not again when the same value is written a second time.
    void everyPropertyThatChangesSaysSo()
    {
        QWidget parent;
        // Writes the widget keeps for later, as a form needs: they read as before until then.
        const QSet<QString> held{QStringLiteral("ViewTabAndContent.currentIndex")};
        // One widget serves all properties of its class, so each write starts from the state the
        // earlier ones left. That is why the value before is read just ahead of the write.
        for (const ToolkitWidgets::Entry& entry : ToolkitWidgets::entries()) {
            std::unique_ptr<QWidget> widget(ToolkitWidgets::create(QString::fromLatin1(entry.className), &parent));
            for (const QMetaProperty& property : own_properties(widget->metaObject())) {
                if (!property.isWritable() || !property.isDesignable())
                    continue;
                const QString where = QString::fromLatin1(entry.className) + QLatin1Char('.')
                                      + QString::fromLatin1(property.name());
                QVERIFY2(property.hasNotifySignal(), qPrintable(where + QStringLiteral(" has no change signal")));
                const QVariant before = property.read(widget.get());
                const QVariant after = nudged(property, before);
                QSignalSpy notify(widget.get(), property.notifySignal());
                QVERIFY2(property.write(widget.get(), after), qPrintable(where));
                // Judged by reading back rather than by comparing with the value written, because
                // a widget may adjust what it is given.
                const bool moved = property.read(widget.get()) != before;
                // The two flags must differ: an ordinary property has to move (true, false) and a
                // held one has to keep its value (false, true). Both true or both false is a
                // failure.
                QVERIFY2(moved != held.contains(where), qPrintable(where + (moved ? " moved" : " kept its value")));
                const int wanted = moved ? 1 : 0;
                QVERIFY2(notify.size() == wanted, qPrintable(where + QStringLiteral(": %1 signals").arg(notify.size())));
                // Writes the value just read once more. The same spy goes on counting, so its
                // total must still be 1 for a property that moved and 0 for a held one.
                QVERIFY2(property.write(widget.get(), property.read(widget.get())), qPrintable(where));
                QVERIFY2(notify.size() == wanted, qPrintable(where + QStringLiteral(" signals an unchanged value")));
            }
        }
    }

    // The dialogs are windows that size themselves rather than form widgets; they too can be made
    // with a parent alone (a text dialog without buttons says so, as it always did).
    void dialogsWithAParentAlone()
    {
        // Has to come before the dialogs are made, since the message is sent while they are
        // constructed. Qt Test fails the test if an announced message does not arrive, so the text
        // must match exactly.
        QTest::ignoreMessage(QtDebugMsg, "ERREUR, invalid nb btns dialog ask");
        QWidget parent;
        const QList<QWidget*> dialogs = make_each<BaseDialog, BaseDialogWidget, DialogAsk, DialogSimpleMsg,
                                                  DialogAskStringAdvanced, DialogModalSingleTaskIndeterminateTime,
                                                  DialogTextScroll, DialogLogs>(&parent);
        for (QWidget* dialog : dialogs) {
            // setProperty() returns true only for a declared property; a name the class does not
            // know would become a dynamic property and return false.
            QVERIFY(dialog->setProperty("senderTag", 3u));
            QCOMPARE(dialog->property("senderTag").toUInt(), 3u);
        }
    }

    void labelHintFollowsItsText()
    {
        // Made only 40 wide, so a hint taken from the given geometry or from the shortened text
        // would not grow enough when the long text comes.
        ViewLabel label(nullptr, QRect(0, 0, 40, 25), QStringLiteral("Short"));
        label.set_elide_middle();
        const int shortWidth = label.sizeHint().width();
        label.set_text(QStringLiteral("A much longer text than the label is wide"));
        QVERIFY(label.sizeHint().width() > shortWidth + 50);
        QVERIFY(label.minimumSizeHint().width() < label.sizeHint().width());
        QVERIFY(label.setProperty("labelType", 9u));  // Roboto 20 pt
        QVERIFY(label.sizeHint().height() > 30);
        // Text given the QLabel way, as Designer's editor does, counts as well.
        ViewLabel plain;
        plain.setText(QStringLiteral("Given through QLabel"));
        QVERIFY(plain.sizeHint().width() > plain.fontMetrics().horizontalAdvance(QStringLiteral("Given through")));
    }

    // A loader writes minimum, maximum and default one at a time, in its own order.
    void rangeWrittenInAnyOrder_data()
    {
        // Four of the six possible orders. In some of them a bound or the default arrives while
        // the others still have their old values, so the range may make no sense for a moment.
        QTest::addColumn<QStringList>("order");
        QTest::newRow("min max default") << QStringList{"minimum", "maximum", "defaultValue"};
        QTest::newRow("default max min") << QStringList{"defaultValue", "maximum", "minimum"};
        QTest::newRow("max default min") << QStringList{"maximum", "defaultValue", "minimum"};
        QTest::newRow("min default max") << QStringList{"minimum", "defaultValue", "maximum"};
    }
    void rangeWrittenInAnyOrder()
    {
        QFETCH(QStringList, order);
        const QMap<QString, double> wanted{{"minimum", 40}, {"maximum", 60}, {"defaultValue", 50}};
        QWidget parent;
        const QList<QWidget*> widgets = make_each<ViewSpinBoxFloat, ViewSpinBoxInt, ViewSpinBoxFloatEval,
                                                  ViewSpinBoxIntEval, ViewSlider, ViewSliderFloat>(&parent);
        for (QWidget* widget : widgets) {
            LogCapture log;
            for (const QString& name : order)
                QVERIFY(widget->setProperty(qPrintable(name), wanted[name]));
            for (const QString& name : order)
                QCOMPARE(widget->property(qPrintable(name)).toDouble(), wanted[name]);
            // The value was not written; it has to follow the default.
            QCOMPARE(widget->property("value").toDouble(), 50.0);
            QVERIFY2(log.lines.isEmpty(), qPrintable(log.lines.join(' ')));
        }
        // A range that never makes sense is held, the last accepted one stays in force.
        ViewSpinBoxInt box(&parent, QRect(0, 0, 140, 25), 5, 0, 10);
        LogCapture log;
        // A minimum of 20 above the maximum of 10 cannot be applied. The property reads back the
        // 20 it was given, while set_value() goes on checking against 0 to 10: 15 is refused and 7
        // accepted.
        box.setProperty("minimum", 20);
        QCOMPARE(box.property("minimum").toInt(), 20);
        QVERIFY(!box.set_value(15));  // still 0 to 10
        QVERIFY(box.set_value(7));
        QCOMPARE(log.lines.size(), 1);  // the refused set_value only
    }

    // The Qt-style signal comes with the toolkit's own, once per change, from the user or a write.
    void qtSignalsBesideTheToolkitSignals()
    {
        ViewSlider slider(nullptr, QRect(0, 0, 85, 11), 0, 100, 50);
        QSignalSpy sliderQt(&slider, &ViewSlider::valueChanged);
        QSignalSpy sliderPart(&slider, &ViewSlider::ViewSlider_Changed);
        slider.setFocus();
        QTest::keyClick(&slider, Qt::Key_Right);
        QCOMPARE(sliderPart.size(), 1);
        QCOMPARE(sliderQt.size(), 1);
        QCOMPARE(sliderQt.at(0).at(0).toInt(), slider.get_value());
        slider.setProperty("value", 10);
        // A write from code sends the Qt signal only, raising its count to 2; the toolkit's signal
        // stays at the 1 the key gave.
        QCOMPARE(sliderQt.size(), 2);
        QCOMPARE(sliderPart.size(), 1);

        ViewSpinBoxIntEval spin(nullptr, QRect(0, 0, 170, 25), 0, -10, 10);
        QSignalSpy spinQt(&spin, &ViewSpinBoxIntEval::valueChanged);
        spin.act_btn_up();
        QCOMPARE(spinQt.size(), 1);
        QCOMPARE(spinQt.at(0).at(0).toInt(), 1);

        ViewCheckbox box(nullptr, QRect(0, 0, 140, 26), QStringLiteral("Loop"));
        QSignalSpy checked(&box, &ViewCheckbox::checkedChanged);
        QSignalSpy delegate(&box, &ViewCheckbox::ViewCheckboxDelegate);
        QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(5, 13));
        QCOMPARE(delegate.size(), 1);
        QCOMPARE(checked.size(), 1);
        QCOMPARE(checked.at(0).at(0).toBool(), true);
        box.setProperty("checked", false);
        QCOMPARE(checked.size(), 2);
        QCOMPARE(delegate.size(), 1);

        ViewCombobox2 combo;
        combo.setProperty("items", QStringList{"a", "b", "c"});
        // The spy is made after the items are set, so it counts index changes alone: the write to
        // 1 comes first, then the Ctrl press on the label steps to 2, which is the second entry.
        QSignalSpy index(&combo, &ViewCombobox2::currentIndexChanged);
        combo.setProperty("currentIndex", 1);
        QCOMPARE(combo.label->fullText, QStringLiteral("b"));
        QTest::mousePress(combo.label, Qt::LeftButton, Qt::ControlModifier);
        QCOMPARE(index.size(), 2);
        QCOMPARE(index.at(1).at(0).toInt(), 2);

        ViewClosableParams group(nullptr, QRect(0, 0, 300, 32), QStringLiteral("Colour"));
        QSignalSpy closed(&group, &ViewClosableParams::closedChanged);
        group.setProperty("closed", false);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(group.property("title").toString(), QStringLiteral("Colour"));
    }

    void savedVolumeRestoredWithoutAVolumeSignal()
    {
        ViewVolumeControls volume(nullptr, QRect(0, 0, 180, 32));
        QSignalSpy gainDb(&volume, &ViewVolumeControls::viewVolumeGainChanged);
        QSignalSpy mutedPart(&volume, &ViewVolumeControls::viewVolumeMuted);
        QSignalSpy gain(&volume, &ViewVolumeControls::gainChanged);
        // gainChanged is expected twice from three calls: 0.42 is a change, NaN is refused, and
        // 9.0 is held to the upper limit of 1.5, a change again.
        volume.set_gain(0.42f);
        volume.set_muted(true);
        volume.set_gain(std::numeric_limits<float>::quiet_NaN());
        volume.set_gain(9.0f);
        QCOMPARE(gainDb.size(), 0);
        QCOMPARE(mutedPart.size(), 0);
        QCOMPARE(gain.size(), 2);
        QCOMPARE(volume.get_gain(), 1.5f);
        QVERIFY(volume.is_muted());
        // The label is read with the mute off, where a gain of 1.5 shows as 150%.
        volume.set_muted(false);
        // findChild() returns the first match, so this relies on the percentage being the first
        // ViewLabel found among the children.
        const auto* percent = volume.findChild<ViewLabel*>();
        QVERIFY(percent);
        QCOMPARE(percent->fullText, QStringLiteral("150%"));
    }
};

QTEST_MAIN(TestFormWidgets)
#include "tst_FormWidgets.moc"
