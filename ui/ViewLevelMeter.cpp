/*
 * Shows audio levels as one bar per channel, each with a held-peak line and a clip light, beside a
 * shared dB scale. A pushed block is reduced to one peak per channel, which feeds that channel's
 * LevelBallistics; painting only reads that state and rectangles worked out beforehand. A frame
 * timer gathers the repaints that blocks ask for and, once blocks stop coming, feeds silence until
 * every channel is at rest. Whatever changes the size or the font has to run compute_layout()
 * before the next paint.
 */
#include "ViewLevelMeter.h"

#include "ViewLevelMeter_p.h"

#include "FontFaces.h"
#include "Theme.h"
#include "ToolkitAccessible.h"
#include "ToolkitLog_p.h"
#include "ToolkitMotion.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Ordered from the top down: paint_scale() gives earlier entries precedence when labels collide,
// so the top label is kept on a short meter. Whole numbers only, as tick_text() drops any
// fraction.
constexpr float scaleTicksDb[] = {0.0f, -6.0f, -12.0f, -18.0f, -24.0f, -36.0f, -48.0f, -60.0f};
constexpr int tickLength = 4;
constexpr int labelGapBelow = 2;   // under the ticks of a horizontal scale
// Beside a vertical scale the tick points at the label's minus sign: a gap wider than the tick keeps
// "- -12" from reading as "--12".
constexpr int labelGapBeside = 5;
constexpr int clipLength = 8;  // of the clip light along the scale
constexpr int clipGap = 2;
constexpr int barGap = 2;      // between channels, when the meter is wide enough for it
// Used with both signs: negative as the level of silence, positive as an elapsed time long enough
// for every fall to finish.
constexpr float infinity = std::numeric_limits<float>::infinity();

QString tick_text(float db)
{
    // The typographic minus, as printed scales have it.
    const int value = static_cast<int>(db);
    return value < 0 ? QChar(0x2212) + QString::number(-value) : QString::number(value);
}

// Measures every tick, not only those above the floor, so the room kept for labels does not depend
// on the ballistics settings.
int widest_label(const QFontMetrics& metrics)
{
    int widest = 0;
    for (float db : scaleTicksDb)
        widest = std::max(widest, metrics.horizontalAdvance(tick_text(db)));
    return widest;
}

// Levels above the scale's top are the top: the bar then falls back in its normal time however
// loud the block was (the clip is still judged on the real level).
LevelBallistics channel_ballistics(const LevelBallistics::Settings& settings)
{
    LevelBallistics level(settings);
    level.set_ceiling_db(ViewLevelMeter::topDb);
    return level;
}

int label_gap(Qt::Orientation orientation)
{
    return orientation == Qt::Vertical ? labelGapBeside : labelGapBelow;
}

// Forces the count into 1..maxChannels, so 0 becomes 1. The channel list is therefore never empty,
// which the calls to channels.front() and the divisions by the channel count rely on.
int clamped_channels(int channels)
{
    if (channels >= 1 && channels <= ViewLevelMeter::maxChannels)
        return channels;
    qCDebug(lcOstrevane, "Level meter: channel count %d out of range", channels);
    return std::clamp(channels, 1, ViewLevelMeter::maxChannels);
}

}  // namespace

// The size of levels is read from channels, so channels has to be declared before levels in the
// class; members are initialised in declaration order.
ViewLevelMeterPrivate::ViewLevelMeterPrivate(ViewLevelMeter* widget, int channelCount, Qt::Orientation orientation)
    : q(widget),
      channels(static_cast<size_t>(clamped_channels(channelCount)), channel_ballistics({})),
      levels(channels.size()),
      direction(orientation)
{
}

