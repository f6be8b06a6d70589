#include "ScrubGesture_p.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {

constexpr double fineFactor = 0.1;
// Sums of pixel rates such as 0.025 miss whole numbers by a rounding error; a whole step counts
// once the travel is within this of it.
constexpr double wholeTolerance = 1e-9;

bool near_edge(QPointF global, const QRect& screen)
{
    const int m = ScrubGesture::edgeMargin;
    return global.x() < screen.left() + m || global.x() > screen.right() - m || global.y() < screen.top() + m ||
           global.y() > screen.bottom() - m;
}

ScrubGesture::Pointer& pointer()
{
    static ScrubGesture::Pointer current;
    return current;
}

// Wayland gives clients no way to move the pointer: Qt only warns on each attempt.
bool platform_moves_pointer()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

void ScrubGesture::set_pointer(Pointer replacement)
{
    pointer() = std::move(replacement);
}

ScrubGesture::ScrubGesture(QWidget* scrubSurface, QWidget* editWidget, Target scrubTarget, QObject* parent)
    : QObject(parent),
      surface(scrubSurface),
      editor(editWidget),
      target(std::move(scrubTarget)),
      surfaceHadCursor(scrubSurface->testAttribute(Qt::WA_SetCursor)),
      surfaceCursor(scrubSurface->cursor())
{
    surface->installEventFilter(this);
    if (editor && editor != surface)
        editor->installEventFilter(this);
}

ScrubGesture::~ScrubGesture()
{
    // The hidden pointer pops itself; the application filter must not outlive the gesture.
    stop_tracking();
}

void ScrubGesture::report_to(std::function<void(Report, bool)> told)
{
    owner = std::move(told);
}

bool ScrubGesture::tell_owner(Report report, bool changed)
{
    if (!owner)
        return true;
    const QPointer<ScrubGesture> alive(this);
    owner(report, changed);
    return !alive.isNull();
}

void ScrubGesture::refresh_cursor()
{
    const bool editOpen = editor && editor->hasFocus();
    if (state == State::Idle && !editOpen && surface->isEnabled() && target.can_scrub())
        surface->setCursor(Qt::SizeHorCursor);
    else if (surfaceHadCursor)
        surface->setCursor(surfaceCursor);
    else
        surface->unsetCursor();
}

bool ScrubGesture::eventFilter(QObject* watched, QEvent* event)
{
    if (state != State::Idle && pointerWindow && watched == pointerWindow) {
        // Only read here: Qt itself delivers these to no widget.
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease)
            tracking_event(watched, event);
        return false;
    }
    if (state != State::Idle && watched->isWidgetType() && tracking_event(watched, event))
        return true;
    if (watched == editor) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            // Focus from a click arrives just before its press: that press begins the edit.
            focusFromPress = event->type() == QEvent::FocusIn &&
                             static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
            refresh_cursor();
        }
    }
    if (watched == surface)
        return surface_event(event);
    return false;
}

bool ScrubGesture::surface_event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::EnabledChange:
        refresh_cursor();
        break;
    case QEvent::MouseButtonPress: {
        auto* press = static_cast<QMouseEvent*>(event);
        const bool editOpen = editor && editor->hasFocus() && !focusFromPress;
        focusFromPress = false;
        if (state == State::Idle && press->button() == Qt::LeftButton && !editOpen && target.can_scrub())
            arm(press);
        break;
    }
    default:
        break;
    }
    return false;
}

void ScrubGesture::arm(const QMouseEvent* press)
{
    state = State::Armed;
    pressGlobal = press->globalPosition();
    pressScreen = surface->screen();
    valueBeforePress = target.value();
    // Moves, the release and Escape are watched wherever they go until the button comes up: the
    // press may hide the surface (a read-out opens its entry in its place).
    qApp->installEventFilter(this);
}

bool ScrubGesture::tracking_event(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto* move = static_cast<QMouseEvent*>(event);
        if (!(move->buttons() & Qt::LeftButton)) {
            // The release went somewhere we never saw.
            finish(false);
            return false;
        }
        if (state == State::Armed &&
            std::abs(move->globalPosition().x() - pressGlobal.x()) >= QApplication::startDragDistance())
            begin();
        if (state == State::Scrubbing)
            follow(move);
        // No text selection by dragging once the press could become a scrub.
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return state != State::Armed;
        if (state == State::Armed) {
            // A click: the press keeps what it began.
            stop_tracking();
            return false;
        }
        finish(false);
        return true;
    case QEvent::ShortcutOverride:
        // Escape comes to the scrub as a key press, not to a shortcut that wants it.
        if (state == State::Scrubbing && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyPress:
        if (state == State::Scrubbing && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            finish(true);
            return true;
        }
        return false;
    case QEvent::Hide:
    case QEvent::EnabledChange:
        if (watched != surface || (surface->isVisible() && surface->isEnabled()))
            return false;
        if (state == State::Armed && event->type() == QEvent::Hide) {
            // The press hid its own surface (a read-out opens its entry in its place). Qt then
            // drops the moves and the release of that press, so they are read off the window.
            pointerWindow = surface->window()->windowHandle();
            return false;
        }
        // A hidden or disabled surface sees no release; the gesture ends as if the button came up.
        finish(false);
        return false;
    default:
        return false;
    }
}

