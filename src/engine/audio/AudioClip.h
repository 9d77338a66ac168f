#pragma once
// A sound decoded into memory: 16-bit PCM, mono or stereo, at its own sample rate. Clips are immutable;
// the audio system uploads one to the sound device the first time it is played and keeps that copy until
// the device closes, so a clip may be destroyed while a voice still plays it. A clip read from a file
// then lets its own samples go (the device's copy is the one kept) and reads the file again should a
// later device need them.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/WavDecoder.h"

#include "engine/core/Result.h"

namespace engine {

class AudioClip {
  public:
    // `file`: where the samples can be read again (empty: they stay in memory).
    AudioClip(std::string name, PcmAudio pcm, std::string file = {})
        : name_(std::move(name)), file_(std::move(file)), frames_(pcm.Frames()), pcm_(std::move(pcm)) {}
    // A clip whose samples are still in `file`.
    AudioClip(std::string name, WavInfo info, std::string file)
        : name_(std::move(name)),
          file_(std::move(file)),
          frames_(info.frames),
          pcm_(std::move(info.format)) {}
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Files larger than this are refused before anything is read.
    static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
    // Reads and decodes a WAV file. On failure: one line "path: problem".
    static Result<std::unique_ptr<AudioClip>> LoadFile(const std::string& path);
    // Reads and checks a WAV file as LoadFile does, keeping only its rate, channels and length: the
    // samples are decoded from the file when the clip is first uploaded (a run without sound never
    // decodes them).
    static Result<std::unique_ptr<AudioClip>> OpenFile(const std::string& path);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return pcm_.sampleRate; }
    int Channels() const { return pcm_.channels; }
    std::int64_t Frames() const { return frames_; }
    double Length() const {
        return pcm_.sampleRate > 0 ? static_cast<double>(Frames()) / pcm_.sampleRate : 0.0;
    }
    // The samples; without them (empty) before a clip opened from a file is first uploaded and once a
    // clip read from a file has been uploaded.
    const PcmAudio& Pcm() const { return pcm_; }

  private:
    friend class AudioSystem;
    std::string name_;
    std::string file_;
    std::int64_t frames_;
    mutable PcmAudio pcm_;  // let go after an upload, read again for another device
    // The device copy: valid while `deviceEpoch_` matches the audio system's current device.
    mutable unsigned deviceBuffer_ = 0;
    mutable unsigned deviceEpoch_ = 0;
};

}  // namespace engine