ViewLevelMeter::ViewLevelMeter(QWidget* parent, QRect geometry, int channelCount, Qt::Orientation orientation)
    : QWidget(parent), d(std::make_unique<ViewLevelMeterPrivate>(this, channelCount, orientation))
{
    // Set before any measuring: sizeHint() and compute_layout() both take label widths and heights
    // from the widget's font.
    FontFaces::apply(this, QStringLiteral("Roboto-Regular"), 10);
    setMouseTracking(true);  // the pointing hand over the clip lights
    d->timer = new QTimer(this);
    d->timer->setTimerType(Qt::PreciseTimer);
    d->timer->setInterval(frameIntervalMs);
    connect(d->timer, &QTimer::timeout, this, [this] { d->tick(); });
    // Has to run before the first elapsed() call, which push_samples() and tick() use for their
    // time stamps.
    d->clock.start();
    // Without a rectangle the meter takes the size it asks for.
    if (geometry.isNull())
        resize(sizeHint());
    else
        setGeometry(geometry);
    // Qt holds back the resize event of a widget not yet shown, so the layout is computed here to
    // make bar_rect() and clip_rect() valid straight away.
    d->compute_layout();
}

ViewLevelMeter::~ViewLevelMeter() = default;

void ViewLevelMeter::push_samples(const float* interleaved, size_t frames, float sampleRate)
{
    // An empty block leaves the time stamps alone too, so a run of empty pushes does not keep the
    // meter from going idle.
    if (!interleaved || frames == 0)
        return;
    analyse_levels(interleaved, frames, channel_count(), d->levels.data());
    // A block lasts frames / sampleRate seconds: 480 frames at 48000 give 0.01 s. With a rate that
    // is zero, negative or not finite, the levels are still pushed but no time passes for them.
    const bool timed = std::isfinite(sampleRate) && sampleRate > 0.0f;
    const float seconds = timed ? static_cast<float>(double(frames) / sampleRate) : 0.0f;
    // Gathered with |=, which does not short-circuit: every channel must advance even after an
    // earlier one has reported a change.
    bool changed = false;
    for (int c = 0; c < channel_count(); ++c)
        changed |= d->advance(level_to_db(d->levels[c].peak), c, seconds);
    // Stamping both keeps tick() from letting the channels fall while blocks arrive, and from
    // counting time before this block once they stop.
    d->lastBlockMs = d->lastAdvanceMs = d->clock.elapsed();
    if (changed)
        d->repaint_soon();
}

// Whole frames only: the integer division drops a trailing partial frame, so 7 samples on 2
// channels count as 3 frames.
void ViewLevelMeter::push_samples(const QVector<float>& interleaved, float sampleRate)
{
    push_samples(interleaved.constData(), static_cast<size_t>(interleaved.size()) / d->channels.size(), sampleRate);
}

// Feeds one peak and the time it covers to a channel, and returns whether anything drawn for it
// (bar, held peak or clip light) differs from before. Callers use the result to avoid needless
// repaints.
bool ViewLevelMeterPrivate::advance(float peakDb, int channel, float seconds)
{
    LevelBallistics& level = channels[channel];
    const float bar = level.bar_db();
    const float marker = level.peak_hold_db();
    const bool clip = level.clipped();
    // Without motion the bar jumps: as if so much time had passed that everything had fallen.
    level.push(peakDb, ToolkitMotion::reduced_motion() ? infinity : seconds);
    if (level.clipped() != clip)
        note_clip_change();
    return level.bar_db() != bar || level.peak_hold_db() != marker || level.clipped() != clip;
}

void ViewLevelMeterPrivate::repaint_soon()
{
    // The first change after a rest is shown at once; later ones wait for the next frame.
    if (timer->isActive()) {
        // A running timer means tick() is due within a frame; it picks up the flag, so several
        // blocks in one frame cost a single repaint.
        dirty = true;
        return;
    }
    timer->start();
    q->update();
}

