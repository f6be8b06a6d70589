#pragma once

#include "AudioLevels.h"
#include "HoverCursor.h"
#include "LevelBallistics.h"

#include <QColor>
#include <QElapsedTimer>
#include <QRect>

#include <vector>

class QPainter;
class QTimer;
class ViewLevelMeter;

class ViewLevelMeterPrivate
{
public:
    ViewLevelMeterPrivate(ViewLevelMeter* q, int channels, Qt::Orientation orientation);

    struct Layout
    {
        std::vector<QRect> bars;
        std::vector<QRect> clips;
        QRect scale;  // where the ticks and their labels go
    };

    int channel_count() const { return static_cast<int>(channels.size()); }
    void compute_layout();
    bool advance(float peakDb, int channel, float seconds);  // true when the channel changed
    void tick();
    void repaint_soon();
    void note_clip_change();
    int clip_at(QPoint point) const;
    QRect span(const QRect& bar, float fromDb, float toDb) const;
    float fraction_of(float db) const;
    QColor zone_colour(float db) const;
    void paint_scale(QPainter& painter) const;
    // Sets one of the zone colours; true when it changed.
    bool set_colour(QColor& zone, const QColor& colour);

    ViewLevelMeter* const q;
    std::vector<LevelBallistics> channels;
    std::vector<ChannelLevel> levels;  // scratch for each block
    Qt::Orientation direction;
    Layout layout;
    QColor lowColour{67, 191, 87};
    QColor midColour{235, 200, 60};
    QColor highColour{245, 70, 70};
    HoverCursor hoverCursor;  // over a clip light
    QTimer* timer = nullptr;
    QElapsedTimer clock;
    qint64 lastBlockMs = 0;
    qint64 lastAdvanceMs = 0;
    bool dirty = false;
};
