#pragma once
// Test helpers for audio: synthesised tones, WAV files written on the fly, a capture of the headless mix,
// and measurements of what was heard (tone level by Goertzel, frequency by zero crossings, RMS).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavDecoder.h"
#include "support/EngineFixture.h"

namespace testing_support {

// A sine of `hz` at `amplitude` (full scale 1), as 16-bit PCM.
engine::PcmAudio Tone(double hz, double seconds, float amplitude = 0.25f, int sampleRate = 44100,
                      int channels = 1);
std::unique_ptr<engine::AudioClip> ToneClip(double hz, double seconds, float amplitude = 0.25f);
// Writes `pcm` as a 16-bit WAV file (fails the test on error).
void WriteWav(const std::filesystem::path& path, const engine::PcmAudio& pcm);

// Measurements on one channel of interleaved PCM, over sample frames [from, to).
// Amplitude of the `hz` component (a full-scale sine reads 1).
double ToneLevel(const engine::PcmAudio& pcm, double hz, std::int64_t from, std::int64_t to, int channel = 0);
// Frequency from the count of rising zero crossings.
double ZeroCrossingFrequency(const engine::PcmAudio& pcm, std::int64_t from, std::int64_t to,
                             int channel = 0);
double Rms(const engine::PcmAudio& pcm, std::int64_t from, std::int64_t to, int channel = 0);
// Sample frame index of second `t` at the mix rate.
std::int64_t At(double seconds);

// A clean engine with the headless audio output open and capturing into a temporary folder that is
// removed afterwards.
class AudioFixture : public EngineFixture {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Finishes the capture and decodes it (the fixture's own, or another file of dir_).
    engine::PcmAudio Captured(const std::string& file = "mix.wav");
    std::filesystem::path dir_;
};

}  // namespace testing_support