// Runs once a frame while the timer is active. As long as blocks keep arriving it only repaints;
// the ballistics are then advanced by push_samples() alone.
void ViewLevelMeterPrivate::tick()
{
    const qint64 now = clock.elapsed();
    if (now - lastBlockMs >= ViewLevelMeter::idleAfterMs) {
        // Real time since the last advance, not the nominal frame interval, so late ticks do not
        // slow the fall. If the last advance was 250 ms ago, the channels fall by 0.25 s in one
        // step.
        const float seconds = static_cast<float>(now - lastAdvanceMs) / 1000.0f;
        lastAdvanceMs = now;
        for (int c = 0; c < channel_count(); ++c)
            dirty |= advance(-infinity, c, seconds);
    }
    if (dirty) {
        dirty = false;
        q->update();
    }
    // Checked after the repaint request, so the last step of a fall is still shown. The next
    // change restarts the timer through repaint_soon().
    if (std::all_of(channels.begin(), channels.end(), [](const LevelBallistics& l) { return l.at_rest(); }))
        timer->stop();
}

bool ViewLevelMeter::is_animating() const
{
    return d->timer->isActive();
}

void ViewLevelMeterPrivate::note_clip_change()
{
    ToolkitAccessible::description_changed(q);
}

int ViewLevelMeter::channel_count() const
{
    return d->channel_count();
}

Qt::Orientation ViewLevelMeter::orientation() const
{
    return d->direction;
}

void ViewLevelMeter::set_ballistics(const LevelBallistics::Settings& settings)
{
    // Each channel is replaced by a new object, so bars, held peaks and clips do not carry over to
    // the new settings.
    std::fill(d->channels.begin(), d->channels.end(), channel_ballistics(settings));
    d->note_clip_change();
    update();
}

LevelBallistics::Settings ViewLevelMeter::ballistics() const
{
    // Every channel is given the same settings, so the first one speaks for all.
    return d->channels.front().settings();
}

float ViewLevelMeter::bar_db(int channel) const
{
    // A channel out of range reads as the floor, the same as silence, instead of failing.
    return channel >= 0 && channel < channel_count() ? d->channels[channel].bar_db() : ballistics().floorDb;
}

float ViewLevelMeter::peak_hold_db(int channel) const
{
    return channel >= 0 && channel < channel_count() ? d->channels[channel].peak_hold_db() : ballistics().floorDb;
}

bool ViewLevelMeter::clipped(int channel) const
{
    return channel >= 0 && channel < channel_count() && d->channels[channel].clipped();
}

void ViewLevelMeter::reset_clip(int channel)
{
    // -1 clears every channel. Any other number without a channel clears none, though the
    // description change and the repaint still follow.
    for (int c = 0; c < channel_count(); ++c)
        if (channel == -1 || c == channel)
            d->channels[c].reset_clip();
    d->note_clip_change();
    update();
}

QRect ViewLevelMeter::bar_rect(int channel) const
{
    return channel >= 0 && channel < channel_count() ? d->layout.bars[channel] : QRect();
}

QRect ViewLevelMeter::clip_rect(int channel) const
{
    return channel >= 0 && channel < channel_count() ? d->layout.clips[channel] : QRect();
}

// Takes the zone by reference to the stored colour. The result tells the setters whether to emit,
// so setting the same colour again neither signals nor repaints.
bool ViewLevelMeterPrivate::set_colour(QColor& zone, const QColor& colour)
{
    if (zone == colour)
        return false;
    zone = colour;
    q->update();
    return true;
}

QColor ViewLevelMeter::lowColor() const
{
    return d->lowColour;
}

QColor ViewLevelMeter::midColor() const
{
    return d->midColour;
}

QColor ViewLevelMeter::highColor() const
{
    return d->highColour;
}

void ViewLevelMeter::setLowColor(const QColor& colour)
{
    if (d->set_colour(d->lowColour, colour))
        emit lowColorChanged(colour);
}

void ViewLevelMeter::setMidColor(const QColor& colour)
{
    if (d->set_colour(d->midColour, colour))
        emit midColorChanged(colour);
}

void ViewLevelMeter::setHighColor(const QColor& colour)
{
    if (d->set_colour(d->highColour, colour))
        emit highColorChanged(colour);
}

QColor ViewLevelMeter::low_color() const
{
    return lowColor();
}

