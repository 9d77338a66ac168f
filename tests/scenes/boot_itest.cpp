/*
 * Boots the game-selection scene in a headless engine and checks what must hold afterwards. The
 * fixture builds the engine, opens a temporary data folder, loads the shipped content and
 * registers the scenes; each scene test then loads kSeleccion and runs a couple of frames before
 * looking at anything. From there the tests drive the transition or the volume sliders and read
 * the result from the live objects and the game's static services. The last test needs no scene
 * and compares the page addresses in the loaded content with the files on disk.
 */
#include <filesystem>
#include <string>
#include <variant>

#include "audio/AudioManagerSO.h"
#include "content/ContentLoader.h"
#include "core/EstadoPartida.h"
#include "core/TransicionEscenas.h"
#include "economy/DatosSO.h"
#include "economy/save_fixture.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "scenes/Escenas.h"
#include "scenes/RecursosJuego.h"
#include "scenes/SingletonManager.h"
#include "support/EngineFixture.h"
#include "support/Recursos.h"

namespace {

using testing_support::Buscar;

// Looks at root objects alone and not their children, so a service created a second time at the
// root shows up as 2.
int Contar(const std::string& nombre) {
    int n = 0;
    for (engine::GameObject* r : engine::World::Get().Roots()) n += r->Name() == nombre ? 1 : 0;
    return n;
}

class BootTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        // The base goes first because it builds the engine context that the later steps work on.
        // The scenes are registered last, since they need the loaded content.
        EngineFixture::SetUp();
        engine::Tweens::Install();
        ASSERT_TRUE(engine::OpenDataFolder(folder.path()).Ok());
        std::string error;
        recursos = testing_support::RecursosDelContenido(error);
        ASSERT_NE(recursos, nullptr) << error;
        Juego1::SingletonManager::CargadoEditor();
        escenas::RegistrarEscenas(*recursos);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // A static pointer outlives the test object, so it is cleared by hand for the next test to
        // start without a manager.
        Juego1::AudioManagerSO::audioManagerSO = nullptr;
    }

    save_test::TempFolder folder;
    std::unique_ptr<escenas::RecursosJuego> recursos;
};

TEST_F(BootTest, BootRunsOncePerProcessAndReturningToSceneZeroKeepsTheServices) {
    engine::World::Get().LoadScene(escenas::kSeleccion);
    Frames(2);
    ASSERT_NE(Juego1::DatosSO::Datos1Juegos(), nullptr);
    EXPECT_EQ(Contar("TransicionEscenas"), 1);
    EXPECT_EQ(Contar("AdsSo"), 1);
    auto* wallet = Juego1::DatosSO::Datos1Juegos();
    wallet->Data1().Coins() = 12;  // unsaved: a reload would lose it
    // Kept to compare by address after the return: a music source built anew would differ from
    // this one.
    auto* music = Juego1::AudioManagerSO::audioSourceMusicaFondo.Get();
    ASSERT_NE(music, nullptr);

    Juego1::EstadoPartida::Actual().transicionEscenas->TransicionEntrada(escenas::kSeleccion);
    // 90 frames are 1.5 s, enough for the 0.3 s cover and the 0.6 s exit with time to spare.
    Frames(90);
    EXPECT_EQ(engine::World::Get().ActiveSceneIndex(), escenas::kSeleccion);
    EXPECT_EQ(Contar("TransicionEscenas"), 1);
    EXPECT_EQ(Contar("AdsSo"), 1);
    EXPECT_EQ(Juego1::DatosSO::Datos1Juegos()->Data1().Coins(), 12);
    EXPECT_EQ(Juego1::AudioManagerSO::audioSourceMusicaFondo.Get(), music);
    EXPECT_TRUE(Juego1::SingletonManager::_cargado);
}

TEST_F(BootTest, TransitionCoversLoadsAndUncoversToTheLeft) {
    engine::World::Get().LoadScene(escenas::kSeleccion);
    Frames(2);
    auto* t = Juego1::EstadoPartida::Actual().transicionEscenas;
    ASSERT_NE(t, nullptr);
    // Fetched before the transition starts, so this is the old scene's event system. It is read
    // once more before any frame runs and not after the load.
    engine::EventSystem* eventos = engine::EventSystem::Current();
    ASSERT_NE(eventos, nullptr);
    t->TransicionEntrada(escenas::kSeleccion);
    EXPECT_TRUE(t->_canvas->ActiveSelf());
    EXPECT_FALSE(eventos->gameObject().ActiveInHierarchy());  // the old scene's controls stop reacting
    Frames(18);                                               // 0.3 s: covered, load requested
    EXPECT_NEAR(t->_spriteTransicion->AnchoredPosition().x, 0.f, 1e-3f);
    Frames(40);  // 0.6 s later the panel has left
    EXPECT_NEAR(t->_spriteTransicion->AnchoredPosition().x, Juego1::TransicionEscenas::kPosicionFuera, 1e-3f);
    EXPECT_FALSE(t->_canvas->ActiveSelf());
}

// The volume rows of the game selection, built from the shipped content: a slider at its minimum shows
// the muted icon, raised again its own one.
TEST_F(BootTest, AVolumeSliderAtItsMinimumShowsTheMutedIcon) {
    engine::World::Get().LoadScene(escenas::kSeleccion);
    Frames(2);
    const auto icono = [](const char* fila) {
        // The bare file name keeps the comparison free of the assets folder, and an image without
        // a sprite gives a readable mismatch.
        const engine::Sprite* s =
            Buscar(std::string("Icono") + fila)->GetComponent<engine::Image>()->GetSprite();
        return s ? std::filesystem::path(s->Path()).filename().string() : std::string("(none)");
    };
    for (const auto& [fila, audible] :
         {std::pair{"Musica", "icono_musica.svg"}, {"Sonidos", "icono_sonido.svg"}}) {
        SCOPED_TRACE(fila);
        engine::Slider& slider = *Buscar(std::string("Slider") + fila)->GetComponent<engine::Slider>();
        EXPECT_EQ(icono(fila), audible);
        // No frame runs between setting the value and reading the icon, so the change has to
        // happen within SetValue itself.
        slider.SetValue(slider.MinValue());
        EXPECT_EQ(icono(fila), "icono_silencio.svg");
        slider.SetValue(0.5f);
        EXPECT_EQ(icono(fila), audible);
    }
}

}  // namespace

namespace {

// The privacy screen's two buttons open the pages shipped under assets/paginas, from their files.
TEST_F(BootTest, ThePrivacyScreenOpensThePagesShippedWithTheGame) {
    for (const auto& [url, pagina] : {std::pair{recursos->urlTerminos, "paginas/terminos.html"},
                                      std::pair{recursos->urlPrivacidad, "paginas/privacidad.html"}}) {
        const std::filesystem::path archivo = content::DefaultAssetsDir() / pagina;
        ASSERT_TRUE(std::filesystem::is_regular_file(archivo)) << archivo;
        EXPECT_EQ(url, "file://" + std::filesystem::absolute(archivo).lexically_normal().string());
    }
}

}  // namespace
