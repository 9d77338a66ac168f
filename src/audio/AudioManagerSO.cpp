/*
 * Plays the game's music on one source and its effects on another, both found through static
 * references that turn null with their object. The mixer and clip tables are filled first, then
 * IniciarAudioManagerSo builds the sources from them, and only after that do the play calls have
 * an effect. A world effect passes through Mezclar, which uses a short history of recent starts to
 * drop it, swap it for a collapse or scale its volume; the other groups go straight to UnDisparo.
 * A change of music runs as a chain of two tweens, fade out then fade in, and the target volume is
 * read between them.
 */
#include "audio/AudioManagerSO.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "audio/Sonidos.h"
#include "core/IdsTweens.h"
#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTweens.h"
#include "engine/audio/Decibels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace Juego1 {
namespace {

constexpr float kDuracionFundido = 0.7f;
constexpr int kPrioridadMusica = 100;
constexpr float kPitchDip = 0.5f;
constexpr float kDuracionDip = 0.2f;  // each way

// Null stands for "no such clip". The negative check must come before the cast to size_t, which
// would turn -1 into a huge index.
const engine::AudioClip* Clip(const std::vector<const engine::AudioClip*>& clips, int numero) {
    if (numero < 0 || numero >= static_cast<int>(clips.size())) return nullptr;
    return clips[static_cast<std::size_t>(numero)];
}

engine::AudioMixerGroup* Grupo(const std::vector<engine::AudioMixerGroup*>& grupos, std::size_t i) {
    return i < grupos.size() ? grupos[i] : nullptr;
}

// Clip paths come from content: they must stay inside the assets folder.
bool RutaSegura(const std::filesystem::path& ruta) {
    // has_root_name also catches a Windows path such as "C:x.wav", which names a drive yet does
    // not count as absolute.
    if (ruta.empty() || ruta.is_absolute() || ruta.has_root_name()) return false;
    // Whole path components are compared, so "a/../b.wav" is refused while "a..b.wav" passes.
    for (const auto& parte : ruta)
        if (parte == "..") return false;
    return true;
}

}  // namespace

// The statics outlive any one asset, so only the asset in use may clear them; destroying another
// one leaves the running audio alone.
AudioManagerSO::~AudioManagerSO() {
    if (audioManagerSO != this) return;
    audioManagerSO = nullptr;
    audioSourceMusicaFondo = {};
    audioSourceAudioEfectos = {};
    _tweenAudioEfectos = {};
}

// Clips, groups and mixer are read here once, so the tables must be filled before this call: a
// missing entry gives the source a null clip or output, and without a mixer no dip is built.
void AudioManagerSO::IniciarAudioManagerSo() {
    // Fresh entries carry index -1, which Mezclar skips, so no start from an earlier run counts in
    // this one.
    _iniciosRecientes = {};
    engine::GameObject& objeto = engine::World::Get().CreateObject("AudioManager");
    engine::AudioSource& musica = objeto.AddComponent<engine::AudioSource>(engine::AudioSourceDef{
        .clip = Clip(_clipsMusicaFondo, 0),
        .loop = true,
        .priority = kPrioridadMusica,
        .output = Grupo(_audioMixerGroups, 0),
        .playOnAwake = false,
    });
    engine::AudioSource& efectos = objeto.AddComponent<engine::AudioSource>(engine::AudioSourceDef{
        .output = Grupo(_audioMixerGroups, 1),
        .playOnAwake = false,
    });
    audioSourceMusicaFondo = engine::ObjectRef<engine::AudioSource>::Of(musica);
    audioSourceAudioEfectos = engine::ObjectRef<engine::AudioSource>::Of(efectos);
    musica.Play();
    // Two yoyo loops make one dip: 0.2 s down, 0.2 s back. Auto-kill is off because
    // TweenAudioEfecto restarts this same tween each time, and it is paused so that nothing dips
    // at boot.
    if (_audioMixer)
        _tweenAudioEfectos =
            engine::TweenMixerFloat(objeto, *_audioMixer, PITCH_EFFECTOS, kPitchDip, kDuracionDip)
                .SetEase(engine::Ease::Linear)
                .SetLoops(2, engine::LoopType::Yoyo)
                .SetId(kIdTweenAudio)
                .SetAutoKill(false)
                .Pause();
    objeto.MarkPersistent();
}

