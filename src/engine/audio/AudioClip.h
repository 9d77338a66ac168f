#pragma once
// A sound decoded into memory: 16-bit PCM, mono or stereo, at its own sample rate. Clips are immutable;
// the audio system uploads one to the sound device the first time it is played and keeps that copy until
// the device closes, so a clip may be destroyed while a voice still plays it.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/WavDecoder.h"

#include "engine/core/Result.h"

namespace engine {

class AudioClip {
  public:
    AudioClip(std::string name, PcmAudio pcm) : name_(std::move(name)), pcm_(std::move(pcm)) {}
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Files larger than this are refused before anything is read.
    static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
    // Reads and decodes a WAV file. On failure: one line "path: problem".
    static Result<std::unique_ptr<AudioClip>> LoadFile(const std::string& path);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return pcm_.sampleRate; }
    int Channels() const { return pcm_.channels; }
    std::int64_t Frames() const { return pcm_.Frames(); }
    double Length() const {
        return pcm_.sampleRate > 0 ? static_cast<double>(Frames()) / pcm_.sampleRate : 0.0;
    }
    const PcmAudio& Pcm() const { return pcm_; }

  private:
    friend class AudioSystem;
    std::string name_;
    PcmAudio pcm_;
    // The device copy: valid while `deviceEpoch_` matches the audio system's current device.
    mutable unsigned deviceBuffer_ = 0;
    mutable unsigned deviceEpoch_ = 0;
};

}  // namespace engine