QColor ViewLevelMeter::mid_color() const
{
    return midColor();
}

QColor ViewLevelMeter::high_color() const
{
    return highColor();
}

// Goes through the property setter so that lowColorChanged() is emitted from this spelling too;
// the other two zones do the same.
void ViewLevelMeter::set_low_color(const QColor& colour)
{
    setLowColor(colour);
}

void ViewLevelMeter::set_mid_color(const QColor& colour)
{
    setMidColor(colour);
}

void ViewLevelMeter::set_high_color(const QColor& colour)
{
    setHighColor(colour);
}

QSize ViewLevelMeter::sizeHint() const
{
    const QFontMetrics metrics(font());
    const int n = channel_count();
    // 8 pixels a bar plus the gaps: 2 channels need 2 * 8 + 2 = 18. compute_layout() takes the
    // scale off again and arrives back at bars of 8.
    const int across = n * 8 + (n - 1) * barGap;
    if (d->direction == Qt::Vertical)
        return {across + tickLength + labelGapBeside + widest_label(metrics), 160};
    return {240, across + tickLength + labelGapBelow + metrics.capHeight() + 1};
}

QSize ViewLevelMeter::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    // 2 pixels a bar and no gaps, since compute_layout() drops the gap when there are fewer than 4
    // pixels per channel.
    const int across = channel_count() * 2;
    if (d->direction == Qt::Vertical)
        return {across + tickLength + labelGapBeside + widest_label(metrics), 60};
    return {80, across + tickLength + labelGapBelow + metrics.capHeight() + 1};
}

// Works out the bar, clip light and scale rectangles from the current size, font and orientation.
// Painting, hit testing and the public rectangle getters all read this result, so they agree with
// each other.
void ViewLevelMeterPrivate::compute_layout()
{
    const QFontMetrics metrics(q->font());
    const int n = channel_count();
    const bool vertical = direction == Qt::Vertical;
    // Across the bars: the room the scale leaves, shared by the channels.
    const int scaleDepth = tickLength + label_gap(direction) + (vertical ? widest_label(metrics) : metrics.capHeight() + 1);
    // Never negative: on a widget narrower than its scale the bars get thickness 0 and
    // paintEvent() passes over them.
    const int acrossRoom = std::max(0, (vertical ? q->width() : q->height()) - scaleDepth);
    const int gap = acrossRoom >= n * 4 ? barGap : 0;
    // With room for 18 pixels and 2 channels the gap is 2 and each bar (18 - 2) / 2 = 8. With room
    // for 6 the gap goes, as 6 < 8, and each bar is 3. Pixels left over by the division stay
    // unused.
    const int thickness = std::max(0, (acrossRoom - (n - 1) * gap) / n);
    // Along the bars: the clip lights at the top end, and room for half a label past each end.
    const int halfLabel = vertical ? (metrics.capHeight() + 1) / 2 + 1 : (widest_label(metrics) + 1) / 2;
    const int length = vertical ? q->height() : q->width();
    const int barStart = vertical ? clipLength + clipGap : halfLabel;  // from the widget's top or left
    // On a vertical meter 160 high with a cap height of 7, halfLabel is 5 and barStart 10, leaving
    // bars of 160 - 10 - 5 = 145.
    const int barLength = std::max(0, length - barStart - (vertical ? halfLabel : clipLength + clipGap));

    layout.bars.assign(static_cast<size_t>(n), QRect());
    layout.clips.assign(static_cast<size_t>(n), QRect());
    for (int c = 0; c < n; ++c) {
        const int across = c * (thickness + gap);
        if (vertical) {
            layout.bars[c] = QRect(across, barStart, thickness, barLength);
            layout.clips[c] = QRect(across, 0, thickness, clipLength);
        } else {
            layout.bars[c] = QRect(barStart, across, barLength, thickness);
            layout.clips[c] = QRect(barStart + barLength + clipGap, across, clipLength, thickness);
        }
    }
    // The last bar has no gap after it, hence the subtraction: 2 * (8 + 2) - 2 = 18 is where the
    // scale begins.
    const int scaleAt = n * (thickness + gap) - gap;
    layout.scale = vertical ? QRect(scaleAt, barStart, scaleDepth, barLength)
                            : QRect(barStart, scaleAt, barLength, scaleDepth);
}