// An invalid index returns before any tween is killed, so a change already under way goes on
// undisturbed.
void AudioManagerSO::CambiarMusica(int index) {
    const engine::AudioClip* clip = Clip(_clipsMusicaFondo, index);
    engine::AudioSource* musica = audioSourceMusicaFondo.Get();
    if (!clip || !musica) return;
    // The fade is bound to the music object, so its completion never runs once that object is gone.
    _tweenVolumenMusica.Kill();
    // Killing the earlier change also discards its completion: with two calls inside 0.7 s, the
    // first clip never starts and the last one asked for wins.
    _tweenCambioMusica.Kill();
    _tweenCambioMusica = engine::TweenVolume(*musica, 0.f, kDuracionFundido).OnComplete([this, musica, clip] {
        const engine::AudioClip* anterior = musica->Clip();
        // The source stops before its clip is unloaded, since it is still playing it. When the
        // same clip is asked for again, it is not unloaded, because it is about to restart.
        musica->Stop();
        // Only one track plays at a time: the one replaced leaves the sound device until it is back.
        if (anterior && anterior != clip) engine::AudioSystem::Get().Unload(*anterior);
        musica->SetClip(clip);
        musica->Play();
        // The volume is read now, not when the change was asked for, so a VolumenMusica call made
        // during the fade-out is honoured here.
        _tweenVolumenMusica = engine::TweenVolume(*musica, _volumenMusica, kDuracionFundido);
    });
}

void AudioManagerSO::VolumenMusica(float volumen, float duracion) {
    // Stored before the early returns below, because the completion in CambiarMusica takes its
    // target from this field.
    _volumenMusica = volumen;
    // While a change of track fades the old one out, the new one fades in to this volume.
    if (_tweenCambioMusica.IsActive()) return;
    engine::AudioSource* musica = audioSourceMusicaFondo.Get();
    if (!musica) return;
    _tweenVolumenMusica.Kill();
    _tweenVolumenMusica = engine::TweenVolume(*musica, volumen, duracion);
}

// Decides whether an effect may be dropped, not how loud it is: a pickup is Alta and always plays,
// yet NivelEfecto gives it the default 0.55. An index not listed counts as Menor.
AudioManagerSO::Prioridad AudioManagerSO::PrioridadEfecto(int numero) {
    switch (numero) {
        case SonidoEfecto::kExplosion:
        case SonidoEfecto::kAgua:
        case SonidoEfecto::kEnemigo:
        case SonidoEfecto::kColeccionable:
        case SonidoEfecto::kGlobo:
        case SonidoEfecto::kDerrumbe:
            return Prioridad::Alta;
        case SonidoEfecto::kRoturaCristal:
        case SonidoEfecto::kRoturaMadera:
        case SonidoEfecto::kRoturaRoca:
            return Prioridad::Rotura;
        default:
            return Prioridad::Menor;
    }
}

float AudioManagerSO::NivelEfecto(int numero) {
    switch (numero) {
        case SonidoEfecto::kExplosion:
        case SonidoEfecto::kDerrumbe:
            return 1.f;
        case SonidoEfecto::kEnemigo:
        case SonidoEfecto::kGlobo:
        case SonidoEfecto::kAgua:
            return 0.8f;
        case SonidoEfecto::kRoturaCristal:
        case SonidoEfecto::kRoturaMadera:
        case SonidoEfecto::kRoturaRoca:
            return 0.7f;
        case SonidoEfecto::kLanzamiento:
            return 0.4f;
        default:
            return 0.55f;
    }
}

// A ring of the latest starts: once full, the oldest entry is overwritten. Its size bounds what
// Mezclar can count, so it must hold the starts that can fall within the longest window,
// kVentanaDucking.
void AudioManagerSO::Anotar(int numero, double ahora) {
    _iniciosRecientes[_siguienteInicio] = {numero, ahora};
    _siguienteInicio = (_siguienteInicio + 1) % _iniciosRecientes.size();
}

