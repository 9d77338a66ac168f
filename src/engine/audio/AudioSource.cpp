/*
 * Holds the settings of a sound source and hands the playing to the shared AudioSystem, which
 * finds a source's voices by the reference passed in. Starting a sound needs a clip and an active,
 * enabled component; stopping and pausing do not.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"

namespace engine {

AudioSource::AudioSource(const AudioSourceDef& def)
    : clip_(def.clip), loop_(def.loop), output_(def.output), playOnAwake_(def.playOnAwake) {
    // Going through the setters gives the definition's values the same limits as later changes.
    SetVolume(def.volume);
    SetPitch(def.pitch);
    SetPriority(def.priority);
}

AudioSource::~AudioSource() {
    // Voices are tied to this object, so they must stop before it is gone.
    AudioSystem::Get().StopVoices(*this);
}

void AudioSource::SetVolume(float volume) {
    volume_ = (volume == volume) ? std::clamp(volume, 0.f, 1.f) : 0.f;
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = (pitch == pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.f;
}

void AudioSource::SetPriority(int priority) {
    priority_ = std::clamp(priority, 0, 256);
}

void AudioSource::Play() {
    if (!clip_ || !IsActiveAndEnabled()) return;
    AudioSystem::Get().PlayVoice(*this, *clip_, false, 1.f);
}

void AudioSource::Stop() {
    AudioSystem::Get().StopVoices(*this);
}

void AudioSource::Pause() {
    AudioSystem::Get().PauseVoices(*this, true);
}

void AudioSource::UnPause() {
    AudioSystem::Get().PauseVoices(*this, false);
}

bool AudioSource::IsPlaying() const {
    return AudioSystem::Get().IsPlaying(*this);
}

double AudioSource::PlaybackTime() const {
    return AudioSystem::Get().PlaybackTime(*this);
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) return;
    // The scale has no upper limit: 2 stays 2, while -1 and NaN become 0.
    AudioSystem::Get().PlayVoice(*this, *clip, true,
                                 volumeScale == volumeScale ? std::max(volumeScale, 0.f) : 0.f);
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    AudioSystem::Get().StopVoices(*this);
}

}  // namespace engine
