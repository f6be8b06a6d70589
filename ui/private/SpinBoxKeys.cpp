#include "SpinBoxKeys_p.h"

#include "KeyboardFocus_p.h"
#include "SliderTrack_p.h"
#include "SpinBoxParts_p.h"
#include "ViewBtnImage.h"
#include "ViewTextEntry.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QWheelEvent>
#include <cmath>

namespace {
constexpr int pageSteps = 10;
}  // namespace

SpinBoxKeys::SpinBoxKeys(QWidget* spinBox, const SpinBoxParts& spinBoxParts, bool whole, std::function<Values()> values,
                         std::function<void()> scrubMaker)
    : QObject(spinBox)
    , box(spinBox)
    , entry(spinBoxParts.entry)
    , upButton(spinBoxParts.upButton)
    , downButton(spinBoxParts.downButton)
    , wholeNumbers(whole)
    , read(std::move(values))
    , makeScrub(std::move(scrubMaker))
{
    entry->installEventFilter(this);
    upButton->installEventFilter(this);
    downButton->installEventFilter(this);
    box->installEventFilter(this);
}

SpinBoxKeys* SpinBoxKeys::of(const QWidget* box)
{
    return box->findChild<SpinBoxKeys*>(QString(), Qt::FindDirectChildrenOnly);
}

QWidget* SpinBoxKeys::entry_widget() const
{
    return entry;
}

QString SpinBoxKeys::value_text() const
{
    const double value = read().value;
    return wholeNumbers ? QString::number(static_cast<qint64>(value)) : QString::number(value, 'g', 6);
}

void SpinBoxKeys::step(int direction)
{
    KeyboardFocus::press(direction > 0 ? upButton : downButton);
    // A step shows the value again; typing starts anew from there.
    textBeforeEdit = entry->text();
}

void SpinBoxKeys::step_many(int direction, int count)
{
    const ViewBtnImage* arrow = direction > 0 ? upButton : downButton;
    for (int i = 0; i < count && arrow->enabled; ++i) {
        const double before = read().value;
        step(direction);
        if (read().value == before)
            break;
    }
}

void SpinBoxKeys::enter_value(double value) const
{
    entry->set_text(wholeNumbers ? QString::number(std::llround(value)) : QString::number(value, 'g', 9));
    QMetaObject::invokeMethod(box, "entry_end_edit");
}

bool SpinBoxKeys::entry_key(int key)
{
    switch (key) {
    case Qt::Key_Up:
        step(+1);
        return true;
    case Qt::Key_Down:
        step(-1);
        return true;
    case Qt::Key_PageUp:
        step_many(+1, pageSteps);
        return true;
    case Qt::Key_PageDown:
        step_many(-1, pageSteps);
        return true;
    case Qt::Key_Escape:
        cancel_edit();
        return true;
    default:
        return false;
    }
}

void SpinBoxKeys::cancel_edit()
{
    entry->set_text(textBeforeEdit);
    // The edit ends without its end-of-edit signals, so nothing is read from the entry.
    const QSignalBlocker quiet(entry);
    entry->clearFocus();
}

void SpinBoxKeys::freeze()
{
    read = [kept = read()] { return kept; };
    makeScrub = nullptr;
}

void SpinBoxKeys::wake_scrub(QEvent::Type type)
{
    // What the gesture answers to while idle: the pointer coming in or pressing, the focus and
    // the enabled state (they set its cursor). Until one comes the entry has no gesture to tell.
    switch (type) {
    case QEvent::Enter:
    case QEvent::MouseButtonPress:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::EnabledChange:
        break;
    default:
        return;
    }
    const std::function<void()> make = std::move(makeScrub);
    makeScrub = nullptr;
    make();
    // The gesture's filter went in ahead of this one: this one goes first again, as it did when
    // the gesture was made before it. Qt goes on down the entry's filters from here, so the
    // gesture still gets this very event.
    entry->removeEventFilter(this);
    entry->installEventFilter(this);
}

bool SpinBoxKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::UpdateLater && (watched == upButton || watched == downButton)) {
        // An arrow just shown asks for its place to be painted (the request holds no more than its
        // rectangle). Painting the box there draws the arrow as well, and the window then has
        // fewer widgets to repaint, each of which it checks against every widget above it. Not
        // for an arrow drawn through an effect: only its own repaint renews the effect's picture.
        auto* arrow = static_cast<QWidget*>(watched);
        if (arrow->graphicsEffect() || arrow->autoFillBackground() || arrow->testAttribute(Qt::WA_OpaquePaintEvent))
            return false;
        box->update(arrow->geometry());
        return true;
    }
    if (watched == entry) {
        if (makeScrub)
            wake_scrub(event->type());
        if (event->type() == QEvent::FocusIn) {
            textBeforeEdit = entry->text();
            // The entry carries the spin box's name, brought up to date before tools read it.
            if (QAccessible::isActive())
                QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
        } else if (event->type() == QEvent::KeyPress)
            return entry_key(static_cast<QKeyEvent*>(event)->key());
        return false;
    }
    if (watched == box && event->type() == QEvent::LanguageChange) {
        SpinBoxParts::name_arrows(upButton, downButton);
        return false;
    }
    // Wheels over the entry and the arrows come on to the box.
    if (watched != box || event->type() != QEvent::Wheel || !entry->hasFocus())
        return false;
    auto* wheel = static_cast<QWheelEvent*>(event);
    const SliderTrack::Move move = SliderTrack::move_for_wheel(wheel, wheelPending);
    for (int notch = 0; notch < std::abs(move.smallSteps); ++notch)
        step(move.smallSteps > 0 ? +1 : -1);
    wheel->accept();
    return true;
}