// First decides whether the start is dropped or swapped, then computes its volume, and records it
// last so that it does not count itself. Dropped starts are not recorded, so a steady stream of
// small sounds still gets through as the earlier ones leave the window.
float AudioManagerSO::Mezclar(int& numero) {
    const double ahora = engine::Time::UnscaledTime();
    const auto contar = [this, ahora](auto&& cumple, double ventana) {
        int n = 0;
        for (const InicioEfecto& i : _iniciosRecientes)
            if (i.indice >= 0 && std::abs(ahora - i.tiempo) < ventana && cumple(i.indice)) ++n;
        return n;
    };
    // Holds numero by reference: once a break has been turned into a collapse below, this same
    // test counts collapses instead.
    const auto mismo = [&numero](int i) { return i == numero; };
    const auto de = [](Prioridad p) { return [p](int i) { return PrioridadEfecto(i) == p; }; };
    const Prioridad prioridad = PrioridadEfecto(numero);
    // Example: small sounds A at 0 s and B at 0.05 s play; C at 0.08 s is dropped because two are
    // in the window; C at 0.11 s plays, since A has left it.
    if (prioridad == Prioridad::Menor && (contar(mismo, kVentanaRepeticion) > 0 ||
                                          contar(de(Prioridad::Menor), kVentanaRepeticion) >= kMaximoMenores))
        return -1.f;
    // Example: of five breaks in one frame, three play, the fourth becomes a collapse, and the
    // fifth finds that collapse within 0.35 s and is dropped.
    if (prioridad == Prioridad::Rotura &&
        contar(de(Prioridad::Rotura), kVentanaRepeticion) >= kMaximoRoturas) {
        // The fall goes on past the budget: one collapse carries the rest of it.
        numero = SonidoEfecto::kDerrumbe;
        if (contar(mismo, kVentanaDucking) > 0) return -1.f;
    }
    const auto grave = [](int i) { return i == SonidoEfecto::kExplosion || i == SonidoEfecto::kDerrumbe; };
    // Example: the third glass break in the window plays at 0.7 / (1 + 2), about 0.23, and at half
    // that while a blast rings. For small sounds the divisor is 1, as a repeat was dropped above.
    float volumen = NivelEfecto(numero) / static_cast<float>(1 + contar(mismo, kVentanaRepeticion));
    // The priority is looked up again because numero may have become the collapse, which is Alta
    // and so is not ducked.
    if (PrioridadEfecto(numero) != Prioridad::Alta && contar(grave, kVentanaDucking) > 0) volumen *= kDucking;
    Anotar(numero, ahora);
    return volumen;
}

void AudioManagerSO::UnDisparo(const std::vector<const engine::AudioClip*>& clips, int numero, float pitch,
                               float volumen) {
    // The reference gives null once the audio object is gone, so a late call plays nothing.
    engine::AudioSource* efectos = audioSourceAudioEfectos.Get();
    const engine::AudioClip* clip = Clip(clips, numero);
    if (!efectos || !clip) return;
    efectos->SetPitch(pitch);
    efectos->PlayOneShot(clip, volumen);
}

void AudioManagerSO::AudioEfectos(int numero) {
    if (!audioManagerSO) return;
    // The pitch is drawn even for a start the mix drops, so the shared random sequence (debris and
    // particles draw from it too) is the same whatever the mix does.
    const float pitch = engine::Random::Range(0.95f, 1.f);
    // An index without a clip leaves before Mezclar, so a silent start takes no place in the
    // budgets.
    if (!Clip(audioManagerSO->_clipsEfectos, numero)) return;
    const float volumen = audioManagerSO->Mezclar(numero);
    if (volumen < 0.f) return;
    // numero may have been changed by Mezclar, so UnDisparo looks its clip up anew.
    UnDisparo(audioManagerSO->_clipsEfectos, numero, pitch, volumen);
}

// This and the three groups below skip the mix rules. They pass pitch 1 explicitly, because the
// source is shared and keeps the pitch of the last world effect.
void AudioManagerSO::AudiosUI(int numero) {
    if (audioManagerSO) UnDisparo(audioManagerSO->_clipsEfectosUI, numero, 1.f);
}

void AudioManagerSO::AudioEfectosPersonajes(int numero) {
    if (audioManagerSO) UnDisparo(audioManagerSO->_clipsEfectosPersonajes, numero, 1.f);
}

void AudioManagerSO::AudioEfectosHabilidades(int numero) {
    if (audioManagerSO) UnDisparo(audioManagerSO->_clipsEfectosHabilidades, numero, 1.f);
}

void AudioManagerSO::AudioEfectosPoderes(int numero) {
    if (audioManagerSO) UnDisparo(audioManagerSO->_clipsEfectosPoderes, numero, 1.f);
}

void AudioManagerSO::TweenAudioEfecto() {
    _tweenAudioEfectos.Restart();
}

// The sliders' own range: a stored value from anywhere else (an edited preferences file) cannot push a
// group above 0 dB.
static float VolumenDeslizador(float value) {
    // The lower bound also keeps zero and negative values away from the logarithm.
    return std::clamp(value, AudioManagerSO::kVolumenMinimo, 1.f);
}

void AudioManagerSO::AudioMixerMusica(float value) {
    if (_audioMixer) (void)_audioMixer->SetFloat(MUSICA, engine::LinearToDecibels(VolumenDeslizador(value)));
}

void AudioManagerSO::AudioMixerSonido(float value) {
    if (_audioMixer)
        (void)_audioMixer->SetFloat(SONIDOS_EFECTOS, engine::LinearToDecibels(VolumenDeslizador(value)));
}

