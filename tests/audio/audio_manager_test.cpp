/*
 * Checks AudioManagerSO by listening to it: the fixture writes a tone of known frequency for each
 * clip, loads them through a JSON table, and the tests trigger sounds, run frames of 1/60 s and
 * measure those frequencies in the captured mix. Mixer parameters, source state and the number of
 * busy voices are read directly where the mix would say less. The static play functions work
 * through the current manager and the sources that IniciarAudioManagerSo creates, so tests that
 * expect sound call it first. A last test, without the fixture, loads the game's own clip table.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "audio/AudioManagerSO.h"
#include "core/IdsTweens.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "support/AudioProbe.h"

namespace {

using Juego1::AudioManagerSO;
using testing_support::At;
using testing_support::ToneLevel;

// Every clip is a tone of its own frequency (a multiple of 50 Hz), so the mix tells which one played.
struct Grupo {
    // The group's key in the clip table, which load errors also use to name the faulty entry.
    const char* clave;
    const char* carpeta;
    // Number of tones written for the group. Frecuencia adds up the counts of the earlier groups,
    // so changing one shifts the frequencies of every later group.
    int clips;
};
// The position here is the group number given to Frecuencia, and group 0 must stay the music
// because SetUp gives it longer clips. The 42 clips take the tones from 300 to 2350 Hz.
constexpr Grupo kGrupos[] = {
    {"_clipsMusicaFondo", "music", 2},
    {"_clipsEfectos", "sounds/efectos", 17},
    {"_clipsEfectosPersonajes", "sounds/personajes", 7},
    {"_clipsEfectosHabilidades", "sounds/habilidades", 4},
    {"_clipsEfectosPoderes", "sounds/poderes", 3},
    {"_clipsEfectosUI", "sounds/ui", 9},
};

// Low enough that five clips at once stay under the output limiter's threshold.
constexpr double kAmplitud = 0.15;

// Counts the clips of all earlier groups first, so no two clips share a tone. Frecuencia(1, 2)
// skips the 2 music clips and gives 300 + 50 * 4 = 500 Hz; Frecuencia(5, 5) skips 33 and gives
// 2200 Hz.
double Frecuencia(int grupo, int indice) {
    int k = 0;
    for (int g = 0; g < grupo; ++g) k += kGrupos[g].clips;
    return 300.0 + 50.0 * (k + indice);
}

// Gives each test a freshly written set of clips and makes audio_ the current manager. It leaves
// IniciarAudioManagerSo to the tests, since some need the state before the audio object exists.
class AudioManagerTest : public testing_support::AudioFixture {
  protected:
    void SetUp() override {
        AudioFixture::SetUp();
        // The pitch dip is a tween, so the tween system has to be in place before a test starts
        // the manager.
        engine::Tweens::Install();
        assets_ = dir_ / "assets";
        for (int g = 0; g < 6; ++g) {
            std::filesystem::create_directories(assets_ / kGrupos[g].carpeta);
            for (int i = 0; i < kGrupos[g].clips; ++i) {
                const std::string ruta = std::string(kGrupos[g].carpeta) + "/" + std::to_string(i) + ".wav";
                // One second holds whole cycles of any multiple of 50 Hz, so the looping music has
                // no jump at its seam. At 0.3 s an effect outlasts the windows in which it is
                // measured.
                const double segundos = g == 0 ? 1.0 : 0.3;
                testing_support::WriteWav(assets_ / ruta,
                                          testing_support::Tone(Frecuencia(g, i), segundos, kAmplitud));
                // The table's own form for most entries, a bare path for some.
                if (i % 3)
                    tabla_[kGrupos[g].clave].push_back(
                        {{"nombre", "clip " + std::to_string(i)}, {"clip", ruta}});
                else
                    tabla_[kGrupos[g].clave].push_back(ruta);
            }
        }
        audio_.ConfigurarMezclador(mezclador_);
        // A failed assertion in SetUp keeps the test body from running, while TearDown still runs.
        ASSERT_EQ(audio_.CargarClips(tabla_, assets_.string()), "");
        AudioManagerSO::audioManagerSO = &audio_;
    }
    void TearDown() override {
        // The static pointer would otherwise outlive audio_, which is destroyed with the fixture.
        AudioManagerSO::audioManagerSO = nullptr;
        AudioFixture::TearDown();
    }
    // Both accessors dereference the manager's static handles, so they may be used only after
    // IniciarAudioManagerSo.
    static engine::AudioSource& Musica() { return *AudioManagerSO::audioSourceMusicaFondo.Get(); }
    static engine::AudioSource& Efectos() { return *AudioManagerSO::audioSourceAudioEfectos.Get(); }

    std::filesystem::path assets_;
    // Kept after loading because the error test breaks copies of it, one fault at a time.
    nlohmann::json tabla_ = nlohmann::json::object();
    // Declared before audio_, so it is destroyed after the manager that was configured with it.
    engine::AudioMixer mezclador_;
    AudioManagerSO audio_;
};

TEST_F(AudioManagerTest, StartCreatesAPersistentMusicLoopAndAnIdleEffectsSource) {
    audio_.IniciarAudioManagerSo();
    ASSERT_TRUE(AudioManagerSO::audioSourceMusicaFondo);
    ASSERT_TRUE(AudioManagerSO::audioSourceAudioEfectos);
    engine::GameObject& objeto = Musica().gameObject();
    EXPECT_EQ(objeto.Name(), "AudioManager");
    EXPECT_TRUE(objeto.Persistent());
    EXPECT_EQ(&Efectos().gameObject(), &objeto);

    EXPECT_EQ(Musica().Clip(), audio_._clipsMusicaFondo[0]);
    EXPECT_TRUE(Musica().Looping());
    EXPECT_EQ(Musica().Priority(), 100);
    EXPECT_EQ(Musica().Output(), audio_._audioMixerGroups[0]);
    EXPECT_EQ(Efectos().Clip(), nullptr);
    EXPECT_FALSE(Efectos().Looping());
    EXPECT_EQ(Efectos().Output(), audio_._audioMixerGroups[1]);

    // The music goes on across a scene change.
    engine::World::Get().RegisterScene(0, "vacia", [] {});
    Frames(3);
    engine::World::Get().LoadScene(0);
    Frames(3);
    // Checked again before Musica() dereferences the handle: a source lost with the old scene
    // should fail here, not crash.
    ASSERT_TRUE(AudioManagerSO::audioSourceMusicaFondo);
    EXPECT_TRUE(Musica().IsPlaying());
    EXPECT_FALSE(Efectos().IsPlaying());
    const engine::PcmAudio mezcla = Captured();
    // Three frames on each side of the scene load make 0.1 s, so this window spans the change and
    // an interruption would lower the level.
    EXPECT_NEAR(ToneLevel(mezcla, Frecuencia(0, 0), 0, At(0.1)), kAmplitud, 0.005);
}

TEST_F(AudioManagerTest, PlaysByGroupAndIndexAndIgnoresIndicesOutsideTheGroup) {
    AudioManagerSO::AudiosUI(0);  // before the audio object exists: nothing, no harm
    audio_.IniciarAudioManagerSo();
    audio_.AudioMixerMusica(0.0001f);  // keep the music out of the measurement
    AudioManagerSO::AudiosUI(5);
    AudioManagerSO::AudioEfectos(2);
    // Read before the next call, because the other groups play through the same source and set its
    // pitch to 1. The drawn value is needed below to know which frequency to look for.
    const float pitch = Efectos().Pitch();
    AudioManagerSO::AudioEfectosPersonajes(6);
    AudioManagerSO::AudioEfectosHabilidades(3);
    AudioManagerSO::AudioEfectosPoderes(1);
    // 0.2 s: shorter than the 0.3 s effects, so every voice is still busy, yet long enough for the
    // window measured at the end.
    Frames(12);
    EXPECT_EQ(engine::AudioSystem::Get().BusyVoices(), 6);  // five one-shots and the music

    using Disparo = void (*)(int);
    // The largest group has 17 clips, so 17 is past the end of all five. An index that got through
    // would raise the count of busy voices above 6.
    for (Disparo d :
         {&AudioManagerSO::AudiosUI, &AudioManagerSO::AudioEfectos, &AudioManagerSO::AudioEfectosPersonajes,
          &AudioManagerSO::AudioEfectosHabilidades, &AudioManagerSO::AudioEfectosPoderes})
        for (int fuera : {-1, 17, 999, INT_MAX, INT_MIN}) d(fuera);
    // With two tracks, 2 is the first index past the end. The frame that follows would let a fade
    // begun by mistake show in the volume.
    audio_.CambiarMusica(2);
    audio_.CambiarMusica(-1);
    Frames(1);
    EXPECT_EQ(engine::AudioSystem::Get().BusyVoices(), 6);
    EXPECT_EQ(Musica().Clip(), audio_._clipsMusicaFondo[0]);
    EXPECT_FLOAT_EQ(Musica().Volume(), 1.f);

    const engine::PcmAudio mezcla = Captured();
    const auto desde = At(0.05), hasta = At(0.15);
    EXPECT_NEAR(ToneLevel(mezcla, Frecuencia(5, 5), desde, hasta), kAmplitud, 0.005);
    // The looser tolerance goes with the random pitch. The 0.1 s window holds whole cycles of the
    // unshifted tones (220 at 2200 Hz), but 500 Hz at a pitch of 0.97 is 485 Hz, or 48.5 cycles.
    EXPECT_NEAR(ToneLevel(mezcla, Frecuencia(1, 2) * pitch, desde, hasta), kAmplitud, 0.02);
    EXPECT_NEAR(ToneLevel(mezcla, Frecuencia(2, 6), desde, hasta), kAmplitud, 0.005);
    EXPECT_NEAR(ToneLevel(mezcla, Frecuencia(3, 3), desde, hasta), kAmplitud, 0.005);
    EXPECT_NEAR(ToneLevel(mezcla, Frecuencia(4, 1), desde, hasta), kAmplitud, 0.005);
}

TEST_F(AudioManagerTest, WorldEffectsPlayAtARandomPitchFrom095To1AndTheOtherGroupsAt1) {
    audio_.IniciarAudioManagerSo();
    audio_.AudioMixerMusica(0.0001f);
    engine::Random::Seed(7);
    // One effect alone: the heard frequency is the clip's at the drawn pitch.
    AudioManagerSO::AudioEfectos(4);
    // Clip 4 is a 600 Hz tone, so a drawn pitch of 0.97 should be heard as 582 Hz. Counting zero
    // crossings works only because nothing else is audible.
    const double oido = Frecuencia(1, 4) * Efectos().Pitch();
    Frames(12);
    const engine::PcmAudio mezcla = Captured();
    EXPECT_NEAR(testing_support::ZeroCrossingFrequency(mezcla, At(0.01), At(0.19)), oido, 1.0);

    // Both start outside the pitch range, so the first draw replaces them.
    float lo = 2.f, hi = 0.f;
    for (int i = 0; i < 200; ++i) {
        Frames(7);  // past the cap on repeated starts of one clip
        AudioManagerSO::AudioEfectos(0);
        lo = std::min(lo, Efectos().Pitch());
        hi = std::max(hi, Efectos().Pitch());
    }
    EXPECT_GE(lo, 0.95f);
    EXPECT_LT(hi, 1.f);
    // The range is 0.05 wide; 200 draws that cover less than 0.04 of it would mean the pitch
    // hardly varies.
    EXPECT_GT(hi - lo, 0.04f);
    AudioManagerSO::AudiosUI(0);
    EXPECT_FLOAT_EQ(Efectos().Pitch(), 1.f);
}

// A tower falling fires a dozen world effects in one frame. Deaths and blasts always sound, breaks past
// the budget turn into one collapse, small impacts are capped; the random sequence is drawn the same
// whatever is dropped.
TEST_F(AudioManagerTest, WorldEffectsStartedTogetherAreMixedByPriority) {
    audio_.IniciarAudioManagerSo();
    audio_.AudioMixerMusica(0.0001f);
    auto& sistema = engine::AudioSystem::Get();
    // Returns how many voices a burst adds. It runs no frame, so nothing can end between the two
    // counts and all the starts fall in the same moment; bursts one after another also share that
    // moment until Frames is called.
    const auto empezados = [&sistema](std::initializer_list<int> efectos) {
        const int antes = sistema.BusyVoices();
        for (int e : efectos) AudioManagerSO::AudioEfectos(e);
        return sistema.BusyVoices() - antes;
    };
    EXPECT_EQ(empezados({5, 6, 7, 5, 6}), AudioManagerSO::kMaximoMenores) << "impacts are capped";
    EXPECT_EQ(empezados({12, 12, 2, 2, 12}), 5) << "no death or blast is dropped for the impacts before them";
    // Six breaks are asked for: three play, the fourth is replaced by one collapse and the last
    // two add nothing, which makes four voices.
    EXPECT_EQ(empezados({9, 10, 11, 9, 10, 11}), AudioManagerSO::kMaximoRoturas + 1)
        << "three breaks, then one collapse for the rest";
    Frames(7);
    EXPECT_EQ(empezados({6}), 1) << "an impact plays again after the window";

    // Five starts of one clip, some of them dropped, must advance the generator exactly as five
    // plain draws do. If a dropped start skipped its draw, the number read next would differ and
    // the mixing limits would alter later random results.
    engine::Random::Seed(3);
    for (int i = 0; i < 5; ++i) AudioManagerSO::AudioEfectos(7);
    const float siguiente = engine::Random::Range(0.f, 1.f);
    engine::Random::Seed(3);
    for (int i = 0; i < 5; ++i) engine::Random::Range(0.95f, 1.f);
    EXPECT_EQ(engine::Random::Range(0.f, 1.f), siguiente) << "a dropped start still draws its pitch";
}

// A blast is the loudest event of a level: its start is 8 dB over the launch twang's, and an impact
// under it is ducked; a repeat of one clip in the same moment adds less than the first.
TEST_F(AudioManagerTest, WorldEffectsPlayAtTheirLevelsAndDuckUnderABlast) {
    // 6 dB is a factor of about 2, so effect 2 must play at no less than roughly twice the level
    // of effect 1.
    EXPECT_GE(20.0 * std::log10(AudioManagerSO::NivelEfecto(2) / AudioManagerSO::NivelEfecto(1)), 6.0);
    audio_.IniciarAudioManagerSo();
    audio_.AudioMixerMusica(0.0001f);
    AudioManagerSO::AudioEfectos(6);  // an impact alone
    // Each start draws its own pitch, so each of the two impacts is looked for at its own
    // frequency, close to 700 Hz.
    const double solo = Frecuencia(1, 6) * Efectos().Pitch();
    // Half a second lets the first impact end, since 0.3 s at the lowest pitch lasts about 0.32 s.
    // The second one starts at 0.5 s, hence the window from 0.52 s.
    Frames(30);
    AudioManagerSO::AudioEfectos(2);
    // The order matters: the blast has to be sounding already when the impact starts.
    AudioManagerSO::AudioEfectos(6);  // under the blast
    const double bajo = Frecuencia(1, 6) * Efectos().Pitch();
    Frames(30);
    const engine::PcmAudio mezcla = Captured();
    const double a = ToneLevel(mezcla, solo, At(0.02), At(0.25));
    const double b = ToneLevel(mezcla, bajo, At(0.52), At(0.75));
    EXPECT_NEAR(a, kAmplitud * AudioManagerSO::NivelEfecto(6), 0.02);
    // Both impacts are the same clip at the same base level, so the ratio cancels that level and
    // leaves the ducking factor alone.
    EXPECT_NEAR(b / a, AudioManagerSO::kDucking, 0.1);
}

TEST_F(AudioManagerTest, ChangingMusicFadesOutThenStartsTheNewClipFromItsBeginningAndFadesIn) {
    audio_.IniciarAudioManagerSo();
    Frames(6);
    audio_.CambiarMusica(1);
    // A linear fade would be at 0.5 here. An ease of 1 - (1 - t)^2 has covered 0.75 of the way at
    // t = 0.5, which leaves a volume of 0.25.
    Frames(21);  // 0.35 s: half way out, eased
    EXPECT_NEAR(Musica().Volume(), 0.25f, 0.01f);
    EXPECT_EQ(Musica().Clip(), audio_._clipsMusicaFondo[0]);
    // Now 41 frames, or 0.683 s, into a fade of 42 frames: the old clip must still be the current
    // one.
    Frames(20);
    EXPECT_EQ(Musica().Clip(), audio_._clipsMusicaFondo[0]) << "switched before the fade-out ended";
    Frames(2);  // 0.7 s reached
    EXPECT_EQ(Musica().Clip(), audio_._clipsMusicaFondo[1]);
    EXPECT_TRUE(Musica().IsPlaying());
    // At most two frames played, which shows that the new track starts at its beginning instead of
    // taking over the old position.
    EXPECT_LE(Musica().PlaybackTime(), 2.0 / 60.0 + 1e-3);
    EXPECT_LT(Musica().Volume(), 0.06f);
    Frames(43);
    EXPECT_FLOAT_EQ(Musica().Volume(), 1.f);
    Frames(10);

    // In captured time the change is asked for at 0.1 s, the old track is gone at 0.8 s and the
    // new one reaches full level at 1.5 s. The windows therefore cover the old track alone, the
    // tail of its fade, and the new track alone.
    const engine::PcmAudio mezcla = Captured();
    EXPECT_NEAR(ToneLevel(mezcla, Frecuencia(0, 0), 0, At(0.1)), kAmplitud, 0.005);
    EXPECT_LT(ToneLevel(mezcla, Frecuencia(0, 0), At(0.7), At(0.8)), 0.005);
    EXPECT_LT(ToneLevel(mezcla, Frecuencia(0, 1), At(0.7), At(0.8)), 0.001);
    EXPECT_NEAR(ToneLevel(mezcla, Frecuencia(0, 1), At(1.5), At(1.6)), kAmplitud, 0.005);
    EXPECT_LT(ToneLevel(mezcla, Frecuencia(0, 0), At(1.5), At(1.6)), 0.001);
}

TEST_F(AudioManagerTest, PitchDipGoesToHalfAndBackInFourTenthsAndRestartsFromTheTop) {
    audio_.IniciarAudioManagerSo();
    // Reads the mixer parameter, because the dip bends the pitch of the effects group and not that
    // of a source.
    auto pitch = [&] { return *mezclador_.GetFloat(AudioManagerSO::PITCH_EFFECTOS); };
    Frames(3);
    EXPECT_FLOAT_EQ(pitch(), 1.f) << "the dip is built paused";
    AudioManagerSO::TweenAudioEfecto();
    // The dip lasts 24 frames, 12 down and 12 up. Frames 6, 12 and 18 should read 0.75, 0.5 and
    // 0.75.
    Frames(6);
    EXPECT_NEAR(pitch(), 0.75f, 0.01f);
    Frames(6);
    EXPECT_NEAR(pitch(), 0.5f, 0.01f);
    Frames(6);
    EXPECT_NEAR(pitch(), 0.75f, 0.01f);
    AudioManagerSO::TweenAudioEfecto();  // mid-dip: from the top again
    // Checked before another frame runs: the restart itself must put the pitch back to 1.
    EXPECT_FLOAT_EQ(pitch(), 1.f);
    Frames(12);
    EXPECT_NEAR(pitch(), 0.5f, 0.01f);
    engine::Time::SetTimeScale(0.f);  // scaled time, like a default tween
    Frames(10);
    EXPECT_NEAR(pitch(), 0.5f, 0.01f);
    engine::Time::SetTimeScale(1.f);
    // Twelve frames remain from the bottom, plus one to be past the end. The ten frames at time
    // scale 0 must not have counted.
    Frames(13);
    EXPECT_FLOAT_EQ(pitch(), 1.f);

    // Kept after completion and spared by kill-alls that list its id: it plays again.
    const int spare[] = {Juego1::kIdTweenAudio};
    engine::Tweens::KillAll(false, spare);
    AudioManagerSO::TweenAudioEfecto();
    Frames(6);
    EXPECT_NEAR(pitch(), 0.75f, 0.01f);
}

TEST_F(AudioManagerTest, SliderValuesSetGroupVolumesInDecibelsAndChooseTheIcons) {
    struct Fila {
        float valor;
        // Expected value of 20 * log10(valor), with valor first clamped to 0.0001..1: 0.5 gives
        // -6.0206 and 0.1 gives -20. The lower bound keeps 0 away from the logarithm and ends at
        // -80.
        float decibelios;
    };
    // Outside the sliders' range (an edited preferences file): clamped as the sliders clamp.
    const Fila filas[] = {{1.f, 0.f},   {0.5f, -6.0206f}, {0.1f, -20.f}, {0.0001f, -80.f},
                          {0.f, -80.f}, {10.f, 0.f},      {1.5f, 0.f},   {-5.f, -80.f}};
    for (const Fila& f : filas) {
        audio_.AudioMixerMusica(f.valor);
        EXPECT_NEAR(*mezclador_.GetFloat(AudioManagerSO::MUSICA), f.decibelios, 1e-3f) << f.valor;
        // Moving the music level must leave the effects group alone.
        EXPECT_FLOAT_EQ(*mezclador_.GetFloat(AudioManagerSO::SONIDOS_EFECTOS), 0.f);
    }
    audio_.AudioMixerSonido(10.f);
    EXPECT_FLOAT_EQ(*mezclador_.GetFloat(AudioManagerSO::SONIDOS_EFECTOS), 0.f);
    audio_.AudioMixerSonido(0.5f);
    EXPECT_NEAR(*mezclador_.GetFloat(AudioManagerSO::SONIDOS_EFECTOS), -6.0206f, 1e-3f);

    constexpr float kMinimo = 0.0001f;
    // The results index the three button sprites: 0 for music, 1 for sound, 2 for muted. Only the
    // minimum itself counts as muted; 0.01 still shows the normal icon.
    EXPECT_EQ(AudioManagerSO::IndiceSpriteMusica(kMinimo, kMinimo), 2);
    EXPECT_EQ(AudioManagerSO::IndiceSpriteMusica(0.01f, kMinimo), 0);
    EXPECT_EQ(AudioManagerSO::IndiceSpriteSonido(kMinimo, kMinimo), 2);
    EXPECT_EQ(AudioManagerSO::IndiceSpriteSonido(1.f, kMinimo), 1);

    // Muted music, audible effects, in the mix itself.
    audio_.IniciarAudioManagerSo();
    audio_.AudioMixerMusica(kMinimo);
    AudioManagerSO::AudiosUI(0);
    Frames(6);
    const engine::PcmAudio mezcla = Captured();
    // At -80 dB the tone is 0.15 * 0.0001, far under this bound. The effects group still has the
    // 0.5 set above, so its tone is expected at half amplitude.
    EXPECT_LT(ToneLevel(mezcla, Frecuencia(0, 0), 0, At(0.1)), 0.0005);
    EXPECT_NEAR(ToneLevel(mezcla, Frecuencia(5, 0), 0, At(0.1)), kAmplitud / 2, 0.005);  // effects at -6 dB
}

TEST_F(AudioManagerTest, ClipTableErrorsNameTheEntryAndChangeNothing) {
    // The file exists inside the assets folder, so it passes the path check and has to be refused
    // for its content.
    std::ofstream(assets_ / "basura.wav") << "not a wave at all";
    struct Fila {
        const char* caso;
        std::function<void(nlohmann::json&)> romper;
        const char* error;
    };
    // The index decides the form of an entry: multiples of 3 are bare paths and the others are
    // objects with a clip key. An error in an object therefore ends in .clip, which matters when
    // choosing an index for a new case.
    const Fila filas[] = {
        {"no table", [](nlohmann::json& t) { t = nlohmann::json::array(); }, "(root)"},
        {"group missing", [](nlohmann::json& t) { t.erase("_clipsEfectosPoderes"); },
         "_clipsEfectosPoderes: expected"},
        {"group not a list", [](nlohmann::json& t) { t["_clipsEfectosUI"] = "ui"; },
         "_clipsEfectosUI: expected"},
        {"too few clips", [](nlohmann::json& t) { t["_clipsEfectos"].erase(16); }, "_clipsEfectos: 16 clips"},
        {"entry not a path", [](nlohmann::json& t) { t["_clipsEfectos"][0] = 5; },
         "_clipsEfectos[0]: expected"},
        {"object without clip", [](nlohmann::json& t) { t["_clipsEfectos"][1].erase("clip"); },
         "_clipsEfectos[1].clip: expected"},
        {"escapes the assets", [](nlohmann::json& t) { t["_clipsEfectosUI"][3] = "../../etc/passwd"; },
         "_clipsEfectosUI[3]: '../../etc/passwd' is not a path inside"},
        {"absolute", [](nlohmann::json& t) { t["_clipsEfectosUI"][3] = "/etc/passwd"; }, "not a path inside"},
        {"missing file", [](nlohmann::json& t) { t["_clipsMusicaFondo"][1]["clip"] = "music/nada.wav"; },
         "_clipsMusicaFondo[1].clip: "},
        {"not a WAV", [](nlohmann::json& t) { t["_clipsEfectosHabilidades"][0] = "basura.wav"; },
         "_clipsEfectosHabilidades[0]: "},
    };
    // A copy of the loaded list. A refused table must leave it as it was, even when the fault lies
    // in another group.
    const auto antes = audio_._clipsEfectosUI;
    for (const Fila& f : filas) {
        // Each case breaks a fresh copy, so the faults do not add up.
        nlohmann::json tabla = tabla_;
        f.romper(tabla);
        const std::string error = audio_.CargarClips(tabla, assets_.string());
        EXPECT_NE(error.find(f.error), std::string::npos) << f.caso << ": " << error;
        EXPECT_EQ(audio_._clipsEfectosUI, antes) << f.caso;
    }
    // Reading the table in order.
    ASSERT_EQ(audio_._clipsEfectosPersonajes.size(), 7u);
    // The clip is named after its file: this entry's nombre is "clip 4", yet the name is "4".
    EXPECT_EQ(audio_._clipsEfectosPersonajes[4]->Name(), "4");
    EXPECT_EQ(audio_._clipsMusicaFondo[1]->Name(), "1");
}

}  // namespace

namespace {

// Guards the real content: a path in content/audio.json that cannot be loaded, or a group with too
// few clips, fails here.
TEST(AudioManagerContenido, TheShippedTableLoadsWhole) {
    std::ifstream in(std::filesystem::path(RESORTERA_SOURCE_DIR) / "content" / "audio.json");
    ASSERT_TRUE(in) << "content/audio.json";
    const nlohmann::json tabla = nlohmann::json::parse(in);
    AudioManagerSO audio;
    EXPECT_EQ(audio.CargarClips(tabla, (std::filesystem::path(RESORTERA_SOURCE_DIR) / "assets").string()),
              "");
    EXPECT_EQ(audio._clipsMusicaFondo.size(), 2u);
    EXPECT_EQ(audio._clipsEfectosPersonajes.size(), 7u);
    for (const engine::AudioClip* musica : audio._clipsMusicaFondo) EXPECT_GE(musica->Length(), 30.0);
    // No fixture tears down after this test, so it empties the shared cache itself. The clip
    // pointers held by audio are not used after this point.
    engine::AudioClipCache::Get().Clear();
}

}  // namespace
