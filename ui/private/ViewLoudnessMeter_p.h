#pragma once

#include "ViewLoudnessMeter.h"

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QRect>

#include <atomic>
#include <memory>
#include <vector>

class QPainter;
class QTimer;
class ViewBtnText;

class ViewLoudnessMeterPrivate
{
public:
    static constexpr int readingCount = 5;

    // A usual layout of `channels` when channelMap is empty.
    ViewLoudnessMeterPrivate(ViewLoudnessMeter* meter, int channels, const std::vector<LoudnessMeter::Channel>& channelMap);
    void build(QRect geometry);  // the widget's own set-up, once d is in place

    // Where everything goes, from the widget's size and fonts.
    struct Layout
    {
        QRect bars[2];  // momentary, short-term
        QRect scale;    // ticks and their labels, as tall as the bars
        QRect graph;
        QRect readouts[3];  // integrated, loudness range, true peak: caption over value
        QRect light;
        QRect button;
    };

    void measure(const float* interleaved, size_t frames, float sampleRate);
    void restart(double sampleRate);  // a fresh meter at that rate, everything forgotten
    void clear_readings();
    void take_readings(bool withRange);
    void note_over_limit();
    void set_goals(bool snap);  // the bars' levels from the readings; at once when snap
    bool glide();               // one frame of the bars' glide; true while they move
    void repaint_soon();
    void tick();

    double scale_bottom() const { return -2.0 * scale_top(); }  // LU relative to the target
    double scale_top() const { return double(scale); }
    double relative(double lufs) const;  // within the scale
    int y_of(const QRect& along, double lu) const;

    void compute_layout();
    int column_width() const;
    int graph_left() const;
    int label_width() const;
    void paint_scale(QPainter& painter) const;
    void paint_bar(QPainter& painter, int bar) const;
    void paint_graph(QPainter& painter) const;
    void paint_readouts(QPainter& painter) const;
    QColor zone_colour(double lu) const;

    ViewLoudnessMeter* const q;
    std::unique_ptr<LoudnessMeter> meter;
    int requestedChannels;                   // as the constructor was given them
    std::vector<LoudnessMeter::Channel> map;  // set_channel_map's, or empty for the usual layout
    std::atomic<int> channels;                // read by other threads to size the blocks they queue
    double rate = 48000.0;         // of the last block, as given
    size_t framesPerUpdate = 4800;  // 100 ms at the rate
    size_t sinceUpdate = 0;
    unsigned updates = 0;  // reading updates since the start: every 10th reads the range too

    double readings[readingCount];
    double goal[2] = {0, 0};   // the bars' levels, relative to the target and within the scale
    double shown[2] = {0, 0};  // where they stand now, gliding to the goals
    bool overLimit = false;

    std::vector<double> historyRing;  // short-term LUFS, historyPoints long once full
    size_t historyStart = 0;          // the oldest point, once full

    double target = ViewLoudnessMeter::defaultTarget;
    ViewLoudnessMeter::Scale scale = ViewLoudnessMeter::EbuPlus9;
    double limit = ViewLoudnessMeter::defaultTruePeakLimit;

    Layout layout;
    QFont valueFont;
    ViewBtnText* resetButton = nullptr;
    QTimer* timer = nullptr;
    QElapsedTimer clock;
    qint64 lastFrameMs = 0;
    bool dirty = false;
};
