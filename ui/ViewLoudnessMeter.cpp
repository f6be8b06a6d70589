/*
 * Measures the sample blocks its owner pushes and draws two gliding loudness bars, a short-term
 * history graph and three numeric read-outs. Each block goes through measure(), which cuts it at
 * 100 ms marks, takes the readings and sets the levels the bars head for; a frame timer then moves
 * the shown levels there and stops once nothing changes. A block from another thread is copied and
 * queued, so measuring runs in the widget's own thread. The painters and the rectangle getters
 * share one stored layout, which must be computed again when the size, font, scale or button text
 * changes.
 */
#include "ViewLoudnessMeter.h"

#include "FontFaces.h"
#include "LanguageChangeHook_p.h"
#include "MemberWrite_p.h"
#include "Theme.h"
#include "ToolkitAccessible.h"
#include "ToolkitLog_p.h"
#include "ToolkitMotion.h"
#include "ViewBtnText.h"
#include "ViewLoudnessMeter_p.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMetaObject>
#include <QPainter>
#include <QPainterPath>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Stands for a reading that has no value yet; it is drawn as an empty bar and written as minus
// infinity.
constexpr double minusInfinity = -std::numeric_limits<double>::infinity();
constexpr int barWidth = 12;
constexpr int barGap = 3;
constexpr int tickLength = 4;
constexpr int labelGap = 2;
constexpr int scaleGap = 2;     // between the bars and the ticks
constexpr int graphGap = 6;     // between the tick labels and the graph
constexpr int columnGap = 8;    // between the graph and the read-outs
constexpr int readoutGap = 6;   // between two read-outs
constexpr int minGraphWidth = 24;
constexpr int buttonHeight = 25;
// After 50 ms about 37 % of the distance is left, after 100 ms about 14 %.
constexpr double glideSeconds = 0.05;  // time constant of the bars' glide
// An exponential glide never quite arrives; without this snap the frame timer would keep running
// for invisible steps.
constexpr double glideSnapLu = 0.05;   // closer than this, a bar is where it goes
constexpr double zoneLu = 1.0;         // either side of the target: the bar's target colour
constexpr size_t historyPoints = size_t(ViewLoudnessMeter::historySeconds / ViewLoudnessMeter::historyStepSeconds);
constexpr unsigned updatesPerSecond = 10;  // of audio: the readings are taken every 100 ms
// The history step must be at least 0.1 s, because measure() takes a remainder by this number.
constexpr unsigned updatesPerPoint = unsigned(ViewLoudnessMeter::historyStepSeconds * updatesPerSecond);

const QColor belowColour(106, 186, 253);
const QColor zoneColour(67, 191, 87);
const QColor aboveColour(235, 200, 60);

const char* const captions[] = {"I", "LRA", "TP"};  // the EBU's own abbreviations, in every language

// The typographic minus, as printed scales and read-outs have it.
QString with_minus(QString text)
{
    if (text.startsWith(QLatin1Char('-')))
        text.replace(0, 1, QChar(0x2212));
    return text;
}

QString number_text(double value)
{
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("\u2212\u221E") : QStringLiteral("\u221E");
    // One decimal can round a small negative value to "-0.0": -0.04 does, and is shown as 0.0
    // without a sign.
    QString text = QString::number(value, 'f', 1);
    if (text == QLatin1String("-0.0"))
        text = QStringLiteral("0.0");
    return with_minus(text);
}

QString tick_text(int lu)
{
    return lu > 0 ? QStringLiteral("+%1").arg(lu) : with_minus(QString::number(lu));
}

// Every 3 LU on the +9 scale, every 6 LU on the +18 scale, from the top down.
std::vector<int> ticks(ViewLoudnessMeter::Scale scale)
{
    // Both scales get ten ticks: 9 down to -18 in steps of 3, or 18 down to -36 in steps of 6.
    const int top = int(scale);
    const int step = top / 3;
    std::vector<int> out;
    for (int lu = top; lu >= -2 * top; lu -= step)
        out.push_back(lu);
    return out;
}

// An enum argument can hold a cast number that names no scale, so setScale() checks it here before
// storing it.
bool is_scale(int value)
{
    return value == ViewLoudnessMeter::EbuPlus9 || value == ViewLoudnessMeter::EbuPlus18;
}

}  // namespace

