#pragma once

#include <QEvent>
#include <QObject>
#include <QString>
#include <functional>

class QWidget;
class SpinBoxParts;
class ViewBtnImage;
class ViewTextEntry;

// Keyboard and wheel use of a spin box, shared by all of them, and the view assistive tools have
// of it. While the entry has the focus: Up and Down press the arrows (so they refuse and report
// exactly as the arrows do), Page Up and Page Down press them up to ten times, stopping at a
// limit, Escape puts back the text shown before the edit and ends the edit without taking a new
// value, and the wheel steps one arrow press per notch. Without the focus the wheel goes on to
// the spin box's parent, so that scrolling a page never changes a value. A change of language names
// the arrows again, and an arrow's request to be painted once shown goes to the box.
class SpinBoxKeys : public QObject
{
    Q_OBJECT

public:
    struct Values
    {
        double value = 0;
        double minimum = 0;
        double maximum = 0;
    };

    // `box` is the spin box (it owns this object); `values` reads its current numbers;
    // `makeScrub` makes the entry's drag gesture, once the entry first needs it.
    SpinBoxKeys(QWidget* box, const SpinBoxParts& parts, bool wholeNumbers, std::function<Values()> values,
                std::function<void()> makeScrub);

    // The keys of a spin box, or null for any other widget.
    static SpinBoxKeys* of(const QWidget* box);

    Values values() const { return read(); }
    // The entry, which assistive tools see inside the spin box under the spin box's name.
    QWidget* entry_widget() const;
    QString value_text() const;

    // One press of the up (+1) or down (-1) arrow.
    void step(int direction);
    // Up to `count` presses, stopping once the arrow is disabled or a step was refused.
    void step_many(int direction, int count);
    // Sets a value as typing it and ending the edit would: clamped or refused as typed text is.
    void enter_value(double value) const;
    // Puts back the text shown before the edit and ends it without reading the entry.
    void cancel_edit();
    // From now on the numbers read are the current ones, kept: the spin box's state is going.
    void freeze();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool entry_key(int key);
    void wake_scrub(QEvent::Type type);

    QWidget* const box;
    ViewTextEntry* const entry;
    ViewBtnImage* const upButton;
    ViewBtnImage* const downButton;
    const bool wholeNumbers;
    std::function<Values()> read;
    std::function<void()> makeScrub;  // emptied once called, and when the box's state goes
    QString textBeforeEdit;  // what Escape puts back: the text shown before the typing
    int wheelPending = 0;
};
