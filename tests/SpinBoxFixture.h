#pragma once

#include "ViewBtnImage.h"
#include "ViewTextEntry.h"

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