// The requested count is kept as it was given, so that restart() can build the same meter again,
// while the published channel count is clamped to at least 1 because push_samples() divides by it.
// The size of a map is capped before it is narrowed to int.
ViewLoudnessMeterPrivate::ViewLoudnessMeterPrivate(ViewLoudnessMeter* meterWidget, int channelCount,
                                                   const std::vector<LoudnessMeter::Channel>& channelMap)
    : q(meterWidget),
      meter(channelMap.empty() ? std::make_unique<LoudnessMeter>(channelCount, 48000.0)
                               : std::make_unique<LoudnessMeter>(channelMap, 48000.0)),
      requestedChannels(channelMap.empty() ? channelCount : int(std::min<size_t>(channelMap.size(), 1u << 20))),
      map(channelMap),
      channels(std::clamp(requestedChannels, 1, LoudnessMeter::maxChannels))
{
    clear_readings();
}

// Builds a new meter for the rate, from the map if there is one and otherwise from the requested
// count. The measurement so far, history included, is dropped.
void ViewLoudnessMeterPrivate::restart(double sampleRate)
{
    rate = sampleRate;
    meter = map.empty() ? std::make_unique<LoudnessMeter>(requestedChannels, sampleRate)
                        : std::make_unique<LoudnessMeter>(map, sampleRate);
    // Frames in 100 ms: 4410 at 44100 Hz, and 1103 at 11025 Hz after rounding. It is at least 1 so
    // that every slice in measure() moves forward, and 0 for an invalid meter, which measure()
    // turns away before using it.
    framesPerUpdate = meter->is_valid() ? size_t(std::max(1.0, std::round(meter->sample_rate() / updatesPerSecond))) : 0;
    clear_readings();
}

// Returns to the state before the first sample, without touching the meter itself. With the peak
// at minus infinity the over-limit state goes out, and the bars drop to the bottom at once instead
// of gliding.
void ViewLoudnessMeterPrivate::clear_readings()
{
    std::fill(std::begin(readings), std::end(readings), minusInfinity);
    sinceUpdate = 0;
    updates = 0;
    historyRing.clear();
    historyStart = 0;
    note_over_limit();
    set_goals(true);
}

void ViewLoudnessMeterPrivate::measure(const float* interleaved, size_t frames, float sampleRate)
{
    if (!interleaved || frames == 0)
        return;
    // NaN never equals itself, so without the extra test a stream with a NaN rate would start the
    // measurement again on every block.
    const bool sameRate = std::isnan(sampleRate) ? std::isnan(rate) : double(sampleRate) == rate;
    if (!sameRate) {
        restart(double(sampleRate));
        repaint_soon();
    }
    // An invalid meter has 0 frames per update, with which the loop below would never end.
    if (!meter->is_valid())
        return;
    // In slices that end on the 100 ms marks, where the readings are taken: ten a second of
    // audio, as EBU Tech 3341 asks of a meter, however the owner cuts its blocks.
    const size_t stride = size_t(meter->channel_count());
    bool read = false;
    while (frames > 0) {
        // With 4800 frames per update and 1200 already counted, a block of 6000 is cut into 3600,
        // which completes an update, and 2400, which wait for the next block.
        const size_t slice = std::min(frames, framesPerUpdate - sinceUpdate);
        meter->push(interleaved, slice);
        interleaved += slice * stride;
        frames -= slice;
        sinceUpdate += slice;
        // Equality is enough, since a slice never reaches past the mark.
        if (sinceUpdate == framesPerUpdate) {
            sinceUpdate = 0;
            ++updates;
            // libebur128 adds a short-term block to the range once a second.
            take_readings(updates % updatesPerSecond == 0);
            if (updates % updatesPerPoint == 0) {
                // The ring first grows with its start at 0. Once full, the new point replaces the
                // oldest one and the start moves on, so historyStart is always the index of the
                // oldest point.
                if (historyRing.size() < historyPoints) {
                    historyRing.push_back(readings[ViewLoudnessMeter::ShortTerm]);
                } else {
                    historyRing[historyStart] = readings[ViewLoudnessMeter::ShortTerm];
                    historyStart = (historyStart + 1) % historyPoints;
                }
            }
            read = true;
        }
    }
    // The goals are set once per block, from the last readings taken; a long block that passed
    // several marks still adds all its due points to the history. With reduced motion the bars
    // jump instead of gliding.
    if (read) {
        set_goals(ToolkitMotion::reduced_motion());
        repaint_soon();
    }
}

