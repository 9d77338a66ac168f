#include "engine/audio/AudioTweens.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween TweenVolume(AudioSource& source, float volume, float duration) {
    AudioSource* s = &source;
    return Tweens::To(
        source.gameObject(), [s] { return s->Volume(); }, [s](float v) { s->SetVolume(v); }, volume,
        duration);
}

Tween TweenMixerFloat(GameObject& target, AudioMixer& mixer, const char* parameter, float value,
                      float duration) {
    AudioMixer* m = &mixer;
    return Tweens::To(
        target, [m, parameter] { return m->GetFloat(parameter).value_or(0.f); },
        // The parameter was there when the tween began; one removed since is simply not set.
        [m, parameter](float v) { (void)m->SetFloat(parameter, v); }, value, duration);
}

}  // namespace engine
