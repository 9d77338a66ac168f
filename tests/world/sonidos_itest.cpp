// Which effect sound a block or an enemy plays, and when none: the audio manager gets a clip only at the
// index under test, so its effects source plays exactly when that index was asked for.

#include <functional>

#include "MundoPrueba.h"
#include "audio/AudioManagerSO.h"
#include "core/EstadoPartida.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "support/AudioProbe.h"

namespace {

using namespace mundo_prueba;

class SonidosTest : public MundoFixture {
  protected:
    void SetUp() override {
        MundoFixture::SetUp();
        ASSERT_TRUE(engine::AudioSystem::Get().Open({.headless = true}));
        clip = testing_support::ToneClip(440, 0.3);
        audio.ConfigurarMezclador(mezclador);
        AudioManagerSO::audioManagerSO = &audio;
        audio.IniciarAudioManagerSo();
        NivelesSo n;
        n.posicionesBloques = {Bloque({0, 1, 0}, kDinamico)};
        n.posicionesEnemigos = {Enemigo({4, 1, 0})};
        catalogo.nivelesSo = {n};
        Escena();
        Frames(1);
    }
    void TearDown() override {
        engine::World::Get().Clear();
        AudioManagerSO::audioManagerSO = nullptr;
        EXPECT_TRUE(engine::AudioSystem::Get().Close());
        MundoFixture::TearDown();
    }
    // Only effect `indice` can be heard from now on; the level is placed afresh.
    void Solo(int indice) {
        Efectos().Stop();
        audio._clipsEfectos.assign(16, nullptr);
        audio._clipsEfectos[static_cast<std::size_t>(indice)] = clip.get();
        bloques.DisableObjects();
        bloques.IReset();
        enemigos.DisableObjects();
        enemigos.IReset();
    }
    static engine::AudioSource& Efectos() { return *AudioManagerSO::audioSourceAudioEfectos.Get(); }
    engine::Collider& Agua() {
        engine::GameObject& o = engine::World::Get().CreateObject("agua");
        o.SetTag(TagManager::TAG_WATER);
        o.transform().SetPosition({100, 100, 0});
        auto& c = o.AddComponent<engine::BoxCollider>();
        c.SetTrigger(true);
        return c;
    }

    AudioManagerSO audio;
    engine::AudioMixer mezclador;
    std::unique_ptr<engine::AudioClip> clip;
};

TEST_F(SonidosTest, EachSoundPlaysFromItsBoundAndOnlyInPlay) {
    struct Caso {
        const char* que;
        int indice;
        bool suena;
        std::function<void()> hacer;
    };
    const Caso casos[] = {
        {"impact just below 25", 6, false, [this] { B(0).OnCollisionStart(Contacto(24.9f)); }},
        {"impact at 25", 6, true, [this] { B(0).OnCollisionStart(Contacto(25)); }},
        {"breaking", 10, true, [this] { B(0).OnCollisionStart(Contacto(51)); }},
        {"breaking while paused", 10, false,
         [this] {
             Juego1::EstadoPartida::Actual().EstadoJuego = Estado::EnPausa;
             B(0).OnCollisionStart(Contacto(51));
         }},
        {"water at 16", 4, false,
         [this] {
             B(0).rb->SetVelocity({0, -4});
             B(0).OnTriggerEnter(Agua());
         }},
        {"water at 36", 4, true,
         [this] {
             B(0).rb->SetVelocity({0, -6});
             B(0).OnTriggerEnter(Agua());
         }},
        {"an enemy dies", 12, true, [this] { E(0).OnCollisionStart(Contacto(8)); }},
        {"an enemy dies while paused", 12, false,
         [this] {
             Juego1::EstadoPartida::Actual().EstadoJuego = Estado::EnPausa;
             E(0).OnCollisionStart(Contacto(8));
         }},
    };
    for (const Caso& c : casos) {
        Juego1::EstadoPartida::Actual().EstadoJuego = Estado::EnJuego;
        Solo(c.indice);
        Frames(7);  // past the audio manager's cap on repeated starts of one clip
        c.hacer();
        EXPECT_EQ(Efectos().IsPlaying(), c.suena) << c.que;
    }
    // The splash of the water cases came either way: both were above 9.
    EXPECT_EQ(salpicaduras._index, 2);
}

}  // namespace