// Without withRange the loudness range keeps its previous value. The over-limit state is checked
// last because it depends on the new true peak.
void ViewLoudnessMeterPrivate::take_readings(bool withRange)
{
    readings[ViewLoudnessMeter::Momentary] = meter->momentary();
    readings[ViewLoudnessMeter::ShortTerm] = meter->short_term();
    readings[ViewLoudnessMeter::Integrated] = meter->integrated();
    readings[ViewLoudnessMeter::TruePeak] = meter->max_true_peak();
    if (withRange)
        readings[ViewLoudnessMeter::LoudnessRange] = meter->loudness_range();
    note_over_limit();
}

void ViewLoudnessMeterPrivate::note_over_limit()
{
    // A peak exactly at the limit is not over it: with a limit of -1.0, -1.0 leaves the light off
    // and -0.9 lights it.
    const bool over = readings[ViewLoudnessMeter::TruePeak] > limit;
    // Assistive tools are told when the state flips, not at each of the ten readings a second.
    if (over == overLimit)
        return;
    overLimit = over;
    ToolkitAccessible::description_changed(q);
}

double ViewLoudnessMeterPrivate::relative(double lufs) const
{
    // Written as a negation so that NaN is caught along with minus infinity; both would otherwise
    // go into the clamp below. With a target of -23, a reading of -20 gives +3.
    if (!(lufs > minusInfinity))
        return scale_bottom();
    return std::clamp(lufs - target, scale_bottom(), scale_top());
}

void ViewLoudnessMeterPrivate::set_goals(bool snap)
{
    // The same index is used for bars and readings, so Momentary and ShortTerm must stay the enum
    // values 0 and 1.
    for (int b = 0; b < 2; ++b) {
        goal[b] = relative(readings[b]);
        if (snap)
            shown[b] = goal[b];
    }
}

// Moves both bars towards their goals by the time passed since the last frame and tells tick()
// whether a level changed. The speed does not depend on the frame rate: a bar 6 LU away is about
// 2.2 LU away after 50 ms, in however many frames.
bool ViewLoudnessMeterPrivate::glide()
{
    const qint64 now = clock.elapsed();
    // A frame that came late moves no further than a tenth of a second's worth.
    const double seconds = std::min(0.1, double(now - lastFrameMs) / 1000.0);
    lastFrameMs = now;
    bool changed = false;
    for (int b = 0; b < 2; ++b) {
        double away = shown[b] - goal[b];
        if (away == 0.0)
            continue;
        // The distance is signed, so the same step serves rising and falling bars.
        away = ToolkitMotion::reduced_motion() ? 0.0 : away * std::exp(-seconds / glideSeconds);
        if (std::fabs(away) < glideSnapLu)
            away = 0.0;
        changed |= goal[b] + away != shown[b];
        shown[b] = goal[b] + away;
    }
    return changed;
}

void ViewLoudnessMeterPrivate::repaint_soon()
{
    // The first change after a rest is shown at once; later ones wait for the next frame.
    if (timer->isActive()) {
        dirty = true;
        return;
    }
    // The last frame may be long past after a rest; starting from now keeps the idle time out of
    // the first glide step.
    lastFrameMs = clock.elapsed();
    timer->start();
    q->update();
}

// One frame of the timer. It stops after the first frame in which no bar moved and no change was
// waiting; repaint_soon() starts it again.
void ViewLoudnessMeterPrivate::tick()
{
    const bool moved = glide();
    const bool fresh = dirty;
    dirty = false;
    if (moved || fresh)
        q->update();
    else
        timer->stop();
}

int ViewLoudnessMeterPrivate::y_of(const QRect& along, double lu) const
{
    // Levels beyond the scale are held at its ends, so nothing is drawn outside the rectangle.
    const double fraction = (std::clamp(lu, scale_bottom(), scale_top()) - scale_bottom()) / (scale_top() - scale_bottom());
    // bottom() is the last row inside a QRect, hence the + 1. With a top of 5 and a height of 270,
    // the bottom of the scale lands on 275 and its top on 5.
    return along.bottom() + 1 - int(std::lround(fraction * along.height()));
}

int ViewLoudnessMeterPrivate::label_width() const
{
    const QFontMetrics metrics(q->font());
    int widest = 0;
    for (int lu : ticks(scale))
        widest = std::max(widest, metrics.horizontalAdvance(tick_text(lu)));
    return widest;
}