void ScrubGesture::begin()
{
    target.drop_edit();
    state = State::Scrubbing;
    origin = target.value();
    travelled = 0;
    limits = target.limits();
    if (!(limits.minimum <= limits.maximum))
        limits.maximum = limits.minimum;
    rate = target.rate();
    lastGlobal = pressGlobal;
    warpPending = false;
    pointerStays = !platform_moves_pointer();
    hiddenPointer.push();
    if (tell_owner(Report::Started))
        emit scrub_started();
}

void ScrubGesture::follow(const QMouseEvent* move)
{
    const QPointF global = move->globalPosition();
    const QScreen* screen = QGuiApplication::screenAt(global.toPoint());
    if (!screen)
        screen = pressScreen;
    if (warpPending && screen && near_edge(global, screen->geometry()))
        return;
    warpPending = false;

    const Qt::KeyboardModifiers modifiers = move->modifiers();
    double perPixel = rate.perPixel;
    if (modifiers & Qt::ShiftModifier)
        perPixel *= fineFactor;
    if (modifiers & Qt::ControlModifier)
        perPixel *= rate.coarseFactor;
    travelled += (global.x() - lastGlobal.x()) * perPixel;
    lastGlobal = global;
    // Travel past a limit is not kept: turning back changes the value at once.
    travelled = std::clamp(travelled, limits.minimum - origin, limits.maximum - origin);

    double wanted = origin + travelled;
    if (target.wholeNumbers)
        wanted = origin + std::trunc(travelled + (travelled < 0 ? -wholeTolerance : wholeTolerance));
    const QPointer<ScrubGesture> alive(this);
    set_value(wanted);
    // An owner may delete the widget from its change slot.
    if (alive && screen && near_edge(global, screen->geometry()))
        keep_off_edges(global);
}

void ScrubGesture::keep_off_edges(QPointF global)
{
    if (pointerStays)
        return;  // the travel ends at the edge
    QScreen* screen = pressScreen ? pressScreen.data() : QGuiApplication::screenAt(global.toPoint());
    if (!screen)
        return;
    // Back to the press point, or as near as lies outside the margin when the press was near an
    // edge itself.
    const QRect inner = screen->geometry().adjusted(edgeMargin + 1, edgeMargin + 1, -edgeMargin - 1, -edgeMargin - 1);
    const QPoint back(std::clamp(qRound(pressGlobal.x()), inner.left(), qMax(inner.left(), inner.right())),
                      std::clamp(qRound(pressGlobal.y()), inner.top(), qMax(inner.top(), inner.bottom())));
    if (!move_pointer(screen, back)) {
        // Counted on from where the pointer really is; asking again would change nothing.
        pointerStays = true;
        return;
    }
    lastGlobal = back;
    warpPending = true;
}

bool ScrubGesture::move_pointer(QScreen* screen, QPoint to)
{
    const Pointer& seam = pointer();
    if (seam.move)
        seam.move(screen, to);
    else
        QCursor::setPos(screen, to);
    const QPoint now = seam.position ? seam.position() : QCursor::pos(screen);
    // A fractional scale may round the position read back by a pixel.
    return (now - to).manhattanLength() <= 1;
}

void ScrubGesture::set_value(double wanted)
{
    const double before = target.value();
    wanted = std::clamp(wanted, limits.minimum, limits.maximum);
    if (wanted == before)
        return;
    target.apply(wanted);
    // A float target may round the wish to the value it already holds.
    if (target.value() != before && tell_owner(Report::ValueChanged))
        emit value_changed();
}

void ScrubGesture::finish(bool cancelled)
{
    if (state != State::Scrubbing) {
        // A click, a lost release, or the release after Escape.
        stop_tracking();
        refresh_cursor();
        return;
    }
    if (cancelled) {
        target.apply(valueBeforePress);
        if (!tell_owner(Report::ValueChanged))
            return;
        emit value_changed();
    }
    hiddenPointer.pop();
    if (pressScreen && !pointerStays)
        move_pointer(pressScreen, pressGlobal.toPoint());
    if (cancelled)
        state = State::Cancelled;  // the rest of the drag is swallowed until the release
    else
        stop_tracking();
    refresh_cursor();
    const bool changed = target.value() != valueBeforePress;
    if (tell_owner(Report::Finished, changed))
        emit scrub_finished(changed);
}

void ScrubGesture::stop_tracking()
{
    state = State::Idle;
    pointerWindow = nullptr;
    if (qApp)
        qApp->removeEventFilter(this);
}
