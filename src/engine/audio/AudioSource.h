#pragma once
// A component that plays clips through the audio system's voices: one main clip (Play/Stop, optionally
// looping) and any number of overlapping one-shots (PlayOneShot), each on its own voice.
//
// - Volume follows the source live for everything it plays (a fade of the source fades its one-shots
//   too). Pitch follows live for the main clip; a one-shot keeps the pitch the source had when it was
//   fired, so effects fired at different pitches keep theirs. The output group's volume and pitch are
//   applied on top, every frame.
// - Priority 0 is the most important, 256 the least (default 128). When every voice is busy a new sound
//   takes the voice of the least important sound that is no more important than itself (the oldest of
//   those); if every busy voice is more important, the new sound is not played.
// - Disabling the component or deactivating its object stops everything it plays; enabling it plays
//   the clip when playOnAwake is set. A source that is not active and enabled plays nothing.
// - The clip and the output group are not owned: they must outlive the source (clips live in the
//   AudioClipCache, groups in their AudioMixer).

#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioMixerGroup;

// Creation settings; the source keeps no reference to the struct.
struct AudioSourceDef {
    const AudioClip* clip = nullptr;
    bool loop = false;
    float volume = 1.f;
    float pitch = 1.f;
    int priority = 128;
    const AudioMixerGroup* output = nullptr;  // nullptr: straight to the output, gain and pitch 1
    bool playOnAwake = true;
};

class AudioSource : public Component {
  public:
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 3.f;

    AudioSource() = default;
    explicit AudioSource(const AudioSourceDef& def);
    ~AudioSource() override;

    const AudioClip* Clip() const { return clip_; }
    // Takes effect at the next Play.
    void SetClip(const AudioClip* clip) { clip_ = clip; }
    bool Looping() const { return loop_; }
    void SetLooping(bool loop) { loop_ = loop; }
    // Linear, clamped to [0, 1].
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    // Playback-rate factor, clamped to [kMinPitch, kMaxPitch].
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    int Priority() const { return priority_; }
    void SetPriority(int priority);
    const AudioMixerGroup* Output() const { return output_; }
    void SetOutput(const AudioMixerGroup* group) { output_ = group; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Plays the clip from its start (restarting it if it already plays); one-shots go on.
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    // Holds, and resumes, everything this source plays.
    void Pause();
    void UnPause();
    // True while the clip or any one-shot of this source is audible (not paused, not finished).
    bool IsPlaying() const;
    // Position in seconds within the main clip (0 when it does not play).
    double PlaybackTime() const;
    // Plays `clip` once at volume × volumeScale, overlapping whatever this source already plays.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.f);

    void OnEnable() override;
    void OnDisable() override;

  private:
    const AudioClip* clip_ = nullptr;
    bool loop_ = false;
    float volume_ = 1.f;
    float pitch_ = 1.f;
    int priority_ = 128;
    const AudioMixerGroup* output_ = nullptr;
    bool playOnAwake_ = true;
};

}  // namespace engine