// Measured from a sample text of wide digits and not from the current values, so the column does
// not shift as the numbers change. The sample has the same minus sign as the painted text, whose
// width differs from a hyphen's.
int ViewLoudnessMeterPrivate::column_width() const
{
    const QFontMetrics values(valueFont);
    const QFontMetrics small(q->font());
    int widest = std::max(values.horizontalAdvance(with_minus(QStringLiteral("-88.8 dBTP"))),
                          small.horizontalAdvance(QLatin1String(captions[2])) + 4 + small.capHeight() + 2);
    // The button is made late in build(), so a layout that runs earlier has to do without it.
    if (resetButton)
        widest = std::max(widest, resetButton->sizeHint().width());
    return widest;
}

int ViewLoudnessMeterPrivate::graph_left() const
{
    // Must add up to the same positions as compute_layout(): 41 pixels plus the widest tick label.
    return 2 * barWidth + barGap + scaleGap + tickLength + labelGap + label_width() + graphGap;
}

// Places everything the painters and rectangle getters use, and the button. It has to run again
// whenever the size, a font, the scale or the button text changes, since each of them alters a
// measure used here.
void ViewLoudnessMeterPrivate::compute_layout()
{
    const QFontMetrics small(q->font());
    const QFontMetrics values(valueFont);
    const int width = q->width();
    const int height = q->height();
    // The bars and the scale leave room for half a tick label above and for the bar letters below.
    const int top = (small.capHeight() + 1) / 2 + 1;
    // On a very short widget the bars get height 0, never a negative one.
    const int bottom = std::max(top, height - (small.capHeight() + 6));
    layout.bars[0] = QRect(0, top, barWidth, bottom - top);
    layout.bars[1] = QRect(barWidth + barGap, top, barWidth, bottom - top);
    layout.scale = QRect(layout.bars[1].right() + 1 + scaleGap, top, tickLength + labelGap + label_width(), bottom - top);

    const int column = column_width();
    const int graphLeft = graph_left();
    // When the width runs out, the read-outs stay right of the scale and are cut off at the
    // widget's edge instead of covering the bars.
    const int columnLeft = std::max(graphLeft, width - column);
    const int graphWidth = columnLeft - columnGap - graphLeft;
    // Below 24 pixels the graph gives way entirely; the null rectangle is what paint_graph() and
    // history_rect() see.
    layout.graph = graphWidth >= minGraphWidth ? QRect(graphLeft, top, graphWidth, bottom - top) : QRect();

    const int readoutHeight = small.capHeight() + 4 + values.height();
    for (int i = 0; i < 3; ++i)
        layout.readouts[i] = QRect(columnLeft, i * (readoutHeight + readoutGap), column, readoutHeight);
    // A square as tall as a capital letter plus 2 pixels, beside the third caption, which must be
    // the true peak's.
    const int lightSide = small.capHeight() + 2;
    layout.light = QRect(columnLeft + small.horizontalAdvance(QLatin1String(captions[2])) + 4, layout.readouts[2].top(),
                         lightSide, lightSide);
    // At the bottom edge, or right below the last read-out if the widget is too short for both.
    layout.button = QRect(columnLeft, std::max(layout.readouts[2].bottom() + 1 + readoutGap, height - buttonHeight),
                          column, buttonHeight);
    if (resetButton)
        resetButton->setGeometry(layout.button);
}

QColor ViewLoudnessMeterPrivate::zone_colour(double lu) const
{
    return lu > zoneLu ? aboveColour : lu >= -zoneLu ? zoneColour : belowColour;
}

void ViewLoudnessMeterPrivate::paint_scale(QPainter& painter) const
{
    const QFontMetrics metrics(q->font());
    const QRect& s = layout.scale;
    // Null until a label is drawn, so the top one is always shown. Going down, each label is
    // compared with the last one drawn, not with one that was left out.
    QRect lastLabel;
    for (int lu : ticks(scale)) {
        const int at = y_of(s, lu);
        const QColor colour = lu == 0 ? Theme::text() : Theme::text_dimmed();
        // Drawn before the overlap test, so a tick stays even where its label is dropped.
        painter.fillRect(QRect(s.left(), at, tickLength, 1), colour);
        const int height = metrics.capHeight();
        const QRect label(s.left() + tickLength + labelGap, at - height / 2, s.width() - tickLength - labelGap, height);
        // Labels that would run into the previous one are left out on a short meter.
        if (!lastLabel.isNull() && label.adjusted(0, -1, 0, 1).intersects(lastLabel))
            continue;
        lastLabel = label;
        painter.setPen(colour);
        // On the baseline, so that the digits, not the font's line box, centre on the tick.
        painter.drawText(QPoint(label.right() + 1 - metrics.horizontalAdvance(tick_text(lu)), label.bottom() + 1), tick_text(lu));
    }
}

