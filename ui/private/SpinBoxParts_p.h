#pragma once

#include "ViewBtnImage.h"
#include "ViewTextEntry.h"

#include <QObject>
#include <QSize>

class QMouseEvent;
class QWidget;
class View_SimpleImage;

// An evaluating spin box takes expressions and shows their errors in a picture beside its arrows.
enum class SpinBoxKind { Plain, Evaluating };

// The children every spin box is made of: the entry, the two 10 by 7 arrows to its right and, for
// the evaluating ones, a 25 by 25 error picture at the right edge. Places them, sets the arrows'
// states and handles a press on the spin box itself.
class SpinBoxParts
{
public:
    // Gives `box` its geometry, then creates its children and places them.
    SpinBoxParts(QWidget* box, QRect geometry, SpinBoxKind kind);

    ViewTextEntry* entry = nullptr;
    ViewBtnImage* upButton = nullptr;
    ViewBtnImage* downButton = nullptr;
    View_SimpleImage* errorPicture = nullptr;  // hidden until an error; null for a plain spin box

    // Entry on the left, arrows stacked around the middle, then the error picture if any; uses the
    // arrows' and the picture's current sizes.
    void place(QSize boxSize) const;
    // The smallest box that place() fits them in: the entry at its own minimum, the arrows whole.
    QSize minimum_size() const;
    // Whether place() keeps them all inside a box of that size, the entry with some width left.
    bool holds(QSize boxSize) const;

    // The arrows' accessible names, in the installed language: set at construction and, by the
    // spin box's keys (SpinBoxKeys), again on each change of language.
    static void name_arrows(ViewBtnImage* up, ViewBtnImage* down);

    void set_arrows(bool downEnabled, bool upEnabled) const;

    void show_error(const QString& tooltip) const;
    void hide_error() const;

    // A press on the spin box itself, inside the entry's rectangle: true when Alt asks for the
    // default value; otherwise the entry gets the focus with all its text selected.
    bool press_asks_default(const QMouseEvent* event) const;

private:
    // What place() puts right of the entry, with the gap before it.
    QSize trailing_size() const;
};
