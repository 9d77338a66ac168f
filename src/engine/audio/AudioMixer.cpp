/*
 * Sets the levels of mixer groups and reaches them by parameter name. SetFloat and GetFloat find
 * the binding, then go through the group's own methods, so the same clamping applies as in a
 * direct call. Groups sit in a deque because bindings hold their addresses, which appending leaves
 * valid.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

namespace engine {

void AudioMixerGroup::SetVolumeDecibels(float decibels) {
    // NaN is the one value unequal to itself; clamp would let it through, so it becomes silence.
    decibels_ =
        (decibels == decibels) ? std::clamp(decibels, kSilenceDecibels, kMaxDecibels) : kSilenceDecibels;
    gain_ = DecibelsToLinear(decibels_);
}

void AudioMixerGroup::SetPitch(float pitch) {
    pitch_ = (pitch == pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.f;
}

AudioMixerGroup& AudioMixer::AddGroup(std::string name) {
    // Names are not checked for duplicates, and FindGroup returns the first match.
    return groups_.emplace_back(std::move(name));
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) {
    for (auto& g : groups_)
        if (g.Name() == name) return &g;
    return nullptr;
}

void AudioMixer::ExposeParameter(std::string name, AudioMixerGroup& group, MixerControl control) {
    for (auto& p : parameters_)
        if (p.name == name) {
            // Rebinding in place keeps names unique, so Find has one answer.
            p.group = &group;
            p.control = control;
            return;
        }
    parameters_.push_back({std::move(name), &group, control});
}

const AudioMixer::Parameter* AudioMixer::Find(std::string_view name) const {
    for (const auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

Result<> AudioMixer::SetFloat(std::string_view name, float value) {
    const Parameter* p = Find(name);
    if (!p) return {"no mixer parameter " + std::string(name)};
    if (p->control == MixerControl::Volume)
        p->group->SetVolumeDecibels(value);
    else
        p->group->SetPitch(value);
    return {};
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    const Parameter* p = Find(name);
    if (!p) return std::nullopt;
    return p->control == MixerControl::Volume ? p->group->VolumeDecibels() : p->group->Pitch();
}

}  // namespace engine