void ViewLoudnessMeterPrivate::paint_bar(QPainter& painter, int bar) const
{
    const QRect& r = layout.bars[bar];
    if (r.isEmpty())
        return;
    painter.fillRect(r, Theme::meter_unlit());
    const double level = shown[bar];
    // The rectangle from one level up to a higher one. It ends just above the row of the lower
    // level, so neighbouring spans meet without a gap or a shared row.
    const auto span = [&](double from, double to) {
        const int y0 = y_of(r, from);
        const int y1 = y_of(r, to);
        return QRect(r.x(), y1, r.width(), y0 - y1);
    };
    // The colours are stacked from below: a level of +4 paints blue up to -1, green from -1 to +1
    // and yellow from +1 to +4. A level at the scale's bottom leaves the bar unlit.
    if (level > scale_bottom()) {
        painter.fillRect(span(scale_bottom(), std::min(level, -zoneLu)), belowColour);
        if (level > -zoneLu)
            painter.fillRect(span(-zoneLu, std::min(level, zoneLu)), zoneColour);
        if (level > zoneLu)
            painter.fillRect(span(zoneLu, level), aboveColour);
    }
    // The target, across the bar.
    painter.fillRect(QRect(r.x(), y_of(r, 0.0), r.width(), 1), Theme::text());
    const QFontMetrics metrics(q->font());
    const QString letter = bar == 0 ? QStringLiteral("M") : QStringLiteral("S");
    painter.setPen(Theme::text_dimmed());
    // The letter sits in the capHeight + 6 pixels that compute_layout() keeps free under the bars.
    painter.drawText(QPoint(r.x() + (r.width() - metrics.horizontalAdvance(letter)) / 2, r.bottom() + 4 + metrics.capHeight()),
                     letter);
}

void ViewLoudnessMeterPrivate::paint_graph(QPainter& painter) const
{
    const QRect& g = layout.graph;
    if (g.isEmpty())
        return;
    painter.fillRect(g, Theme::meter_unlit());
    for (int lu : ticks(scale))
        if (lu != 0)
            painter.fillRect(QRect(g.x(), y_of(g, lu), g.width(), 1), Theme::panel());
    // The target is always 0 on the relative scale; its line is drawn apart from the grid in a
    // brighter colour.
    const int targetAt = y_of(g, 0.0);
    painter.fillRect(QRect(g.x(), targetAt, g.width(), 1), Theme::text_dimmed());

    const size_t count = historyRing.size();
    if (count > 0) {
        // Spreads a full history from the first pixel column to the last, so the step between
        // points may be a fraction of a pixel.
        const double step = double(g.width() - 1) / double(historyPoints - 1);
        QPolygonF curve;
        curve.reserve(int(count) + 2);
        for (size_t i = 0; i < count; ++i) {
            // Oldest first. While the ring is still filling, the start is 0 and this is plain
            // order.
            const double value = historyRing[(historyStart + i) % count];
            // The newest point stays at the right edge and the others lie to its left by age, so a
            // short history grows leftwards from the right.
            const double x = g.right() + 0.5 - double(count - 1 - i) * step;
            // The history holds absolute loudness, so a new target or scale moves the whole curve
            // at the next paint.
            curve << QPointF(x, y_of(g, relative(value)) + 0.5);
        }
        QPainterPath area;
        area.addPolygon(curve);
        // Closes the curve along the graph's bottom edge to give the shape that is filled under
        // it.
        area.lineTo(curve.last().x(), g.bottom() + 1);
        area.lineTo(curve.first().x(), g.bottom() + 1);
        area.closeSubpath();
        // The clip and antialiasing are for the curve alone; restore() keeps them away from what
        // is painted next.
        painter.save();
        painter.setClipRect(g);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor fill = zoneColour;
        fill.setAlpha(70);
        painter.fillPath(area, fill);
        painter.setPen(QPen(zoneColour, 1.0));
        painter.drawPolyline(curve);
        painter.restore();
    }

    // What the target line stands for, just above it.
    const QFontMetrics metrics(q->font());
    painter.setPen(Theme::text_dimmed());
    painter.save();
    painter.setClipRect(g);
    // With the target near the top of the graph, the text would stick out above it; it is then
    // pushed down to stay inside.
    const int baseline = std::max(g.top() + metrics.capHeight() + 2, targetAt - 2);
    // The 'g' format drops trailing zeros: -23 is written without decimals, -16.5 with one.
    painter.drawText(QPoint(g.x() + 4, baseline),
                     with_minus(QString::number(target, 'g', 6)) + QStringLiteral(" LUFS"));
    painter.restore();
}

