#pragma once
// Stand-in for the two tweens of the audio manager until they are built with the tween facility: the
// music source's volume fade and the pitch dip of the effects group (tween id 3). Same timings and
// curves as those tweens (the fade with the default ease, out-quad; the dip linear, down and back up),
// in scaled time like a default tween, advanced once per frame after the other components' updates.
// Lives on the persistent "AudioManager" object with the two sources it drives; nothing here is killed
// by the tween kill-all calls, which matches the dip's id 3 being spared by every registry.

#include <functional>

#include "engine/Component.h"

namespace engine {
class AudioMixer;
class AudioSource;
}  // namespace engine

namespace Juego1 {

class AnimacionesAudio : public engine::Component {
public:
    // `mixer` (may be null) must outlive this component; `musica` is the music source on the same object.
    AnimacionesAudio(engine::AudioMixer* mixer, engine::AudioSource& musica)
        : _mixer(mixer), _musica(musica) {}

    int ExecutionOrder() const override { return 1000; }
    void Update() override;

    // Fades the music volume from its current value to `destino` over `duracion` seconds, then calls
    // `alCompletar`. A new fade replaces one in progress (its completion never runs).
    void FundirMusica(float destino, float duracion, std::function<void()> alCompletar);
    // Restarts the dip of `parametro` from its start value (read the first time the dip plays).
    void ReiniciarPitch(const char* parametro);

    bool FundiendoMusica() const { return _fundido.activo; }
    bool PitchActivo() const { return _pitch.activo; }

private:
    struct Fundido {
        bool activo = false;
        float desde = 0.f, hasta = 0.f, duracion = 0.f, tiempo = 0.f;
        std::function<void()> alCompletar;
    };
    struct Pitch {
        bool activo = false;
        bool capturado = false;
        const char* parametro = nullptr;
        float inicio = 1.f, tiempo = 0.f;
    };
    void AvanzarFundido(float dt);
    void AvanzarPitch(float dt);

    engine::AudioMixer* _mixer;
    engine::AudioSource& _musica;
    Fundido _fundido;
    Pitch _pitch;
};

}  // namespace Juego1
