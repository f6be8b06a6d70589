#pragma once

#include <QObject>
#include <QPointer>

#include <cstddef>
#include <vector>

class QTimer;
class ViewLevelMeter;
class ViewLoudnessMeter;

// A test signal for a stereo level meter, as a player would feed one: a tone whose level sweeps
// slowly up and down (each channel a quarter of a sweep apart) and a short burst that clips every
// few seconds. It feeds its meter only while the meter is on screen, so a hidden page costs nothing.
class SweepToneGenerator : public QObject
{
public:
    static constexpr float sampleRate = 48000.0f;
    static constexpr int blockMs = 20;
    static constexpr double sweepSeconds = 8.0;
    static constexpr double quietDb = -42.0;   // the bottom and the top of the sweep
    static constexpr double loudDb = -6.0;
    static constexpr double burstEverySeconds = 5.0;
    static constexpr double burstSeconds = 0.12;
    static constexpr float burstAmplitude = 1.25f;  // about +2 dB: over full scale

    // Parented to the meter, which it watches for being shown and hidden.
    explicit SweepToneGenerator(ViewLevelMeter* meter);

    // Another meter fed the same blocks, as long as it lives.
    void also_feed(ViewLoudnessMeter* loudnessMeter);

    // The next `frames` stereo frames, interleaved; the signal's time moves on by as much.
    void generate(float* interleaved, size_t frames);
    bool is_running() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void feed();

    ViewLevelMeter* meter;
    QPointer<ViewLoudnessMeter> loudness;
    QTimer* timer;
    std::vector<float> block;
    size_t position = 0;  // in frames
};