void ViewLoudnessMeterPrivate::paint_readouts(QPainter& painter) const
{
    const QFontMetrics small(q->font());
    const QFontMetrics values(valueFont);
    // In the same order as captions, layout.readouts and the cases of reading_rect(). The true
    // peak must stay third, because index 2 gets the over-limit colour.
    static constexpr ViewLoudnessMeter::Reading shownHere[] = {ViewLoudnessMeter::Integrated,
                                                               ViewLoudnessMeter::LoudnessRange, ViewLoudnessMeter::TruePeak};
    for (int i = 0; i < 3; ++i) {
        const QRect& r = layout.readouts[i];
        painter.setFont(q->font());
        painter.setPen(Theme::text_dimmed());
        painter.drawText(QPoint(r.x(), r.y() + small.capHeight() + 1), QLatin1String(captions[i]));
        painter.setFont(valueFont);
        painter.setPen(i == 2 && overLimit ? Theme::clip_lit() : Theme::text());
        painter.drawText(QPoint(r.x(), r.bottom() + 1 - values.descent()), q->reading_text(shownHere[i]));
    }
    // Puts the widget's font back, so that code painting after this does not inherit the larger
    // value font.
    painter.setFont(q->font());
    painter.fillRect(layout.light, overLimit ? Theme::clip_lit() : Theme::meter_unlit());
}

// The part of construction that both constructors share. Fonts and the button come before the
// size, because sizeHint() measures them.
void ViewLoudnessMeterPrivate::build(QRect geometry)
{
    FontFaces::apply(q, QStringLiteral("Roboto-Regular"), 10);
    valueFont = q->font();
    FontFaces::font(QStringLiteral("Roboto-Medium"), 12, &valueFont);
    // Not started here: the meter stays at rest until repaint_soon() is called.
    timer = new QTimer(q);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(ViewLoudnessMeter::frameIntervalMs);
    QObject::connect(timer, &QTimer::timeout, q, [this] { tick(); });
    clock.start();

    //: Button that starts the loudness measurement again
    resetButton = new ViewBtnText(q, QRect(0, 0, 60, buttonHeight), ViewLoudnessMeter::tr("Reset"));
    resetButton->set_default_colors();
    // The signal belongs to the button: a call to reset() by the owner clears the measurement
    // without emitting it.
    QObject::connect(resetButton, &ViewBtnText::ViewBtnText_Clic, q, [this] {
        q->reset();
        emit q->ViewLoudnessMeter_Reset(q->senderTag);
    });
    // A translated label can change the width of the read-out column, which moves the graph's
    // right edge, so the whole layout is redone.
    LanguageChangeHook::on_change(q, [this] {
        resetButton->set_text(ViewLoudnessMeter::tr("Reset"));
        compute_layout();
        q->update();
    });

    // Without a rectangle the meter takes the size it asks for.
    if (geometry.isNull())
        q->resize(q->sizeHint());
    else
        q->setGeometry(geometry);
    // Qt holds back the resize event of a widget that is not shown yet, so the rectangles are
    // computed here for callers that ask before then.
    compute_layout();
}

ViewLoudnessMeter::ViewLoudnessMeter(QWidget* parent, QRect geometry, int channels)
    : QWidget(parent), d(std::make_unique<ViewLoudnessMeterPrivate>(this, channels, std::vector<LoudnessMeter::Channel>()))
{
    d->build(geometry);
}

