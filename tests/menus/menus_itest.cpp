#include <algorithm>
#include <string>
#include <variant>

#include "ads/AdsSo.h"
#include "audio/AudioManagerSO.h"
#include "content/ContentLoader.h"
#include "core/EstadoPartida.h"
#include "core/TipoDeJuego.h"
#include "economy/DatosSO.h"
#include "economy/save_fixture.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/input/PressButton.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/RewardedAds.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/BotonMapas.h"
#include "menus/BotonNiveles.h"
#include "menus/MenuUINivelesSO.h"
#include "menus/UIMenuJuegos.h"
#include "menus/UIMenuTiendaShop.h"
#include "scenes/Escenas.h"
#include "scenes/RecursosJuego.h"
#include "scenes/SingletonManager.h"
#include "support/EngineFixture.h"
#include "support/Recursos.h"
#include "world/LevelManagerSO.h"

namespace {

using testing_support::Buscar;
bool Visible(const std::string& nombre) {
    engine::GameObject* o = Buscar(nombre);
    return o && o->ActiveInHierarchy();
}

// The real menu scene of game 1 over the shipped content, on a records folder the test fills.
class MenuTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Tweens::Install();
        engine::Input::Install();
        engine::EventSystem::Install();
        engine::RewardedAds::Get().Reset();
        ASSERT_TRUE(engine::OpenDataFolder(folder.path()).Ok());
        std::string error;
        recursos = testing_support::RecursosDelContenido(error);
        ASSERT_NE(recursos, nullptr) << error;
        Juego1::SingletonManager::CargadoEditor();
        escenas::RegistrarEscenas(*recursos);
        engine::World::Get().LoadScene(escenas::kSeleccion);
        Frames(2);
        Juego1::TipoDeJuego::TipoDeJuegoSet(Juego1::TipoDeJuegoEnum::Juego1);
        Juego1::DatosSO::CargarDatos2Datos3();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::RewardedAds::Get().Reset();
        Juego1::AudioManagerSO::audioManagerSO = nullptr;
    }

    Juego1::Data3& Niveles() { return Juego1::DatosSO::Datos3Juegos()->Data3(); }
    Juego1::MenuUIMapasSO& Mapas() { return recursos->menu->mapas[0]; }
    void AbrirMenu() {
        engine::World::Get().LoadScene(escenas::kMenu);
        Frames(62);  // the side panels slide in over 1 s: their buttons are out of reach until then
    }
    void Pulsar(const std::string& nombre) {
        ASSERT_TRUE(engine::PressButton(nombre)) << nombre;
        Frames(2);
    }
    engine::Button& Boton(const std::string& nombre) {
        return *Buscar(nombre)->GetComponent<engine::Button>();
    }

    save_test::TempFolder folder;
    std::unique_ptr<escenas::RecursosJuego> recursos;
};

TEST_F(MenuTest, ConsentGatesTheMainMenuAndStartsTheAdvertsOnlyWhenAccepted) {
    AbrirMenu();
    EXPECT_TRUE(Visible("PanelPrivacidad"));
    EXPECT_FALSE(Visible("MenuPrincipal"));
    // Waiting a while shows that the adverts do not start late on their own either.
    Frames(60);
    EXPECT_FALSE(engine::RewardedAds::Get().Initialized());  // nothing asked of the advert service
    EXPECT_FALSE(engine::PressButton("BotonRecompensa"));

    Pulsar("BotonAceptarPrivacidad");
    EXPECT_FALSE(Visible("PanelPrivacidad"));
    EXPECT_TRUE(Visible("MenuPrincipal"));
    EXPECT_TRUE(engine::RewardedAds::Get().Initialized());
    // The answer is stored as 1. The other tests write this value beforehand to go straight to the
    // main menu.
    EXPECT_EQ(engine::Preferences::Shared().GetInt("Privacidad", 0), 1);

    AbrirMenu();  // the next visit shows the main menu at once
    EXPECT_FALSE(Visible("PanelPrivacidad"));
    EXPECT_TRUE(Visible("MenuPrincipal"));
}

