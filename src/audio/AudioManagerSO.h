#pragma once
// All of the game's sound goes through this data asset. It creates, once per run, a persistent
// "AudioManager" object with two audio sources: one loops the background music (mixer group 0), the
// other plays every sound effect as an overlapping one-shot (mixer group 1). Callers never hold clips:
// they play sounds by group and index through the static operations, from any scene.
//
// Ownership: the asset is owned by the content registry for the whole run; its clips by
// engine::AudioClipCache; its mixer (and the groups in it) by whoever built it, for the whole run. The
// statics are non-owning and stay valid (or turn null) as the audio object lives or goes.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Asset.h"
#include "engine/core/ObjectRef.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class Image;
class Slider;
class Sprite;
}  // namespace engine

namespace Juego1 {

// One recent start of a world effect (for the mix rules of AudioEfectos).
struct InicioEfecto {
    int indice = -1;
    double tiempo = 0;
};

class AudioManagerSO : public engine::Asset {
  public:
    // The asset in use turns the statics below null as it goes: a later engine (another run in the same
    // process) never reaches a freed asset or its sources.
    ~AudioManagerSO() override;

    // Mixer parameters: the two group volumes (dB) and the effects pitch.
    static constexpr const char* MUSICA = "Musica";
    static constexpr const char* SONIDOS_EFECTOS = "SonidosEfectos";
    static constexpr const char* PITCH_EFFECTOS = "PitchEfectos";
    // Preference keys of the two stored volume slider values (read and written by the options screen).
    static constexpr const char* MUSICA_PREFAPS = "MusicaVolumen";
    static constexpr const char* SONDIOS_PREFPS = "SonidosVolumen";

    // Authored.
    std::vector<const engine::AudioClip*> _clipsMusicaFondo;  // 0 menus (played at start), 1 levels
    std::vector<const engine::AudioClip*> _clipsEfectos;
    std::vector<const engine::AudioClip*> _clipsEfectosPersonajes;  // by character type
    std::vector<const engine::AudioClip*> _clipsEfectosHabilidades;
    std::vector<const engine::AudioClip*> _clipsEfectosPoderes;  // by power index
    std::vector<const engine::AudioClip*> _clipsEfectosUI;
    std::vector<engine::AudioMixerGroup*> _audioMixerGroups;  // 0 music, 1 effects
    engine::AudioMixer* _audioMixer = nullptr;

    // The asset in use, set by the boot component before any sound can play.
    static inline AudioManagerSO* audioManagerSO = nullptr;
    static inline engine::ObjectRef<engine::AudioSource> audioSourceMusicaFondo;
    static inline engine::ObjectRef<engine::AudioSource> audioSourceAudioEfectos;
    // The pitch dip of the effects group, built once, paused, kept after completion (kIdTweenAudio).
    static inline engine::Tween _tweenAudioEfectos;

    // Creates the audio object, its two sources and the pitch dip, and starts music clip 0. Once per run
    // (the boot component's first frame).
    void IniciarAudioManagerSo();
    // Fades the music out over 0.7 s, then starts clip `index` from its beginning and fades it in over
    // 0.7 s to the music volume (see VolumenMusica). An index outside the music clips does nothing.
    void CambiarMusica(int index);
    // The music's volume from now on (1 in the menus, lower under a level): the music fades to it over
    // `duracion` seconds, or, while a change of track is fading the old one out, the new track fades in
    // to it. One fade at a time: the last call wins.
    void VolumenMusica(float volumen, float duracion);

    // One-shots by group and index on the effects source. World effects play at a pitch drawn from
    // [0.95, 1), the other groups at pitch 1. An index outside its group, or no audio object, plays
    // nothing.
    static void AudioEfectos(int numero);
    static void AudiosUI(int numero);
    static void AudioEfectosPersonajes(int numero);
    static void AudioEfectosHabilidades(int numero);
    static void AudioEfectosPoderes(int numero);
    // Restarts the effects pitch dip: to 0.5 over 0.2 s and back over 0.2 s, linear, in scaled time.
    static void TweenAudioEfecto();