// For an empty map the count passed on is 0, and channel_count() then reports 1.
ViewLoudnessMeter::ViewLoudnessMeter(QWidget* parent, QRect geometry, const std::vector<LoudnessMeter::Channel>& channelMap)
    : QWidget(parent), d(std::make_unique<ViewLoudnessMeterPrivate>(this, int(channelMap.size()), channelMap))
{
    d->build(geometry);
}

ViewLoudnessMeter::~ViewLoudnessMeter() = default;

void ViewLoudnessMeter::setSenderTag(uint tag)
{
    write_member(this, senderTag, tag, &ViewLoudnessMeter::senderTagChanged);
}

// The block must hold frames times channel_count() samples. In the widget's own thread it is
// measured before the call returns; from any other thread it is measured later, when the event
// loop gets to it.
void ViewLoudnessMeter::push_samples(const float* interleaved, size_t frames, float sampleRate)
{
    if (!interleaved || frames == 0)
        return;
    if (QThread::currentThread() == thread()) {
        d->measure(interleaved, frames, sampleRate);
        return;
    }
    // The caller may reuse its buffer as soon as this returns, so the queued call needs samples of
    // its own.
    std::vector<float> copy(interleaved, interleaved + frames * size_t(d->channels.load()));
    // Posted to this object, the block goes with it if the meter is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this, block = std::move(copy), sampleRate] {
            d->measure(block.data(), block.size() / size_t(d->channels.load()), sampleRate);
        },
        Qt::QueuedConnection);
}

void ViewLoudnessMeter::push_samples(const QVector<float>& interleaved, float sampleRate)
{
    // Samples that do not fill a whole frame at the end are ignored: 7 samples for 2 channels make
    // 3 frames.
    push_samples(interleaved.constData(), size_t(interleaved.size()) / size_t(d->channels.load()), sampleRate);
}

int ViewLoudnessMeter::channel_count() const
{
    return d->channels.load();
}

void ViewLoudnessMeter::set_channel_map(const std::vector<LoudnessMeter::Channel>& channelMap)
{
    // Stored before restart(), which builds the new meter from it. An empty map goes back to the
    // channel count asked for at construction.
    d->map = channelMap;
    d->channels = std::clamp(channelMap.empty() ? d->requestedChannels : int(std::min<size_t>(channelMap.size(), 1u << 20)),
                             1, LoudnessMeter::maxChannels);
    // The rate stays, but the measurement begins again, since readings from two different maps
    // cannot be combined.
    d->restart(d->rate);
    d->repaint_soon();
}

std::vector<LoudnessMeter::Channel> ViewLoudnessMeter::channel_map() const
{
    return d->meter->channel_map();
}

double ViewLoudnessMeter::reading(Reading which) const
{
    // The range test also guards the array index against a cast value outside the enum.
    return which >= Momentary && which <= TruePeak ? d->readings[which] : -std::numeric_limits<double>::infinity();
}

QString ViewLoudnessMeter::reading_text(Reading which) const
{
    const QString unit = which == LoudnessRange ? QStringLiteral("LU") : which == TruePeak ? QStringLiteral("dBTP")
                                                                                            : QStringLiteral("LUFS");
    return number_text(reading(which)) + QLatin1Char(' ') + unit;
}

// Gives the level the bar shows at this moment, which lags behind reading() while it glides and is
// held within the scale. With a target of -23 and a bar at +3 it returns -20; readings without a
// bar give the bottom of the scale.
double ViewLoudnessMeter::bar_level(Reading which) const
{
    const double relative = which == Momentary || which == ShortTerm ? d->shown[which] : d->scale_bottom();
    return d->target + relative;
}

bool ViewLoudnessMeter::is_over_limit() const
{
    return d->overLimit;
}

std::vector<double> ViewLoudnessMeter::history() const
{
    std::vector<double> points;
    points.reserve(d->historyRing.size());
    // Unrolls the ring, oldest point first. An empty ring never enters the loop, so there is no
    // remainder by 0.
    for (size_t i = 0; i < d->historyRing.size(); ++i)
        points.push_back(d->historyRing[(d->historyStart + i) % d->historyRing.size()]);
    return points;
}

double ViewLoudnessMeter::target() const
{
    return d->target;
}

