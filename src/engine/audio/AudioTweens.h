#pragma once
// Tweens of audio values, one line each on top of Tweens::To (engine/Tweens.h): a source's volume and a
// mixer's exposed float parameter. Defaults and controls are those of every tween (engine/Playable.h).

#include "engine/tween/Tween.h"

namespace engine {

class AudioMixer;
class AudioSource;
class GameObject;

// Fades `source`'s volume to `volume` over `duration` seconds. Bound to the source's object: the tween
// dies with it.
Tween TweenVolume(AudioSource& source, float volume, float duration);

// Animates the mixer parameter named `parameter` to `value` (dB for volumes, a factor for pitches).
// `parameter` must have static storage (a literal or a constant); the tween is bound to `target`, and
// `mixer` must outlive the tween.
Tween TweenMixerFloat(GameObject& target, AudioMixer& mixer, const char* parameter, float value,
                      float duration);

}  // namespace engine
