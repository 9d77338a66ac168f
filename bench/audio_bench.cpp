// Cost of one headless frame of audio (1/60 s mixed on the loopback device, voices synced first) with
// n voices playing: what --headless and --audio-out add to each frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/context/Engine.h"
#include "engine/core/Loop.h"
#include "engine/core/World.h"

namespace {

std::unique_ptr<engine::AudioClip> Noise(int sampleRate) {
    engine::PcmAudio pcm{sampleRate, 1, {}};
    for (int i = 0; i < sampleRate; ++i)
        pcm.samples.push_back(static_cast<std::int16_t>((i * 7919) % 16000 - 8000));
    return std::make_unique<engine::AudioClip>("noise", std::move(pcm));
}

// range(0): voices playing; range(1): 1 to capture the mix (into /dev/null), as --audio-out does.
void BM_AudioFrame(benchmark::State& state) {
    std::optional<engine::Engine> context{std::in_place};
    auto& audio = engine::AudioSystem::Get();
    if (!audio.Open({.headless = true, .captureFile = state.range(1) ? "/dev/null" : ""}))
        state.SkipWithError("the capture cannot be written");
    // Half at the mix rate, half needing resampling (22050 Hz clips, random pitches).
    auto native = Noise(44100);
    auto resampled = Noise(22050);
    std::vector<engine::AudioSource*> sources;
    for (int i = 0; i < state.range(0); ++i) {
        auto& s = engine::World::Get().CreateObject("s").AddComponent<engine::AudioSource>(
            engine::AudioSourceDef{.clip = i % 2 ? resampled.get() : native.get(),
                                   .loop = true,
                                   .pitch = 0.9f + 0.01f * (i % 10)});
        sources.push_back(&s);
    }
    for (auto _ : state) {
        audio.SyncVoices();
        audio.Render(1.0 / 60.0);
    }
    state.counters["busy"] = static_cast<double>(audio.BusyVoices());
    context.reset();  // the sources go before their clips; closing the output drops a capture to /dev/null
}
BENCHMARK(BM_AudioFrame)
    ->ArgsProduct({{0, 2, 8, 32}, {0, 1}})
    ->ArgNames({"voices", "capture"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
