// The powers bar in a real game scene: spending a power, what each one does to the shot, how long it
// lasts, and the in-level shop opened from the bar with play paused.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

#include "core/EstadoPartida.h"
#include "economy/save_fixture.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/PlantillasHud.h"
#include "gameplay/UIManagerJuego.h"
#include "gameplay/escena_juego.h"
#include "hud/HudCoins.h"
#include "hud/HudPoderes.h"
#include "hud/MenuUIPoderesJuegosSO.h"
#include "hud/UIPoderes.h"
#include "menus/PlantillasTienda.h"
#include "world/Capas.h"

namespace {

using engine::Vec2;
using Juego1::HudPoderes;

const Vec2 kAbajoIzquierda = Vec2{-1.f, -0.6f}.Normalized();
constexpr engine::Color kGris{0.7f, 0.7f, 0.7f, 1.f};

class Poderes : public gameplay_test::EscenaJuego {
  protected:
    // The scene with the HUD's bar, wallet and shop wired to the bar, `cantidades` owned of the three
    // powers and `coins` in the wallet; waits until the first character sits in the pouch.
    void Abrir(std::array<int, 3> cantidades, int coins = 0) {
        catalogo.nivelesSo[0] =
            gameplay_test::Nivel(1, {gameplay_test::Espera(-16.f), gameplay_test::Espera(-15.f)});
        Construir();
        d2->Data2().CantidadPoderes() = {cantidades[0], cantidades[1], cantidades[2], 0, 0};
        Juego1::DatosSO::Datos1Juegos()->Data1().Coins() = coins;
        Juego1::ConfigurarTiendaPoderes(tienda, recursos.carpetaAssets, "");

        engine::GameObject& raiz = engine::World::Get().CreateObject("Hud");
        raiz.SetActive(false);
        engine::GameObject& canvas = engine::World::Get().CreateObject("Canvas", &raiz);
        canvas.AddComponent<engine::Canvas>();
        ui = Juego1::ConstruirHudJuego(canvas, recursos.carpetaAssets);
        bar = &raiz.AddComponent<HudPoderes>();
        bar->Armar({.botonesPoder = ui.botonesPoder,
                    .textoCantidadPoderes = ui.textosCantidadPoderes,
                    .botonTiendaPoderes = ui.botonTiendaPoderes,
                    .hudPoderes = ui.hudPoderes,
                    .tienda = ui.tiendaPoderes,
                    .hudCoins = &ui.hudCoinsPadre->gameObject(),
                    .hud = &ui.hudPoderes->gameObject(),
                    .hudBotones = ui.hudBotones});
        bar->_menuUIPoderesJuegosSO = &tienda;
        bar->_personajes = &personajes;
        auto& coinsHud = raiz.AddComponent<Juego1::HudCoins>();
        coinsHud._coinsText = ui.coinsText;
        coinsHud._imagenCoin = ui.imagenCoin;
        coinsHud._hudCoinsPadre = ui.hudCoinsPadre;
        raiz.SetActive(true);
        bar->IStart();
        ASSERT_TRUE(EsperarPouch());
        Frames(2);
    }
    int Cantidad(int i) const { return d2->Data2().CantidadPoderes()[static_cast<size_t>(i)]; }
    // The count of power i in the progress file as it is on disk now.
    int CantidadGuardada(int i) const {
        Juego1::Datos2Juegos leido("progreso.json", 0, Juego1::TamanosProgreso{7, {}, {}});
        leido.CargarDatos();
        return leido.Data2().CantidadPoderes()[static_cast<size_t>(i)];
    }
    bool Pulsar(int i) { return ui.botonesPoder[static_cast<size_t>(i)]->Click(); }
    Juego1::Personaje* Tirar() { return EscenaJuego::Tirar(kAbajoIzquierda * 4.f); }
    // Launches the character in the pouch and waits for the next one to settle.
    Juego1::Personaje* TirarYEsperar() {
        Juego1::Personaje* p = Tirar();
        Seconds(0.1f);
        EXPECT_TRUE(EsperarPouch(4.f));
        Frames(2);
        return p;
    }