void ViewLoudnessMeter::setTarget(double lufs)
{
    // NaN would pass through the clamp and differ from any stored target, so it is turned away
    // first.
    if (std::isnan(lufs)) {
        qCDebug(lcOstrevane, "Loudness meter: target %g is not a loudness", lufs);
        return;
    }
    // Clamped before the comparison, so that repeating a value beyond the range does not emit the
    // signal again.
    lufs = std::clamp(lufs, minTarget, maxTarget);
    if (lufs == d->target)
        return;
    d->target = lufs;
    // The bars jump, because the scale moved under them and not the sound.
    d->set_goals(true);
    ToolkitAccessible::description_changed(this);
    update();
    emit targetChanged(lufs);
}

ViewLoudnessMeter::Scale ViewLoudnessMeter::scale() const
{
    return d->scale;
}

void ViewLoudnessMeter::setScale(Scale scale)
{
    if (!is_scale(int(scale))) {
        qCDebug(lcOstrevane, "Loudness meter: scale %d unknown", int(scale));
        return;
    }
    if (scale == d->scale)
        return;
    d->scale = scale;
    // The goals were clamped to the old scale, so they are worked out again from the readings; a
    // bar held at the top of the +9 scale may have room to rise on the +18 one.
    d->set_goals(true);
    d->compute_layout();  // the labels' width
    update();
    emit scaleChanged(scale);
}

double ViewLoudnessMeter::truePeakLimit() const
{
    return d->limit;
}

void ViewLoudnessMeter::setTruePeakLimit(double dbtp)
{
    if (std::isnan(dbtp)) {
        qCDebug(lcOstrevane, "Loudness meter: true-peak limit %g is not a level", dbtp);
        return;
    }
    dbtp = std::clamp(dbtp, minTruePeakLimit, maxTruePeakLimit);
    if (dbtp == d->limit)
        return;
    d->limit = dbtp;
    // Compares the peak already measured with the new limit, so the light can change without a new
    // block.
    d->note_over_limit();
    ToolkitAccessible::description_changed(this);
    update();
    emit truePeakLimitChanged(dbtp);
}

QRect ViewLoudnessMeter::reading_rect(Reading which) const
{
    switch (which) {
    case Momentary: return d->layout.bars[0];
    case ShortTerm: return d->layout.bars[1];
    case Integrated: return d->layout.readouts[0];
    case LoudnessRange: return d->layout.readouts[1];
    case TruePeak: return d->layout.readouts[2];
    }
    // Reached for a value outside the enum, which gets a null rectangle.
    return {};
}

QRect ViewLoudnessMeter::history_rect() const
{
    return d->layout.graph;
}

QRect ViewLoudnessMeter::over_limit_rect() const
{
    return d->layout.light;
}

QWidget* ViewLoudnessMeter::reset_button() const
{
    return d->resetButton;
}

bool ViewLoudnessMeter::is_animating() const
{
    return d->timer->isActive();
}

void ViewLoudnessMeter::reset()
{
    // Keeps the meter with its rate and channel map, unlike restart(), which builds a new one.
    d->meter->reset();
    d->clear_readings();
    d->repaint_soon();
}

QSize ViewLoudnessMeter::sizeHint() const
{
    // At this width the graph gets exactly 180 pixels.
    return {d->graph_left() + 180 + columnGap + d->column_width(), 180};
}

QSize ViewLoudnessMeter::minimumSizeHint() const
{
    const QFontMetrics small(font());
    const QFontMetrics values(d->valueFont);
    // Three gaps: two between the read-outs and one above the button.
    const int readouts = 3 * (small.capHeight() + 4 + values.height()) + 3 * readoutGap;
    // Uses the narrowest graph that compute_layout() still shows.
    return {d->graph_left() + minGraphWidth + columnGap + d->column_width(),
            std::max(100, readouts + buttonHeight)};
}

void ViewLoudnessMeter::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Set before anything is drawn, so that it dims every part alike.
    if (!isEnabled())
        painter.setOpacity(0.6);
    d->paint_bar(painter, 0);
    d->paint_bar(painter, 1);
    d->paint_scale(painter);
    d->paint_graph(painter);
    d->paint_readouts(painter);
}

void ViewLoudnessMeter::resizeEvent(QResizeEvent*)
{
    d->compute_layout();
}

void ViewLoudnessMeter::changeEvent(QEvent* event)
{
    // Cap heights and label widths come from the widget's font. The read-out values keep
    // valueFont, which is set in build().
    if (event->type() == QEvent::FontChange)
        d->compute_layout();
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}