// Position of a level on the scale, from 0 at the floor to 1 at the top, with levels outside held
// to the ends. With a floor of -60 and a top of 0, -18 dB would give 42 / 60 = 0.7.
float ViewLevelMeterPrivate::fraction_of(float db) const
{
    const float floor = channels.front().settings().floorDb;
    const float range = ViewLevelMeter::topDb - floor;
    // A floor at or above the top leaves no range to divide by; the bar is then either full or
    // empty. Written as a negation so that a NaN range ends up here too.
    if (!(range > 0.0f))
        return db > floor ? 1.0f : 0.0f;
    return std::clamp((db - floor) / range, 0.0f, 1.0f);
}

// The part of a bar between two levels, with fromDb not above toDb. Both ends are rounded from the
// bar's start, so neighbouring zones that share a level meet without a gap or an overlap.
QRect ViewLevelMeterPrivate::span(const QRect& bar, float fromDb, float toDb) const
{
    const bool vertical = direction == Qt::Vertical;
    const int length = vertical ? bar.height() : bar.width();
    const int from = static_cast<int>(std::lround(fraction_of(fromDb) * length));
    const int to = static_cast<int>(std::lround(fraction_of(toDb) * length));
    // Vertical bars grow upwards while y grows downwards: on a bar 100 long, a span from 0 to 70
    // starts 30 pixels below the bar's top.
    if (vertical)
        return QRect(bar.x(), bar.y() + length - to, bar.width(), to - from);
    return QRect(bar.x() + from, bar.y(), to - from, bar.height());
}

// A level exactly on a threshold takes the colour of the upper zone.
QColor ViewLevelMeterPrivate::zone_colour(float db) const
{
    return db >= ViewLevelMeter::highFromDb ? highColour : db >= ViewLevelMeter::midFromDb ? midColour : lowColour;
}

void ViewLevelMeterPrivate::paint_scale(QPainter& painter) const
{
    const bool vertical = direction == Qt::Vertical;
    const QFontMetrics metrics(q->font());
    const QRect& s = layout.scale;
    const float floorDb = channels.front().settings().floorDb;
    painter.setPen(Theme::text_dimmed());
    QRect lastLabel;
    for (float db : scaleTicksDb) {
        if (db < floorDb)
            continue;
        // The tick sits on the edge a bar of that level reaches.
        const QRect reach = span(s, floorDb, db);
        // QRect::right() is the last pixel inside, so one is added to reach the edge. This also
        // holds for the empty span at the floor, which gives the start of the scale.
        const int at = vertical ? reach.top() : reach.right() + 1;
        const QString text = tick_text(db);
        QRect label;
        if (vertical) {
            painter.fillRect(QRect(s.left(), at, tickLength, 1), Theme::text_dimmed());
            const int height = metrics.capHeight();
            label = QRect(s.left() + tickLength + labelGapBeside, at - height / 2,
                          s.width() - tickLength - labelGapBeside, height);
        } else {
            painter.fillRect(QRect(at, s.top(), 1, tickLength), Theme::text_dimmed());
            const int w = metrics.horizontalAdvance(text);
            label = QRect(at - w / 2, s.top() + tickLength + labelGapBelow, w, metrics.capHeight());
        }
        // Labels that would run into the previous one are left out on a short meter.
        if (!lastLabel.isNull() && label.adjusted(-1, -1, 1, 1).intersects(lastLabel))
            continue;
        // Moves on only for a label that is drawn, so the next one is compared with its visible
        // neighbour. The tick of a skipped label has already been painted.
        lastLabel = label;
        // Drawn on the baseline so that the digits, not the font's line box, centre on the tick.
        const int x = vertical ? label.right() + 1 - metrics.horizontalAdvance(text) : label.left();
        painter.drawText(QPoint(x, label.bottom() + 1), text);
    }
}