    Juego1::MenuUIPoderesJuegosSO tienda;
    Juego1::HudJuegoUI ui;
    HudPoderes* bar = nullptr;
};

TEST_F(Poderes, APressSpendsOneAndWritesItAtOnceWhileNoneOwnedDoesNothing) {
    struct Caso {
        int poseidos, despues;
        bool activo;
    };
    for (const Caso c : {Caso{0, 0, false}, Caso{1, 0, true}, Caso{3, 2, true}}) {
        ResetEngine();
        std::filesystem::remove(carpeta / "progreso.json");
        Abrir({c.poseidos, c.poseidos, c.poseidos});
        for (int i = 0; i < 3; ++i) {
            const auto* b = ui.botonesPoder[static_cast<size_t>(i)];
            EXPECT_EQ(ui.textosCantidadPoderes[static_cast<size_t>(i)]->GetText(),
                      std::to_string(c.poseidos));
            // Greyed at 0 but still pressable, as a finger would find it.
            EXPECT_TRUE(b->Interactable()) << i;
            EXPECT_EQ(b->NormalColor(), (c.poseidos > 0 ? engine::Color{1, 1, 1, 1} : kGris)) << i;
        }
        Pulsar(0);
        EXPECT_EQ(Cantidad(0), c.despues) << c.poseidos;
        EXPECT_EQ(bar->poderesActivados[0], c.activo);
        EXPECT_EQ(honda->ActivarLaser(), c.activo);
        EXPECT_EQ(ui.textosCantidadPoderes[0]->GetText(), std::to_string(c.despues));
        if (c.activo) {
            EXPECT_EQ(CantidadGuardada(0), c.despues) << "written at once";
            EXPECT_FALSE(ui.botonesPoder[0]->Interactable());
            Pulsar(0);
            EXPECT_EQ(Cantidad(0), c.despues) << "an active power is not spent again";
            bar->BotonAccionPoder(0);  // nor by a press that reaches the handler some other way
            EXPECT_EQ(Cantidad(0), c.despues) << "an active power is not spent again";
        } else {
            EXPECT_FALSE(save_test::Exists(carpeta / "progreso.json")) << "nothing written";
        }
        personajes.Clear();
        hondas.Clear();
    }
}

TEST_F(Poderes, EnlargeAndLowGravityApplyToTheSameShotAndEndWithIt) {
    Abrir({3, 3, 3});
    Juego1::Personaje* p = personajes.Personaje();
    const float masa = p->_rb->Mass();
    ASSERT_TRUE(Pulsar(1));
    EXPECT_FALSE(Juego1::EstadoPartida::Actual().isPickable) << "no grab during the punch";
    EXPECT_NEAR(p->transform().LocalScale().x, 1.2f, 1e-4f);
    EXPECT_NEAR(p->_rb->Mass(), masa + 0.3f, 1e-5f);
    ASSERT_TRUE(Pulsar(2));
    EXPECT_FLOAT_EQ(p->_rb->GravityScale(), 0.3f);
    EXPECT_EQ(p->gameObject().Layer(), 19);
    EXPECT_TRUE(p->_particulaPoder4->ActiveSelf());
    EXPECT_TRUE(ui.botonesPoder[0]->Interactable()) << "the unused power stays available";
    EXPECT_FALSE(ui.botonesPoder[1]->Interactable());
    EXPECT_FALSE(ui.botonesPoder[2]->Interactable());
    Seconds(0.55f);
    EXPECT_TRUE(Juego1::EstadoPartida::Actual().isPickable) << "grab again once the punch settles";
    EXPECT_NEAR(p->transform().LocalScale().x, 1.2f, 1e-4f) << "the punch ends at the enlarged size";
    ASSERT_TRUE(Pulsar(0));

    TirarYEsperar();
    EXPECT_FALSE(bar->poderesActivados[1]);
    EXPECT_FALSE(bar->poderesActivados[2]);
    EXPECT_TRUE(bar->poderesActivados[0]) << "the laser stays for the level";
    EXPECT_TRUE(honda->ActivarLaser());
    EXPECT_FALSE(ui.botonesPoder[0]->Interactable());
    EXPECT_TRUE(ui.botonesPoder[1]->Interactable());
    EXPECT_TRUE(ui.botonesPoder[2]->Interactable());
    Juego1::Personaje* siguiente = personajes.Personaje();
    ASSERT_NE(siguiente, p);
    EXPECT_NEAR(siguiente->transform().LocalScale().x, 1.f, 1e-4f) << "nothing carries to the next one";
    EXPECT_FLOAT_EQ(siguiente->_rb->Mass(), masa);
    EXPECT_FLOAT_EQ(siguiente->_rb->GravityScale(), Juego1::Personaje::kEscalaGravedad);
    EXPECT_EQ(siguiente->gameObject().Layer(), Juego1::kCapaPersonajes);
    EXPECT_EQ(Cantidad(0), 2);
    EXPECT_EQ(Cantidad(1), 2);
    EXPECT_EQ(Cantidad(2), 2);

    // After the last launch the bar stays away.
    Tirar();
    Seconds(3.f);
    EXPECT_LT(ui.hudPoderes->AnchoredPosition().y, -1.f);
    EXPECT_FALSE(ui.botonesPoder[1]->Interactable());
}

TEST_F(Poderes, ARestartClearsAllThreeIncludingTheLaser) {
    Abrir({3, 3, 3});
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Pulsar(i));
    bar->IReset();
    hondas.IReset();
    EXPECT_EQ(bar->poderesActivados, (std::array<bool, 3>{false, false, false}));
    EXPECT_FALSE(honda->ActivarLaser());
    for (auto* b : ui.botonesPoder) EXPECT_FALSE(b->Interactable());
}