    // Volumes from a linear slider value (0.0001 to 1, values outside clamped to it as the sliders do):
    // 20·log10(value) dB, so the minimum is -80 dB, silent. Also the way stored volumes are applied.
    static constexpr float kVolumenMinimo = 0.0001f;
    void AudioMixerMusica(float value);
    void AudioMixerSonido(float value);

    // The icon of a volume control, as an index into the authored sprites (0 music audible, 1 effects
    // audible, 2 muted): audible when the slider is above its minimum.
    static int IndiceSpriteMusica(float valor, float minimo) { return valor > minimo ? 0 : 2; }
    static int IndiceSpriteSonido(float valor, float minimo) { return valor > minimo ? 1 : 2; }
    // Sets a volume control's icon from its slider (missing references are skipped).
    void ActualizarImageMusica(engine::Image* image, const engine::Slider* slider) const;
    void ActualizarImageSonido(engine::Image* image, const engine::Slider* slider) const;
    // Icons of the volume controls: 0 music audible, 1 effects audible, 2 muted. Owned by the sprite cache.
    std::vector<const engine::Sprite*> _spritesBotonesAudio;

    // Builds the game's mixer in `mezclador` (groups "Musica" and "Efectos" with the three parameters
    // above, all at their neutral values) and wires it as this asset's mixer and groups. `mezclador`
    // must outlive the asset's use.
    void ConfigurarMezclador(engine::AudioMixer& mezclador);
    // Fills the six clip tables from the audio table (per group the ordered clip paths, relative to
    // `carpetaAssets`; each entry a path or {"clip": path}). Returns "" or one line naming the JSON
    // path and the problem; on failure the tables are left as they were.
    std::string CargarClips(const nlohmann::json& tabla, const std::string& carpetaAssets);

    // World effects (AudioEfectos) are mixed by priority, so a tower falling (a dozen breaks and impacts
    // in one frame) neither passes full scale nor buries what matters:
    // - a death, a blast, a splash, a pop, a pickup or a collapse always plays;
    // - breaks play up to kMaximoRoturas within kVentanaRepeticion; the breaks past that become one
    //   collapse (at most one per kVentanaDucking), a single heavier sound for the whole fall;
    // - impacts and the other small sounds play one per clip and kMaximoMenores in all in the window;
    // - each start is scaled by its clip's level (kNivelEfecto: a blast is the loudest event of a
    //   level, the launch twang far below it), by 1/(1+n) for the n starts of the same clip just before
    //   it, and small sounds and breaks are ducked by kDucking while a blast or collapse rings.
    // The output limiter stays the last guard only.
    enum class Prioridad { Alta, Rotura, Menor };
    static Prioridad PrioridadEfecto(int numero);
    static float NivelEfecto(int numero);
    static constexpr int kMaximoRoturas = 3;
    static constexpr int kMaximoMenores = 2;
    static constexpr double kVentanaRepeticion = 0.1;
    static constexpr double kVentanaDucking = 0.35;
    static constexpr float kDucking = 0.5f;
    // The whole mix's headroom (-7.5 dB): the clips peak from -9 to -1 dBFS, and with the rules above a
    // level's busiest moment stays below full scale before the output limiter.
    static constexpr float kGananciaMaestra = 0.42f;

  private:
    static void UnDisparo(const std::vector<const engine::AudioClip*>& clips, int numero, float pitch,
                          float volumen = 1.f);
    // The volume scale of world effect `numero` started now, or < 0 when the mix drops it; records the
    // start. Sets `numero` to the collapse when a break past the budget becomes one.
    float Mezclar(int& numero);
    void Anotar(int numero, double ahora);
    float _volumenMusica = 1.f;
    engine::Tween _tweenCambioMusica;   // the old track's fade-out of a change
    engine::Tween _tweenVolumenMusica;  // the fade to _volumenMusica
    std::array<InicioEfecto, 32> _iniciosRecientes{};
    std::size_t _siguienteInicio = 0;
};

}  // namespace Juego1