void ViewLevelMeter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const float floor = ballistics().floorDb;
    const bool vertical = d->direction == Qt::Vertical;
    for (int c = 0; c < channel_count(); ++c) {
        const QRect& bar = d->layout.bars[c];
        if (bar.isEmpty())
            continue;
        painter.fillRect(bar, Theme::meter_unlit());
        const float level = d->channels[c].bar_db();
        // Each zone is painted up to the lower of the level and the zone's end, so a bar in the
        // high zone shows all three colours stacked, not one colour for the whole bar.
        if (level > floor) {
            painter.fillRect(d->span(bar, floor, std::min(level, midFromDb)), d->lowColour);
            if (level > midFromDb)
                painter.fillRect(d->span(bar, midFromDb, std::min(level, highFromDb)), d->midColour);
            if (level > highFromDb)
                painter.fillRect(d->span(bar, highFromDb, level), d->highColour);
        }
        const float marker = d->channels[c].peak_hold_db();
        if (marker > floor) {
            // A two-pixel line whose outer edge is the held level, kept inside the bar.
            const QRect reach = d->span(bar, floor, marker);
            const QRect line = vertical ? QRect(bar.x(), std::min(reach.top(), bar.bottom() - 1), bar.width(), 2)
                                        : QRect(std::max(reach.right() - 1, bar.x()), bar.y(), 2, bar.height());
            painter.fillRect(line, d->zone_colour(marker));
        }
        // Lit from the channel's clip state, not from the bar, so the light stays on after the bar
        // has fallen until that state is reset.
        painter.fillRect(d->layout.clips[c], d->channels[c].clipped() ? Theme::clip_lit() : Theme::meter_unlit());
    }
    d->paint_scale(painter);
}

// Channel whose clip light lies under the point, or -1 for none. Gaps between the lights belong to
// no channel.
int ViewLevelMeterPrivate::clip_at(QPoint point) const
{
    for (int c = 0; c < channel_count(); ++c)
        if (layout.clips[c].contains(point))
            return c;
    return -1;
}

void ViewLevelMeter::mousePressEvent(QMouseEvent* event)
{
    const int channel = event->button() == Qt::LeftButton ? d->clip_at(event->position().toPoint()) : -1;
    if (channel < 0) {
        // Presses other than a left press on a clip light are passed on to the parent widget.
        event->ignore();
        return;
    }
    // Alt clears all channels at once; the signal then carries -1, the same value reset_clip()
    // takes for all.
    const int cleared = QGuiApplication::keyboardModifiers() & Qt::AltModifier ? -1 : channel;
    reset_clip(cleared);
    // Emitted after the reset, so a receiver that asks clipped() gets the new state.
    emit ViewLevelMeter_ClipReset(senderTag, cleared);
}

// Runs for every move, with or without a button held, so hoverCursor sees repeated push() and
// pop() calls and has to cope with them.
void ViewLevelMeter::mouseMoveEvent(QMouseEvent* event)
{
    if (d->clip_at(event->position().toPoint()) >= 0)
        d->hoverCursor.push();
    else
        d->hoverCursor.pop();
    event->ignore();
}

void ViewLevelMeter::leaveEvent(QEvent*)
{
    d->hoverCursor.pop();
}

// A meter hidden under the pointer gets no further moves, so the pointing hand is given back here
// as well.
void ViewLevelMeter::hideEvent(QHideEvent*)
{
    d->hoverCursor.pop();
}

void ViewLevelMeter::resizeEvent(QResizeEvent*)
{
    d->compute_layout();
}

void ViewLevelMeter::changeEvent(QEvent* event)
{
    // Label widths and cap height set how much room the scale takes, so a new font moves the bars
    // and clip lights too.
    if (event->type() == QEvent::FontChange)
        d->compute_layout();
    QWidget::changeEvent(event);
}
