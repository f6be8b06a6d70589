/*
 * Synthesizes a stereo 440 Hz tone block by block and pushes it to one or two meters. While the
 * level meter is shown, a timer calls feed(), which has generate() fill the one reused block and
 * then hands it on. The frame counter carries over from block to block and across pauses, so
 * phase, sweep and bursts resume where they stopped.
 */
#include "SweepToneGenerator.h"

#include "ViewLevelMeter.h"
#include "ViewLoudnessMeter.h"

#include <QEvent>
#include <QTimer>

#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double toneHz = 440.0;
constexpr int channels = 2;

}  // namespace

SweepToneGenerator::SweepToneGenerator(ViewLevelMeter* levelMeter)
    : QObject(levelMeter), meter(levelMeter), timer(new QTimer(this))
{
    // 20 ms at 48000 Hz is 960 frames, so the block holds 1920 floats.
    block.resize(size_t(sampleRate) * blockMs / 1000 * channels);
    timer->setInterval(blockMs);
    connect(timer, &QTimer::timeout, this, &SweepToneGenerator::feed);
    meter->installEventFilter(this);
    // A meter already on screen sends no new Show event, so the timer has to be started here.
    if (meter->isVisible())
        timer->start();
}

void SweepToneGenerator::also_feed(ViewLoudnessMeter* loudnessMeter)
{
    loudness = loudnessMeter;
}

void SweepToneGenerator::generate(float* interleaved, size_t frames)
{
    // The sweep is slow: one level per channel for the whole block is enough.
    const double start = double(position) / sampleRate;
    double sweptAmplitude[channels];
    for (int c = 0; c < channels; ++c) {
        // Swings between 0 and 1: at time 0 the first channel gets 0 (-42 dB), the second 0.5 (-24
        // dB).
        const double sweep = 0.5 - 0.5 * std::cos(2.0 * pi * (start / sweepSeconds + 0.25 * c));
        sweptAmplitude[c] = std::pow(10.0, (quietDb + (loudDb - quietDb) * sweep) / 20.0);
    }
    for (size_t f = 0; f < frames; ++f, ++position) {
        const double t = double(position) / sampleRate;
        const double tone = std::sin(2.0 * pi * toneHz * t);
        // The burst closes each period, from 4.88 s to 5 s.
        const bool burst = std::fmod(t, burstEverySeconds) >= burstEverySeconds - burstSeconds;
        for (int c = 0; c < channels; ++c)
            interleaved[f * channels + size_t(c)] = static_cast<float>((burst ? burstAmplitude : sweptAmplitude[c]) * tone);
    }
}

bool SweepToneGenerator::is_running() const
{
    return timer->isActive();
}

void SweepToneGenerator::feed()
{
    const size_t frames = block.size() / channels;
    generate(block.data(), frames);
    meter->push_samples(block.data(), frames, sampleRate);
    // The QPointer turns null once that meter is destroyed.
    if (loudness)
        loudness->push_samples(block.data(), frames, sampleRate);
}

bool SweepToneGenerator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == meter) {
        if (event->type() == QEvent::Show)
            timer->start();
        else if (event->type() == QEvent::Hide)
            timer->stop();
    }
    return QObject::eventFilter(watched, event);
}
