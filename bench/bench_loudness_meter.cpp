// A loudness meter's share of the machine: measuring one second of 7.1 (8 channels) at 48 kHz,
// against the second it stands for, by the measure alone and by the widget that also takes its
// readings ten times a second; and painting the widget, its history full, against a 60 Hz frame.
#include "BenchMain.h"
#include "LoudnessMeter.h"
#include "ViewLoudnessMeter.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using Channel = LoudnessMeter::Channel;

constexpr int channels = 8;
constexpr size_t rate = 48000;
constexpr size_t blockFrames = 1024;  // an audio callback's worth

const std::vector<Channel> sevenOne{Channel::Left,         Channel::Right,         Channel::Centre,   Channel::Unused,
                                    Channel::LeftSurround, Channel::RightSurround, Channel::LeftBack, Channel::RightBack};

// One second, each channel a tone at its own level and pitch.
std::vector<float> one_second()
{
    std::vector<float> samples(rate * channels);
    for (size_t f = 0; f < rate; ++f)
        for (int c = 0; c < channels; ++c)
            samples[f * channels + size_t(c)] =
                float(std::sin(2.0 * M_PI * (220.0 * (c + 1)) * double(f) / double(rate)) * std::pow(10.0, (-12.0 - 2.0 * c) / 20.0));
    return samples;
}

template <typename Push>
void push_second(const std::vector<float>& second, Push push)
{
    for (size_t f = 0; f < rate; f += blockFrames)
        push(second.data() + f * channels, std::min(blockFrames, rate - f));
}

// Real time per iteration is the cost of one second of audio: 1 s = 1e6 µs is its budget.
void BM_LoudnessMeasureOneSecond8Channels(benchmark::State& state)
{
    LoudnessMeter meter(sevenOne, double(rate));
    const std::vector<float> second = one_second();
    for (auto _ : state) {
        push_second(second, [&meter](const float* block, size_t frames) { meter.push(block, frames); });
        benchmark::DoNotOptimize(meter.max_true_peak());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(rate * channels));
}

void BM_LoudnessMeterWidgetOneSecond8Channels(benchmark::State& state)
{
    ViewLoudnessMeter widget(nullptr, QRect(0, 0, 320, 180), sevenOne);
    const std::vector<float> second = one_second();
    for (auto _ : state) {
        push_second(second, [&widget](const float* block, size_t frames) {
            widget.push_samples(block, frames, float(rate));
        });
        benchmark::DoNotOptimize(widget.reading(ViewLoudnessMeter::Integrated));
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(rate * channels));
}

void BM_LoudnessMeterPaint(benchmark::State& state)
{
    ViewLoudnessMeter widget(nullptr, QRect(0, 0, 320, 180), sevenOne);
    // Five minutes of a programme that moves, so that the graph is full and uneven.
    std::vector<float> second = one_second();
    for (int s = 0; s < ViewLoudnessMeter::historySeconds; ++s) {
        const float gain = float(std::pow(10.0, (std::sin(s * 0.1) * 8.0) / 20.0));
        std::vector<float> louder(second);
        for (float& sample : louder)
            sample *= gain;
        push_second(louder, [&widget](const float* block, size_t frames) { widget.push_samples(block, frames, float(rate)); });
    }
    QImage target(widget.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        widget.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}

}  // namespace

BENCHMARK(BM_LoudnessMeasureOneSecond8Channels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoudnessMeterWidgetOneSecond8Channels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoudnessMeterPaint)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return bench::run_with_application(argc, argv);
}