// A won or lost level's end buttons come up at the bottom: the bar leaves and a character settling in the
// pouch (one left after a win) does not bring it back until the level starts again.
TEST_F(Poderes, AtTheLevelsEndTheBarLeavesAndStaysAwayUntilARestart) {
    Abrir({1, 1, 1});
    Seconds(0.4f);
    ASSERT_NEAR(ui.hudPoderes->AnchoredPosition().y, 0.f, 1e-3f) << "up while a character waits";
    bar->FinNivel();
    Seconds(0.4f);
    EXPECT_LT(ui.hudPoderes->AnchoredPosition().y, -1.f);
    bar->HudPoderesAnimacionArriba();
    Seconds(0.4f);
    EXPECT_LT(ui.hudPoderes->AnchoredPosition().y, -1.f) << "the next character's arrival";
    for (auto* b : ui.botonesPoder) EXPECT_FALSE(b->Interactable());
    bar->IReset();
    bar->HudPoderesAnimacionArriba();
    Seconds(0.4f);
    EXPECT_NEAR(ui.hudPoderes->AnchoredPosition().y, 0.f, 1e-3f) << "back after a restart";
}

TEST_F(Poderes, TheLaserPreviewUnderLowGravityIsTheFlight) {
    Abrir({3, 3, 3});
    Juego1::Personaje* p = personajes.Personaje();
    ASSERT_TRUE(Pulsar(0));
    ASSERT_TRUE(Pulsar(2));
    Arrastrar(kAbajoIzquierda * 2.7f);
    ASSERT_TRUE(honda->PartesArmadas().lineRenderer->Enabled());
    honda->DragEnd();
    engine::Physics::SetSimulationMode(engine::SimulationMode::Script);
    const float dt = engine::Time::kFixedDeltaTime;
    float peor = 0.f;
    int paso = 0;
    for (int i = 0; i < 30; ++i) {
        for (; paso < 1 + 5 * i; ++paso) engine::Physics::Simulate(dt);
        peor = std::max(peor, (p->_rb->Position() - honda->Results()[static_cast<size_t>(i)].xy()).Length());
    }
    // The solver's drift grows with gravity: at a fifth of it the path stays well inside today's 0.43 m.
    EXPECT_LT(peor, 0.45f);
}