// The mascot hops and leans, never turning over: through two whole loops it stays near upright.
TEST_F(MenuTest, TheMascotHopsWithoutTurningUpsideDown) {
    ASSERT_TRUE(engine::Preferences::Shared().SetInt("Privacidad", 1).Ok());
    AbrirMenu();
    engine::GameObject* centro = Buscar("Centro");
    ASSERT_NE(centro, nullptr);
    engine::GameObject* mascota = Buscar(*centro, "Mascota");
    ASSERT_NE(mascota, nullptr);
    float mayor = 0.f, menor = 0.f;
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        const float z = mascota->transform().LocalEulerAngles().z;
        mayor = std::max(mayor, z);
        menor = std::min(menor, z);
    }
    EXPECT_LE(mayor, 0.5f);
    EXPECT_LT(menor, -Juego1::UIMenuJuegos::kInclinacion * 0.8f) << "it does lean";
    EXPECT_GE(menor, -Juego1::UIMenuJuegos::kInclinacion - 0.5f);
}

// The stars count from the stored best scores; a map opens exactly at its requirement.
TEST_F(MenuTest, StarTotalAndMapLockFollowTheRecords) {
    ASSERT_TRUE(engine::Preferences::Shared().SetInt("Privacidad", 1).Ok());
    (*Niveles().score)[0] = 52000;   // 3 stars
    (*Niveles().score)[1] = 39999;   // 1
    (*Niveles().score)[42] = 52000;  // 3, on the second map: the first map's card does not count them
    (*Niveles().listaColeccionables)[42].coleccionables.assign(2, true);
    struct Caso {
        int requisito;
        bool abierto;
    };
    for (const Caso c : {Caso{7, true}, Caso{8, false}, Caso{0, true}}) {
        SCOPED_TRACE(c.requisito);
        Mapas()._botonesMenuMapas[0].requisitoStarts = c.requisito;
        AbrirMenu();
        // Out of three stars for each of the game's 126 levels; a map's card counts its own 42.
        EXPECT_EQ(Buscar("TextoEstrellasTotales")->GetComponent<engine::Text>()->GetText(), "7/378");
        Pulsar("BotonMapas");
        Juego1::BotonMapas& mapa = *Buscar("BotonMapa0")->GetComponent<Juego1::BotonMapas>();
        EXPECT_EQ(mapa.boton->Interactable(), c.abierto);
        EXPECT_EQ(mapa.block->ActiveSelf(), !c.abierto);
        EXPECT_EQ(mapa.estrellasYColeccionable->ActiveSelf(), c.abierto);
        if (c.abierto) {
            EXPECT_EQ(mapa.textStarts->GetText(), "4/126");
            EXPECT_EQ(mapa.textoColeccionables->GetText().substr(0, 2), "0/");
        } else {
            EXPECT_EQ(mapa.textStartsBlock->GetText(), "7/8");
        }
    }
}

// Level 1 of a map is always open; the next one opens with its flag; a slot's stars follow its score.
TEST_F(MenuTest, LevelButtonsShowLocksNumbersAndStars) {
    ASSERT_TRUE(engine::Preferences::Shared().SetInt("Privacidad", 1).Ok());
    Niveles().nivelesDesbloqueado[1] = true;
    (*Niveles().score)[0] = 40000;
    AbrirMenu();
    Pulsar("BotonMapas");
    Pulsar("BotonMapa0");
    Juego1::MenuUINivelesSO& niveles = recursos->menu->niveles[0];
    auto boton = [&](int s) -> Juego1::BotonNiveles& {
        return *niveles._botonesNiveles[static_cast<size_t>(s)];
    };
    EXPECT_TRUE(boton(0).boton->Interactable());
    EXPECT_EQ(boton(0).textoNivel->GetText(), "1");
    EXPECT_EQ(boton(0).spriteEstrellas->GetSprite(), niveles._spritesBotones[3]);  // 2 stars
    EXPECT_TRUE(boton(1).boton->Interactable());
    EXPECT_EQ(boton(1).spriteEstrellas->GetSprite(), niveles._spritesBotones[1]);  // never won
    EXPECT_FALSE(boton(2).boton->Interactable());
    EXPECT_TRUE(boton(2).block->ActiveSelf());
    EXPECT_EQ(boton(2).textoNivel->GetText(), "");

    // The first slot of the next page is level 15: locked like any other.
    Pulsar("BotonAdelanteNiveles");
    EXPECT_FALSE(boton(0).boton->Interactable());
    EXPECT_TRUE(boton(0).block->ActiveSelf());
    Pulsar("BotonAtrasNiveles");

    Pulsar("BotonNivel1");
    EXPECT_EQ(Juego1::EstadoPartida::Actual().nivel, 1);
    Frames(60);
    EXPECT_EQ(engine::World::Get().ActiveSceneIndex(), escenas::kJuego);
}