// Must run before IniciarAudioManagerSo, which connects the sources to these groups by position:
// music is 0 and effects 1, so the order of the list matters.
void AudioManagerSO::ConfigurarMezclador(engine::AudioMixer& mezclador) {
    engine::AudioMixerGroup& musica = mezclador.AddGroup("Musica");
    engine::AudioMixerGroup& efectos = mezclador.AddGroup("Efectos");
    mezclador.ExposeParameter(MUSICA, musica, engine::MixerControl::Volume);
    mezclador.ExposeParameter(SONIDOS_EFECTOS, efectos, engine::MixerControl::Volume);
    mezclador.ExposeParameter(PITCH_EFFECTOS, efectos, engine::MixerControl::Pitch);
    _audioMixer = &mezclador;
    _audioMixerGroups = {&musica, &efectos};
}

// Everything is read into local tables first and moved into the members only after the last entry
// has passed, so an error halfway leaves no mix of old and new clips.
std::string AudioManagerSO::CargarClips(const nlohmann::json& tabla, const std::string& carpetaAssets) {
    using Tabla = std::vector<const engine::AudioClip*>;
    struct Grupo {
        const char* clave;
        Tabla AudioManagerSO::*tabla;
        std::size_t minimo;  // the highest index the game plays, plus one
    };
    static constexpr Grupo kGrupos[] = {
        {"_clipsMusicaFondo", &AudioManagerSO::_clipsMusicaFondo, 2},
        {"_clipsEfectos", &AudioManagerSO::_clipsEfectos, 17},
        {"_clipsEfectosPersonajes", &AudioManagerSO::_clipsEfectosPersonajes, 7},
        {"_clipsEfectosHabilidades", &AudioManagerSO::_clipsEfectosHabilidades, 4},
        {"_clipsEfectosPoderes", &AudioManagerSO::_clipsEfectosPoderes, 3},
        {"_clipsEfectosUI", &AudioManagerSO::_clipsEfectosUI, 9},
    };
    if (!tabla.is_object()) return "(root): expected an object of clip lists";
    Tabla leidas[std::size(kGrupos)];
    for (std::size_t g = 0; g < std::size(kGrupos); ++g) {
        const std::string clave = kGrupos[g].clave;
        const auto it = tabla.find(clave);
        if (it == tabla.end() || !it->is_array()) return clave + ": expected a list of clips";
        // A longer list is accepted; only one too short for the indices the game plays is refused.
        if (it->size() < kGrupos[g].minimo)
            return clave + ": " + std::to_string(it->size()) + " clips, the game plays " +
                   std::to_string(kGrupos[g].minimo);
        for (std::size_t i = 0; i < it->size(); ++i) {
            const nlohmann::json& entrada = (*it)[i];
            std::string lugar = clave + "[" + std::to_string(i) + "]";
            const nlohmann::json* ruta = &entrada;
            // Both entry forms end in one pointer to the path. An object without "clip" leaves it
            // null and is reported with its place, as in "_clipsEfectos[3].clip: expected a clip
            // path".
            if (entrada.is_object()) {
                lugar += ".clip";
                const auto c = entrada.find("clip");
                ruta = c != entrada.end() ? &*c : nullptr;
            }
            if (!ruta || !ruta->is_string()) return lugar + ": expected a clip path";
            const std::filesystem::path relativa = ruta->get<std::string>();
            if (!RutaSegura(relativa))
                return lugar + ": '" + relativa.string() + "' is not a path inside the assets";
            const auto clip = engine::AudioClipCache::Get().Load(
                (std::filesystem::path(carpetaAssets) / relativa).string());
            if (!clip) return lugar + ": " + clip.error;
            // Only the pointer is kept; the clip itself stays with the cache.
            leidas[g].push_back(*clip);
        }
    }
    for (std::size_t g = 0; g < std::size(kGrupos); ++g) this->*kGrupos[g].tabla = std::move(leidas[g]);
    return {};
}

namespace {

// A null image or an index outside the list leaves the icon as it is, so an empty sprite list is
// harmless.
void PonerIcono(const std::vector<const engine::Sprite*>& iconos, engine::Image* image, int indice) {
    if (image && indice >= 0 && indice < static_cast<int>(iconos.size()))
        image->SetSprite(iconos[static_cast<size_t>(indice)]);
}

}  // namespace

// Without a slider the icon is left unchanged. At the slider's minimum the muted sprite, 2, is
// chosen; anything above it gives 0.
void AudioManagerSO::ActualizarImageMusica(engine::Image* image, const engine::Slider* slider) const {
    if (slider)
        PonerIcono(_spritesBotonesAudio, image, IndiceSpriteMusica(slider->Value(), slider->MinValue()));
}

void AudioManagerSO::ActualizarImageSonido(engine::Image* image, const engine::Slider* slider) const {
    if (slider)
        PonerIcono(_spritesBotonesAudio, image, IndiceSpriteSonido(slider->Value(), slider->MinValue()));
}

}  // namespace Juego1