TEST_F(Poderes, TheShopPausesPlayAndItsPurchaseShowsOnTheBarWhenItCloses) {
    Abrir({3, 1, 3}, 100);
    ASSERT_TRUE(ui.botonTiendaPoderes->Click());
    EXPECT_EQ(engine::Time::TimeScale(), 0.f);
    EXPECT_TRUE(Juego1::EstadoJuegos::ModoEnPausa());
    EXPECT_TRUE(ui.tiendaPoderes->ActiveSelf());
    EXPECT_TRUE(ui.hudCoinsPadre->gameObject().ActiveSelf());
    EXPECT_FALSE(ui.hudPoderes->gameObject().ActiveSelf());
    EXPECT_FALSE(ui.hudBotones->ActiveSelf());
    Frames(1);
    Juego1::UIPoderes* shop = tienda.uIPoderes;
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(shop->_botonesCarta[1]->Click());
    ASSERT_TRUE(shop->_botonesCompra[0]->Click());
    EXPECT_EQ(Juego1::DatosSO::Datos1Juegos()->Data1().Coins(), 0);
    EXPECT_EQ(Cantidad(1), 6);
    EXPECT_EQ(CantidadGuardada(1), 6);
    EXPECT_EQ(ui.coinsText->GetText(), "0");
    // The count's pulse plays on unscaled time while the game stands still.
    Frames(2);
    EXPECT_GT(shop->_cantidadPoderesTexto[1]->transform().LocalScale().x, 1.f);
    EXPECT_EQ(ui.textosCantidadPoderes[1]->GetText(), "1") << "the bar refreshes when the shop closes";

    ASSERT_TRUE(shop->botonSalir->Click());
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
    EXPECT_TRUE(Juego1::EstadoJuegos::ModoEnJuego());
    EXPECT_FALSE(ui.tiendaPoderes->ActiveSelf());
    EXPECT_FALSE(ui.hudCoinsPadre->gameObject().ActiveSelf());
    EXPECT_TRUE(ui.hudPoderes->gameObject().ActiveSelf());
    EXPECT_EQ(ui.textosCantidadPoderes[1]->GetText(), "6");

    // Opened again, the shop is back on its first power.
    ASSERT_TRUE(ui.botonTiendaPoderes->Click());
    EXPECT_EQ(shop->IndexPagina(), 0);
    shop->botonSalir->Click();
}

// The back key closes the in-level shop as its exit button does, and is the pause key again after it.
TEST_F(Poderes, TheBackKeyClosesTheShopAndResumesPlay) {
    Abrir({3, 3, 3});
    engine::GameObject& flujo = engine::World::Get().CreateObject("Flujo");
    Juego1::UIManagerJuego& nivel = flujo.AddComponent<Juego1::UIManagerJuego>();
    Juego1::ConectarHudJuego(ui, nivel, nullptr, nullptr, nullptr, nullptr);
    Frames(1);
    ASSERT_TRUE(ui.botonTiendaPoderes->Click());
    ASSERT_TRUE(ui.tiendaPoderes->ActiveSelf());

    engine::Input::InjectBack();
    Frames(1);
    EXPECT_FALSE(ui.tiendaPoderes->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
    EXPECT_TRUE(Juego1::EstadoJuegos::ModoEnJuego());
    EXPECT_FALSE(ui.menuPause->ActiveSelf()) << "one press closes the shop, it does not pause as well";
    EXPECT_TRUE(ui.hudPoderes->gameObject().ActiveSelf());

    engine::Input::InjectBack();
    Frames(1);
    EXPECT_TRUE(ui.menuPause->ActiveSelf());
}

TEST_F(Poderes, TheShopDoesNotOpenOutsidePlay) {
    Abrir({3, 3, 3});
    Juego1::EstadoPartida::Actual().EstadoJuego = Juego1::Estado::EnPausa;  // the pause menu, the results...
    bar->BotonTiendaPoderes();
    EXPECT_FALSE(ui.tiendaPoderes->ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
}

}  // namespace
