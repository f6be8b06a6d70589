/*
 * Turns pointer positions, keys and wheel turns into range shares and step counts, and draws a
 * slider from such a share. Nothing here knows a slider's value or range: the header's templates
 * apply the results to them. No state is kept per slider, so the caller holds the wheel remainder
 * and passes it in with each event.
 */
#include "SliderTrack_p.h"

#include <QColor>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <QWidget>

namespace SliderTrack {

namespace {
constexpr float trackX = 5.0f;
constexpr float trackY = 2.0f;
constexpr float trackWidth = 74.0f;
constexpr float trackHeight = 6.0f;
constexpr float knobRadius = 5.0f;
constexpr int wheelNotch = 120;
}  // namespace

// The share runs over 74 pixels from x = 5.5, so 42.5 gives 37 / 74 = 0.5. Positions further left
// give 0 and those from 79.5 on give 1, which value_at() turns into the exact ends of the range.
float fraction_at(float x)
{
    const float position = x;
    if (position < 5.5f)
        return 0.0f;
    if (position >= 79.5f)
        return 1.0f;
    const float f = (position - 5.5f) / trackWidth;
    if (f <= 0.0f)
        return 0.0f;
    if (f >= 1.0f)
        return 1.0f;
    return f;
}

void paint(QPainter& painter, QSize widgetSize, float fraction)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const QRectF track(trackX, trackY, trackWidth, trackHeight);
    // The same for every slider: built once, with the outline Qt derives from it on first use.
    static const QPainterPath clip = [track] {
        QPainterPath path;
        path.addRoundedRect(track, 2, 2);
        return path;
    }();
    painter.setClipPath(clip);
    painter.fillRect(track, QColor(11, 13, 16, 255));
    painter.fillRect(QRectF(trackX, trackY, fraction * trackWidth, trackHeight), QColor(45, 78, 84, 255));

    // The knob is 10 pixels high and the track 6, so with the clip still on its top and bottom
    // would be cut off.
    painter.setClipping(false);
    painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter.setPen(Qt::NoPen);
    const float centreX = fraction * static_cast<float>(widgetSize.width() - 11) + knobRadius;
    const int centreY = (widgetSize.height() - 11) / 2 + 5;
    painter.drawEllipse(QPointF(centreX, centreY), knobRadius, knobRadius);
}

Move move_for_key(const QKeyEvent* event)
{
    Move move;
    switch (event->key()) {
    case Qt::Key_Left:
        move = {Move::Steps, -1, 0};
        break;
    case Qt::Key_Right:
        move = {Move::Steps, 1, 0};
        break;
    case Qt::Key_PageDown:
        move = {Move::Steps, 0, -1};
        break;
    case Qt::Key_PageUp:
        move = {Move::Steps, 0, 1};
        break;
    case Qt::Key_Home:
        move.kind = Move::ToMinimum;
        break;
    case Qt::Key_End:
        move.kind = Move::ToMaximum;
        break;
    default:
        break;
    }
    return move;
}

bool owns_wheel(const QWidget* slider)
{
    return slider->hasFocus() || slider->isWindow();
}

Move move_for_wheel(const QWheelEvent* event, int& pending)
{
    const QPoint delta = event->angleDelta();
    const int amount = delta.y() != 0 ? delta.y() : delta.x();
    // Natural scrolling reports reversed deltas; the slider still follows the fingers' direction.
    pending += event->inverted() ? -amount : amount;
    const int notches = pending / wheelNotch;
    // The division truncates towards zero, so the remainder keeps its sign: 150 leaves 30 after
    // one notch, -150 leaves -30 after minus one.
    pending -= notches * wheelNotch;
    if (notches == 0)
        return {};
    return {Move::Steps, notches, 0};
}

int wheel_notches(const QWidget* slider, QWheelEvent* event, int& pending)
{
    if (!owns_wheel(slider)) {
        event->ignore();
        return 0;
    }
    // Accepted even before a whole notch has built up, so a partial turn does not reach the parent
    // too.
    event->accept();
    return move_for_wheel(event, pending).smallSteps;
}

}  // namespace SliderTrack
