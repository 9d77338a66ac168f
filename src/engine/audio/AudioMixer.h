#pragma once
// A mixer of output groups. Each group has a volume in decibels and a pitch that scale every voice routed
// to it, applied every frame, so either may change (or be animated) while sounds play. A group's
// controls can be exposed as float parameters by name, the way the game and the options screen reach
// them. Volumes and pitches are read through plain getters and setters, which is all a tween needs.
//
// Ownership: the mixer owns its groups, at stable addresses, for its whole life. An AudioSource routed to
// a group holds a plain pointer to it, so the mixer must outlive every source routed through it.

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Decibels.h"
#include "engine/core/Result.h"

namespace engine {

class AudioMixerGroup {
  public:
    explicit AudioMixerGroup(std::string name) : name_(std::move(name)) {}
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    const std::string& Name() const { return name_; }
    // Clamped to [kSilenceDecibels, kMaxDecibels]; -80 dB mutes the group.
    float VolumeDecibels() const { return decibels_; }
    void SetVolumeDecibels(float decibels);
    float Gain() const { return gain_; }
    // Playback-rate factor applied on top of each source's own pitch; clamped to [kMinPitch, kMaxPitch].
    static constexpr float kMinPitch = 0.01f;
    static constexpr float kMaxPitch = 10.f;
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);

  private:
    std::string name_;
    float decibels_ = 0.f;
    float gain_ = 1.f;
    float pitch_ = 1.f;
};

enum class MixerControl { Volume, Pitch };

class AudioMixer {
  public:
    AudioMixer() = default;
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    AudioMixerGroup& AddGroup(std::string name);
    AudioMixerGroup* FindGroup(std::string_view name);

    // Makes `control` of `group` (a group of this mixer) settable as the parameter `name`. Exposing a
    // name again rebinds it.
    void ExposeParameter(std::string name, AudioMixerGroup& group, MixerControl control);
    // Volume parameters are in decibels, pitch parameters a factor. An unknown name changes nothing and
    // fails.
    Result<> SetFloat(std::string_view name, float value);
    std::optional<float> GetFloat(std::string_view name) const;

  private:
    struct Parameter {
        std::string name;
        AudioMixerGroup* group;
        MixerControl control;
    };
    const Parameter* Find(std::string_view name) const;

    std::deque<AudioMixerGroup> groups_;
    std::vector<Parameter> parameters_;
};

}  // namespace engine
