/*
 * Makes known sounds and measures what came out of the mix, so that audio tests can compare
 * numbers instead of listening. Tones go in as clips or WAV files, the fixture captures the
 * headless mix to a file, and Captured decodes it for the measuring functions. Those clamp `to` to
 * the recording's length but not `from`, which must not be negative. The capture has to be
 * finished before its file is read, which Captured does itself.
 */
#include "support/AudioProbe.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavWriter.h"

namespace testing_support {

engine::PcmAudio Tone(double hz, double seconds, float amplitude, int sampleRate, int channels) {
    engine::PcmAudio pcm;
    pcm.sampleRate = sampleRate;
    pcm.channels = channels;
    const auto frames = static_cast<std::int64_t>(std::lround(seconds * sampleRate));
    for (std::int64_t i = 0; i < frames; ++i) {
        // Phase comes from the frame index rather than a running sum, so rounding does not build
        // up over a long tone.
        const double v =
            amplitude * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / sampleRate);
        for (int c = 0; c < channels; ++c)
            pcm.samples.push_back(static_cast<std::int16_t>(std::lround(v * 32767.0)));
    }
    return pcm;
}

std::unique_ptr<engine::AudioClip> ToneClip(double hz, double seconds, float amplitude) {
    return std::make_unique<engine::AudioClip>("tone", Tone(hz, seconds, amplitude));
}

void WriteWav(const std::filesystem::path& path, const engine::PcmAudio& pcm) {
    engine::WavWriter writer;
    // A fatal assertion leaves only this function, so the calling test carries on after a failure
    // here.
    ASSERT_TRUE(writer.Open(path.string(), pcm.sampleRate, pcm.channels));
    std::vector<float> samples;
    for (std::int16_t s : pcm.samples) samples.push_back(static_cast<float>(s) / 32767.f);
    writer.Write(samples);
    ASSERT_TRUE(writer.Finish());
}

namespace {

// Frames are interleaved: frame 10, channel 1 of a stereo recording is samples[21]. Dividing by
// 32768 keeps the result within -1 and just under 1.
double Sample(const engine::PcmAudio& pcm, std::int64_t frame, int channel) {
    return pcm.samples[static_cast<std::size_t>(frame * pcm.channels + channel)] / 32768.0;
}

}  // namespace

// Runs the Goertzel recurrence, which gives one frequency's strength without a full transform. A
// window of many whole cycles reads best, as a cut cycle leaks into the result.
double ToneLevel(const engine::PcmAudio& pcm, double hz, std::int64_t from, std::int64_t to, int channel) {
    to = std::min(to, pcm.Frames());
    if (to <= from) return 0.0;
    const double w = 2.0 * std::numbers::pi * hz / pcm.sampleRate;
    const double k = 2.0 * std::cos(w);
    double s1 = 0.0, s2 = 0.0;
    for (std::int64_t i = from; i < to; ++i) {
        const double s = Sample(pcm, i, channel) + k * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    // Squared magnitude at `hz`. A sine of amplitude A over N frames gives a magnitude near A*N/2,
    // hence the factor 2/N below; rounding can push the power just under zero, hence the max.
    const double power = s1 * s1 + s2 * s2 - k * s1 * s2;
    return 2.0 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(to - from);
}

double ZeroCrossingFrequency(const engine::PcmAudio& pcm, std::int64_t from, std::int64_t to, int channel) {
    to = std::min(to, pcm.Frames());
    std::int64_t first = -1, last = -1, crossings = 0;
    for (std::int64_t i = from + 1; i < to; ++i)
        if (Sample(pcm, i - 1, channel) < 0.0 && Sample(pcm, i, channel) >= 0.0) {
            if (first < 0) first = i;
            last = i;
            ++crossings;
        }
    // One crossing spans no full period and would divide by zero. Crossings at frames 100, 200 and
    // 300 are two periods in 200 frames, 441 Hz at a rate of 44100.
    if (crossings < 2) return 0.0;
    return static_cast<double>(crossings - 1) * pcm.sampleRate / static_cast<double>(last - first);
}

double Rms(const engine::PcmAudio& pcm, std::int64_t from, std::int64_t to, int channel) {
    to = std::min(to, pcm.Frames());
    if (to <= from) return 0.0;
    double sum = 0.0;
    for (std::int64_t i = from; i < to; ++i) sum += Sample(pcm, i, channel) * Sample(pcm, i, channel);
    return std::sqrt(sum / static_cast<double>(to - from));
}

std::int64_t At(double seconds) {
    return std::llround(seconds * engine::AudioSystem::kSampleRate);
}

void AudioFixture::SetUp() {
    EngineFixture::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "resortera-audio-" + std::string(info->test_suite_name()) + "-" + info->name();
    // A slash would otherwise split the name into nested folders.
    for (char& c : name)
        if (c == '/') c = '_';  // parameterised test names
    dir_ = std::filesystem::temp_directory_path() / name;
    // Clears what an aborted earlier run may have left under the same name.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    ASSERT_TRUE(
        engine::AudioSystem::Get().Open({.headless = true, .captureFile = (dir_ / "mix.wav").string()}));
}

void AudioFixture::TearDown() {
    // The clips are released while the engine context still exists; the folder goes last, once the
    // context is gone.
    engine::AudioClipCache::Get().Clear();
    EngineFixture::TearDown();
    std::filesystem::remove_all(dir_);
}

engine::PcmAudio AudioFixture::Captured(const std::string& file) {
    EXPECT_TRUE(engine::AudioSystem::Get().FinishCapture().Ok());
    std::ifstream in(dir_ / file, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    auto decoded = engine::DecodeWav(bytes);
    // This function returns a value, so it cannot use a fatal assertion: it records the failure
    // and hands back empty audio.
    if (!decoded) {
        ADD_FAILURE() << decoded.error;
        return {};
    }
    return std::move(*decoded);
}

}  // namespace testing_support
