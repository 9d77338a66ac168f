#pragma once
// The process's audio output: the OpenAL device and context, a fixed pool of voices that AudioSources
// play on, and, on the loopback device, rendering on demand and capture of the whole mix into a WAV.
//
// Frame: Open() adds a Render-stage hook to the loop. Each frame it first syncs the voices (frees the
// finished ones, applies source volumes and pitches and the mixer groups' levels) and then, on the
// loopback device, mixes exactly the frame's unscaled duration of sound (whole samples, the remainder
// carried to the next frame). The Render stage comes after the tweens and the deferred destructions, so
// everything a frame changed is heard in that frame's audio. Audio runs in unscaled time: a time scale
// of 0 does not stop sounds.
//
// Output: 44.1 kHz stereo; mono clips play at full level on both sides. Every output runs OpenAL's
// limiter, so overlapping sounds are held under full scale instead of clipping. The limiter's look-ahead
// (about 1 ms) is measured when the loopback device opens and skipped by the capture, which is therefore
// sample-aligned with the game's clock and exactly as long as the frames rendered.
//
// The instance lives for the whole process (it is never destroyed, so components destroyed late still
// find it); the device lives from Open() to Close(). Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Result.h"

namespace engine {

class AudioClip;
class AudioSource;

enum class AudioOutput {
    None,      // not open, or OpenAL unusable: nothing plays, every call is harmless
    Device,    // the default sound device, mixing in real time by itself
    Silent,    // windowed without a sound device: the loopback device, mixed each frame and discarded,
               // so sounds still end and free their voices as they would on a device
    Loopback,  // headless: mixed on demand each frame; capturable
};

struct AudioSettings {
    bool headless = false;      // false: the default sound device (Silent if there is none)
    std::string captureFile{};  // non-empty: capture the whole mixed output into this WAV (headless only)
    float masterGain = 1.f;     // linear gain of the whole mix, before the output limiter
};

class AudioSystem {
  public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kVoiceCount = 32;

    static AudioSystem& Get();

    // Opens the output the settings ask for (closing any open one) and hooks it into the loop. A missing
    // sound device is not an error. Returns "" or one line naming the problem with the capture file; the
    // output is open either way.
    Result<> Open(const AudioSettings& settings);
    // Stops every voice, finishes the capture, releases the device and the loop hook. Returns "" or one
    // line saying why the capture file could not be completed. Sources keep working (silently).
    Result<> Close();
    AudioOutput Output() const;

    // The two halves of the frame hook, public for tests and tools that drive audio without the loop.
    void SyncVoices();
    // Mixes `seconds` more of output (loopback and silent outputs; nothing on a device).
    void Render(double seconds);
    // Sample frames mixed since Open().
    std::int64_t RenderedFrames() const;

    // Starts writing every frame mixed from now on into `path` (16-bit stereo WAV at kSampleRate).
    // Only on the loopback output. Returns "" or one line naming the file and the problem.
    Result<> StartCapture(const std::string& path);
    // Completes the capture file; "" or the first write failure.
    Result<> FinishCapture();

    // Voices in use (playing or paused).
    int BusyVoices() const;

    // Lets go of the device's copy of a clip read from a file while no voice plays it (a music track
    // another one replaced); the file is read again when the clip is next played.
    void Unload(const AudioClip& clip);

    // The voice interface of AudioSource; engine/AudioSource.h states the semantics.
    void PlayVoice(const AudioSource& owner, const AudioClip& clip, bool oneShot, float volumeScale);
    void StopVoices(const AudioSource& owner);
    void PauseVoices(const AudioSource& owner, bool paused);
    bool IsPlaying(const AudioSource& owner) const;
    double PlaybackTime(const AudioSource& owner) const;

  private:
    AudioSystem();
    ~AudioSystem();
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
