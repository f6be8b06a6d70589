#pragma once

#include "ViewBtnImage.h"
#include "ViewSpinBoxFloat.h"
#include "ViewSpinBoxFloatEval.h"
#include "ViewSpinBoxInt.h"
#include "ViewSpinBoxIntEval.h"
#include "ViewTextEntry.h"
#include "View_SimpleImage.h"

#include <QTest>
#include <QWidget>
#include <memory>

// What the spin box suites share: reaching a spin box's children and showing it in an active window.
namespace SpinBoxFixture {

inline ViewTextEntry* entry_of(QWidget* box)
{
    return box->findChild<ViewTextEntry*>();
}

// The upper of the two arrows is the up button.
inline ViewBtnImage* arrow_of(QWidget* box, bool up)
{
    const auto arrows = box->findChildren<ViewBtnImage*>();
    Q_ASSERT(arrows.size() == 2);
    const bool firstIsUpper = arrows[0]->y() < arrows[1]->y();
    return arrows[firstIsUpper == up ? 0 : 1];
}

// Rows of a test that runs once for the float and once for the integer spin box.
inline void add_kinds()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("float") << "float";
    QTest::newRow("int") << "int";
}

// Rows of a test that runs once for each of the four spin boxes.
inline void add_all_kinds()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"float", "int", "float eval", "int eval"})
        QTest::newRow(kind) << kind;
}

// One of the four, as a form loader or a layout makes it: with its parent alone.
inline QWidget* make_spin_box(const QString& kind, QWidget* parent)
{
    if (kind == QLatin1String("float"))
        return new ViewSpinBoxFloat(parent);
    if (kind == QLatin1String("int"))
        return new ViewSpinBoxInt(parent);
    if (kind == QLatin1String("float eval"))
        return new ViewSpinBoxFloatEval(parent);
    return new ViewSpinBoxIntEval(parent);
}

inline QWidget* make_spin_box(const QString& kind, QWidget* parent, QRect rect, int def, int min, int max)
{
    if (kind == QLatin1String("float"))
        return new ViewSpinBoxFloat(parent, rect, def, min, max);
    if (kind == QLatin1String("int"))
        return new ViewSpinBoxInt(parent, rect, def, min, max);
    if (kind == QLatin1String("float eval"))
        return new ViewSpinBoxFloatEval(parent, rect, def, min, max);
    return new ViewSpinBoxIntEval(parent, rect, def, min, max);
}

// The spin box's own change signal, in the string form QSignalSpy takes.
inline const char* own_signal_of(QWidget* box)
{
    if (qobject_cast<ViewSpinBoxFloatEval*>(box))
        return SIGNAL(ViewSpinboxFloatEval_Changed(uint32_t, float));
    if (qobject_cast<ViewSpinBoxIntEval*>(box))
        return SIGNAL(ViewSpinboxIntEval_Changed(uint32_t, int32_t));
    return SIGNAL(act_spinbox_value_changed());
}

// The toolkit's own set_value, whichever the class.
inline bool toolkit_set_value(QWidget* box, int value)
{
    if (auto* b = qobject_cast<ViewSpinBoxFloat*>(box))
        return b->set_value(value);
    if (auto* b = qobject_cast<ViewSpinBoxInt*>(box))
        return b->set_value(value);
    if (auto* b = qobject_cast<ViewSpinBoxFloatEval*>(box))
        return b->set_value(value);
    return qobject_cast<ViewSpinBoxIntEval*>(box)->set_value(value);
}

// A fresh active 300 by 100 window; `make` creates the spin box in it.
template <typename Make>
QWidget* show_in_window(std::unique_ptr<QWidget>& window, Make make)
{
    window = std::make_unique<QWidget>();
    window->resize(300, 100);
    QWidget* box = make(window.get());
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("window not active");
    // Activation focuses the entry, the only focusable child; start each test unfocused.
    entry_of(box)->clearFocus();
    return box;
}

}  // namespace SpinBoxFixture
