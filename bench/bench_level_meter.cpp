// A level meter's share of a 60 Hz frame: analysing and pushing a block of 8 channels of 1,024
// frames, and painting an 8-channel meter with its bars, markers, clip lights and scale.
#include "BenchMain.h"
#include "ViewLevelMeter.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int channels = 8;
constexpr size_t frames = 1024;

// Each channel a tone at its own level, one of them clipping.
std::vector<float> block()
{
    std::vector<float> samples(frames * channels);
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            samples[f * channels + size_t(c)] =
                float(std::sin(0.06 * double(f) * (c + 1)) * std::pow(10.0, -6.0 * c / 20.0)) * (c == 0 ? 1.2f : 1.0f);
    return samples;
}

void BM_LevelMeterPushSamples(benchmark::State& state)
{
    ViewLevelMeter meter(nullptr, QRect(0, 0, 160, 200), channels);
    const std::vector<float> samples = block();
    for (auto _ : state) {
        meter.push_samples(samples.data(), frames, 48000.0f);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(frames * channels));
}

void BM_LevelMeterPaint8Channels(benchmark::State& state)
{
    ViewLevelMeter meter(nullptr, QRect(0, 0, 160, 200), channels);
    const std::vector<float> samples = block();
    meter.push_samples(samples.data(), frames, 48000.0f);
    std::vector<float> quiet(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        quiet[i] = samples[i] * 0.1f;
    meter.push_samples(quiet.data(), frames, 4800.0f);  // bars below their held markers
    QImage target(meter.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        meter.render(&target);
        benchmark::DoNotOptimize(target.constBits());
    }
}

}  // namespace

BENCHMARK(BM_LevelMeterPushSamples)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelMeterPaint8Channels)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return bench::run_with_application(argc, argv);
}