// An offer the diamonds cannot pay does nothing and shows greyed; one paid exactly leaves none.
TEST_F(MenuTest, TheExchangeFollowsItsTableAndGreysWhatCannotBePaid) {
    ASSERT_TRUE(engine::Preferences::Shared().SetInt("Privacidad", 1).Ok());
    Juego1::Data1& wallet = Juego1::DatosSO::Datos1Juegos()->Data1();
    // The first offer gives 100 coins for 50 diamonds, so this is one short.
    wallet.Diamantes() = 49;
    AbrirMenu();
    Pulsar("BotonTienda");
    EXPECT_FALSE(Visible("MenuPrincipal"));
    EXPECT_FALSE(Boton("BotonMonedas").Interactable());
    // The greyed offer still accepts the press, so the handler itself has to refuse the purchase.
    Pulsar("BotonComprarCoins0");
    EXPECT_EQ(wallet.Coins(), 0);
    EXPECT_EQ(wallet.Diamantes(), 49);
    EXPECT_EQ(Boton("BotonComprarCoins0").TargetGraphic()->GetColor(), Juego1::UIMenuTiendaShop::_colorGris);

    wallet.Diamantes() = 50;
    // One frame is enough to refresh the colours, without opening the shop again. The second offer
    // stays grey because 50 diamonds do not cover it.
    Frames(1);
    EXPECT_EQ(Boton("BotonComprarCoins0").TargetGraphic()->GetColor(),
              Juego1::UIMenuTiendaShop::_colorNormal);
    EXPECT_EQ(Boton("BotonComprarCoins1").TargetGraphic()->GetColor(), Juego1::UIMenuTiendaShop::_colorGris);
    Pulsar("BotonComprarCoins0");
    EXPECT_EQ(wallet.Coins(), 100);
    EXPECT_EQ(wallet.Diamantes(), 0);
    EXPECT_EQ(Buscar("TextoMonedas")->GetComponent<engine::Text>()->GetText(), "100");

    Pulsar("BotonAtras");
    EXPECT_TRUE(Visible("MenuPrincipal"));
    EXPECT_FALSE(Visible("PantallaTienda"));
}

TEST_F(MenuTest, StarRatingsOfTheMenus) {
    // Each threshold is tested on both sides: any score above zero earns one star, 40000 two and
    // 50000 three.
    const std::pair<int, int> casos[] = {{0, 0}, {1, 1}, {39999, 1}, {40000, 2}, {49999, 2}, {50000, 3}};
    for (auto [score, estrellas] : casos)
        EXPECT_EQ(Juego1::MenuUINivelesSO::Estrellas(score), estrellas) << score;
}

// With four maps the second page holds only the fourth; page 2 of levels ends the map; slot 5 of level
// page 1 of the second map is level 42 + 14 + 4.
TEST_F(MenuTest, PagesOfMapsAndLevels) {
    ASSERT_TRUE(engine::Preferences::Shared().SetInt("Privacidad", 1).Ok());
    while (Mapas()._botonesMenuMapas.size() < 4) {
        Mapas()._botonesMenuMapas.push_back(Mapas()._botonesMenuMapas[0]);
        Mapas()._tiposDeEnemigosSo.push_back(Mapas()._tiposDeEnemigosSo[0]);
    }
    for (auto& m : Mapas()._botonesMenuMapas) m.requisitoStarts = 0;  // every map open
    AbrirMenu();
    Pulsar("BotonMapas");
    EXPECT_TRUE(Visible("BotonAdelanteMapas"));
    EXPECT_FALSE(Boton("BotonAtrasMapas").Interactable());
    Pulsar("BotonAdelanteMapas");
    EXPECT_TRUE(Visible("BotonMapa0"));
    EXPECT_FALSE(Visible("BotonMapa1"));
    EXPECT_FALSE(Visible("BotonMapa2"));
    EXPECT_FALSE(Boton("BotonAdelanteMapas").Interactable());
    Pulsar("BotonAtrasMapas");

    Pulsar("BotonMapa1");
    Pulsar("BotonAdelanteNiveles");
    Pulsar("BotonAdelanteNiveles");
    EXPECT_FALSE(Boton("BotonAdelanteNiveles").Interactable());
    Pulsar("BotonAtrasNiveles");
    recursos->menu->niveles[0].EmpezarNivel(5);
    EXPECT_EQ(Juego1::EstadoPartida::Actual().nivel, 60);
}

}  // namespace
