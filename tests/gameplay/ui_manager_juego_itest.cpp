// The level flow in a real scene: win and lose sequences with their timings, the results screen and its
// save, restart, next level, pause and exit.

#include <gtest/gtest.h>

#include "audio/ConfiguracionSo.h"
#include "core/ControladorEventos.h"
#include "core/EstadoPartida.h"
#include "core/EventosJuegosSO.h"
#include "core/TweenIDSo.h"
#include "economy/FormatoBinario.h"
#include "economy/FormatoJson.h"
#include "economy/TransaccionGuardado.h"
#include "economy/save_fixture.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/PlantillasHud.h"
#include "gameplay/UIManagerJuego.h"
#include "gameplay/escena_juego.h"
#include "hud/HudEstrellas.h"
#include "hud/HudScore.h"
#include "world/PoolEnemigosSO.h"

namespace {

using engine::Vec2;
using Juego1::EstadoJuegos;
using Juego1::PoolPersonajeSO;
using Juego1::UIManagerJuego;

// Runs the whole level flow against a real HUD: a level is won or lost, the panels slide in, a
// button is pressed, and the tests read the screen, the game state and the save. Abrir builds and
// wires everything for the current level, so the level index must be set before it. Enemies are
// empty objects under one parent; Matar removes one and calls Ganar, which decides whether it was
// the last. Times are counted from `inicio` or from a launch, and most checks sit just before or
// just after a step of a sequence.
class Flujo : public gameplay_test::EscenaJuego {
  protected:
    // Level 0 has one enemy and one character, so a single kill wins it and a single shot uses it
    // up. Level 1 has two of each, for the tests about a kill that is not the last and about the
    // next level.
    void SetUp() override {
        EscenaJuego::SetUp();
        catalogo.nivelesSo = {
            gameplay_test::Nivel(1, {gameplay_test::Espera(-15.f)}),
            gameplay_test::Nivel(2, {gameplay_test::Espera(-15.f), gameplay_test::Espera(-14.f)})};
        catalogo.nivelesSo[1].nivelMapa = "1-2";
        // An empty scene under the index given to the level flow in Abrir, so that leaving the
        // level has a scene to load.
        engine::World::Get().RegisterScene(3, "Menu", [] {});
    }

    // The scene with its HUD, the level flow and one living enemy per entry of the current level.
    void Abrir() {
        Construir();
        engine::GameObject& raiz = engine::World::Get().CreateObject("Juego");
        raiz.SetActive(false);  // wired before the creation steps, as in a scene build
        engine::GameObject& canvas = engine::World::Get().CreateObject("Canvas", &raiz);
        canvas.AddComponent<engine::Canvas>();
        hud = Juego1::ConstruirHudJuego(canvas, recursos.carpetaAssets);
        entrada = &engine::World::Get().CreateObject("EventSystem", &raiz);
        hudScore = &raiz.AddComponent<Juego1::HudScore>();
        hudScore->_scoreSO = &score;
        estrellas = &raiz.AddComponent<Juego1::HudEstrellas>();
        controlador = &raiz.AddComponent<Juego1::ControladorEventos>();
        ui = &raiz.AddComponent<UIManagerJuego>();
        Juego1::ConectarHudJuego(hud, *ui, hudScore, estrellas, nullptr, nullptr);
        ui->_controladorEventos = controlador;
        ui->_eventSystem = entrada;
        ui->_sceneIndex = 3;
        ui->_poolEnemigosSO = &enemigos;
        ids1.IDs.clear();
        // Fifteen different ids, so that no two animations of the flow share one.
        for (int id = 0; id <= 14; ++id) ids1.IDs.push_back({"", id});
        ui->_tweenIDSo1 = &ids1;
        ui->_tweenIDSoGeneric = &idsGenerico;

        eventos = std::make_unique<Juego1::EventosJuegosSO>();
        // The queue is registered for each kind of event used here, the sling just for the reset.
        // These lists decide what a button reaches: a test that expects a queue reset or clear
        // depends on them.
        eventos->_eventosNext.Agregar(&personajes);
        eventos->_eventosReset.Agregar(&personajes);
        eventos->_eventosReset.Agregar(&hondas);
        eventos->_eventosButtonNext.Agregar(&personajes);
        eventos->_eventosClear.Agregar(&personajes);
        controlador->_eventosJuegosSo = eventos.get();
        // Each component passes through three casts and is added by the one that matches its real
        // type; the other two give null.
        for (auto* c : std::initializer_list<engine::Component*>{camara, hudScore, estrellas}) {
            if (auto* l = dynamic_cast<Juego1::Camara*>(c)) controlador->_eventosComponentes.Agregar(l);
            if (auto* l = dynamic_cast<Juego1::HudScore*>(c)) controlador->_eventosComponentes.Agregar(l);
            if (auto* l = dynamic_cast<Juego1::HudEstrellas*>(c)) controlador->_eventosComponentes.Agregar(l);
        }
        raiz.SetActive(true);

        enemigos._respawn = &engine::World::Get().CreateObject("Enemigos").transform();
        // Enemies are placed after the activation and before the first frame, so the flow never
        // runs a frame with an empty parent.
        PonerEnemigos();
        Frames(1);
        inicio = engine::Time::ScaledTime();
    }
    void PonerEnemigos() {
        const auto n = catalogo.nivelesSo[static_cast<size_t>(Juego1::EstadoPartida::Actual().nivel)]
                           .posicionesEnemigos.size();
        // A bare child is enough to count as a living enemy, because the flow looks at what is
        // left under the parent.
        for (size_t i = 0; i < n; ++i)
            engine::World::Get().CreateObject("Enemigo", &enemigos._respawn->Owner());
    }
    // An enemy dies: it leaves the parent, then tells the level flow, as Enemy does.
    void Matar() {
        enemigos._respawn->Child(0).SetParent(nullptr);
        // Stops before the call below if the flow has not registered itself as the one to be told
        // about a death.
        ASSERT_EQ(Juego1::EstadoPartida::Actual().uIVerificarVictoria, ui);
        Juego1::EstadoPartida::Actual().uIVerificarVictoria->Ganar();
    }
    bool Activo(engine::RectTransform* r) const { return r->gameObject().ActiveSelf(); }
    static float X(engine::RectTransform* r) { return r->AnchoredPosition().x; }
    static float Y(engine::RectTransform* r) { return r->AnchoredPosition().y; }
    // The HUD takes input while the event system object is active; the sequences switch it off
    // while panels move.
    bool Input() const { return entrada->ActiveSelf(); }

    std::unique_ptr<Juego1::EventosJuegosSO> eventos;
    Juego1::PoolEnemigosSO enemigos;
    Juego1::TweenIDSo ids1, idsGenerico;
    Juego1::HudJuegoUI hud;
    engine::GameObject* entrada = nullptr;
    Juego1::HudScore* hudScore = nullptr;
    Juego1::HudEstrellas* estrellas = nullptr;
    Juego1::ControladorEventos* controlador = nullptr;
    UIManagerJuego* ui = nullptr;
    double inicio = 0.0;
};

constexpr Vec2 kTiro{-2.3f, -1.4f};

TEST_F(Flujo, TheHudSlidesInAndTheLabelShowsTheLevel) {
    Abrir();
    EXPECT_EQ(hud.textoMapaNivel->GetText(), "1-1");
    EXPECT_EQ(X(hud.hudArribaIzquierda), Juego1::kEsperaHudIzquierda);
    // The HUD waits 1.5 s and slides in for 0.3 s; the last hundredth lets the final frame land.
    Hasta(inicio + 1.5 + 0.31);
    EXPECT_NEAR(X(hud.hudArribaIzquierda), 0.f, 1e-3f);
    EXPECT_NEAR(X(hud.hudArribaDerecha), -128.f, 1e-3f);
}

TEST_F(Flujo, LoseTwelveSecondsAfterTheLastLaunchWithAnEnemyLeft) {
    Abrir();
    ASSERT_TRUE(EsperarPouch());
    Hasta(inicio + 2.0);
    Tirar(kTiro);
    const double t = engine::Time::ScaledTime();
    // One character gives a starting count of 0, so -1 means that the last one has been shot.
    EXPECT_EQ(Juego1::EstadoPartida::Actual().count, -1);
    Hasta(t + 11.95);
    EXPECT_FALSE(hud.menuPerdiste->ActiveSelf());
    EXPECT_TRUE(EstadoJuegos::ModoEnJuego());
    // The loss starts at 12 s with the pause and blocked input, the HUD needs 0.3 s to leave, the
    // panel appears at 12.5 s and stands still at 13 s. The checks follow these steps one by one.
    Hasta(t + 12.02);
    EXPECT_TRUE(EstadoJuegos::ModoEnPausa());
    EXPECT_FALSE(Input());
    EXPECT_FALSE(hud.menuPerdiste->ActiveSelf());
    Hasta(t + 12.32);
    EXPECT_NEAR(X(hud.hudArribaIzquierda), Juego1::kEsperaHudIzquierda, 1e-3f) << "the HUD slid out";
    Hasta(t + 12.52);
    EXPECT_TRUE(hud.menuPerdiste->ActiveSelf());
    EXPECT_FALSE(Input());
    Hasta(t + 13.05);
    EXPECT_NEAR(hud.menuPerdiste->GetComponent<engine::RectTransform>()->AnchoredPosition().y, 0.f, 1e-3f);
    EXPECT_NEAR(Y(hud.botonReiniciar), UIManagerJuego::kAlturaBotonReiniciar, 1e-3f);
    EXPECT_NEAR(X(hud.botonSalir), UIManagerJuego::kMargenBotonLateral, 1e-3f);
    // Input returns when the panel and its buttons have arrived, not before, so no button can be
    // pressed while it moves.
    EXPECT_TRUE(Input());
    // The panel says how it went, and the pause button is out of the way.
    EXPECT_EQ(hud.textoScorePerdiste->GetText(), "Puntos: " + std::to_string(score.Score()));
    EXPECT_EQ(hud.textoEnemigosRestantes->GetText(), "Enemigos en pie: 1");
    EXPECT_FALSE(hud.hudBotones->ActiveSelf());
}

TEST_F(Flujo, TheLastEnemyDyingEarlierWinsAndCancelsTheLoss) {
    Abrir();
    ASSERT_TRUE(EsperarPouch());
    Tirar(kTiro);
    const double t = engine::Time::ScaledTime();
    Hasta(t + 5.0);
    // Switched off by hand, so the check after the slide proves that the win sequence switches it
    // on again.
    entrada->SetActive(false);
    Matar();
    // The win buttons wait 1 s after the kill at 5 s and slide for 0.5 s: still below the screen
    // at 5.95 s, in place at 6.52 s.
    Hasta(t + 5.95);
    EXPECT_LT(Y(hud.botonReiniciar), 0.f);
    Hasta(t + 6.52);
    EXPECT_NEAR(Y(hud.botonReiniciar), UIManagerJuego::kAlturaBotonReiniciar, 1e-3f);
    EXPECT_NEAR(X(hud.botonSiguiente), -UIManagerJuego::kMargenBotonLateral, 1e-3f);
    EXPECT_TRUE(Input());
    // Past the 12 s at which the loss would have come; the win must have cancelled it.
    Hasta(t + 13.0);
    EXPECT_FALSE(hud.menuPerdiste->ActiveSelf());
    EXPECT_TRUE(EstadoJuegos::ModoEnJuego()) << "characters left can still be shot until continue";
}

// An enemy falling off its crate after the lose sequence began: the level stays lost, with no continue
// button, no results and nothing paid.
TEST_F(Flujo, ADeathAfterTheLoseSequenceBeganMakesNoWin) {
    Abrir();
    ASSERT_TRUE(EsperarPouch());
    Tirar(kTiro);
    const double t = engine::Time::ScaledTime();
    // Just after the lose sequence begins at 12 s and before its panel shows, so the death falls
    // in the middle of it.
    Hasta(t + 12.1);
    ASSERT_TRUE(ui->Perdido());
    Matar();
    Hasta(t + 15.0);
    EXPECT_TRUE(hud.menuPerdiste->ActiveSelf());
    EXPECT_GT(X(hud.botonSiguiente), 300.f) << "no continue slides onto the lose panel";
    EXPECT_FALSE(hud.bannerVictoria->gameObject().ActiveSelf());
    // Pressed by a direct call although the button is off screen: the handler itself must refuse
    // when the level is lost.
    ui->BotonSiguiente();
    EXPECT_FALSE(hud.menuGanaste->ActiveSelf());
    ui->Reiniciar();
    ASSERT_TRUE(d3->Data3().score);
    EXPECT_EQ((*d3->Data3().score)[0], 0) << "a restart settles no win";
}

// The last kill: the banner pops up over the level at once and gives way to the win buttons after 1 s.
TEST_F(Flujo, TheLastKillShowsTheBannerUntilTheWinButtons) {
    Abrir();
    ASSERT_TRUE(EsperarPouch());
    Matar();
    EXPECT_TRUE(hud.bannerVictoria->gameObject().ActiveSelf());
    Seconds(0.5f);
    EXPECT_NEAR(hud.bannerVictoria->transform().LocalScale().x, 1.f, 1e-3f);
    // Now 1.4 s after the kill: the 1 s of the banner is over and the win buttons are sliding in.
    Seconds(0.9f);
    EXPECT_FALSE(hud.bannerVictoria->gameObject().ActiveSelf());
    EXPECT_GT(Y(hud.botonReiniciar), 0.f);
}

// Nothing left that could change the outcome: the lose sequence starts at once, not 12 s after the
// launch; with the option off it waits out the 12 s.
class FlujoReposo : public Flujo, public ::testing::WithParamInterface<bool> {
  protected:
    // The option outlives the test, so it is put back to on for whichever test runs next.
    void TearDown() override {
        Juego1::Comodidad::PerderEnReposo(true);
        Flujo::TearDown();
    }
};

TEST_P(FlujoReposo, AtRestALostLevelEndsAtOnce) {
    const bool opcion = GetParam();
    Juego1::Comodidad::PerderEnReposo(opcion);
    Abrir();
    // Abrir does not set the queue on the flow. This test does, since its case depends on knowing
    // when the characters are at rest.
    ui->_personajes = &personajes;
    Bloque({30.f, 0.f}, {4.f, 100.f}, "Limites", true);  // the shot leaves the level
    ASSERT_TRUE(EsperarPouch());
    Tirar(kTiro);
    const double t = engine::Time::ScaledTime();
    // Gives the launch two frames to take effect before the queue is first asked whether it is at
    // rest.
    Frames(2);
    while (!personajes.EnReposo(true) && engine::Time::ScaledTime() < t + 11.0) Frames(1);
    const double reposo = engine::Time::ScaledTime();
    // Keeps the two outcomes apart: with a rest before 10 s, the check 0.6 s later falls before
    // 10.6 s, when the 12 s rule cannot have ended the level yet. A loss seen there comes from the
    // rest alone.
    ASSERT_LT(reposo, t + 10.0) << "the case needs a rest well before the 12 s";
    Hasta(reposo + 0.6);
    EXPECT_EQ(hud.menuPerdiste->ActiveSelf(), opcion);
    EXPECT_EQ(ui->Perdido(), opcion);
}

// Runs the test once with the option off and once with it on, and names the runs after it.
INSTANTIATE_TEST_SUITE_P(Opcion, FlujoReposo, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "on" : "off"; });

TEST_F(Flujo, AnEnemyThatIsNotTheLastDoesNotWin) {
    Juego1::EstadoPartida::Actual().nivel = 1;
    Abrir();
    Matar();
    // A win would have had its buttons in place 1.5 s after the kill, so by now a wrongly started
    // one would show.
    Hasta(inicio + 2.0);
    EXPECT_GT(X(hud.botonSiguiente), 300.f) << "the continue button stays out";
}

TEST_F(Flujo, ContinueShowsTheResultsAndKeepsOnlyAHigherBestScore) {
    struct Caso {
        int guardado, nuevo, queda;
        bool record;
        const char* monedas;
    };
    // A higher score, a lower one and an equal one. An equal score keeps the best and is no
    // record, yet it pays the same 6 coins: the coins follow the score just made and not the
    // improvement.
    for (Caso c : {Caso{10000, 52000, 52000, true, "+6"}, Caso{60000, 45000, 60000, false, "+3"},
                   Caso{52000, 52000, 52000, false, "+6"}}) {
        ResetEngine();
        Abrir();
        (*d3->Data3().score)[0] = c.guardado;
        score.SumarScore(c.nuevo);
        Matar();
        // The kill came right after the opening, so at 1.6 s the 1 s wait and the 0.5 s slide of
        // the win buttons are over.
        Hasta(inicio + 1.6);
        ui->BotonSiguiente();
        EXPECT_TRUE(EstadoJuegos::ModoEnPausa());
        // In script mode physics does not step by itself, so nothing in the level moves on behind
        // the results.
        EXPECT_EQ(engine::Physics::Mode(), engine::SimulationMode::Script);
        EXPECT_TRUE(hud.menuGanaste->ActiveSelf());
        EXPECT_EQ(hud.textoScoreMenuGanaste->GetText(), std::to_string(c.nuevo));
        EXPECT_EQ((*d3->Data3().score)[0], c.queda) << c.guardado;
        EXPECT_EQ(hud.textoRecord->gameObject().ActiveSelf(), c.record)
            << "only a higher score is a new best";
        EXPECT_EQ(hud.textoMonedasGanadas->GetText(), c.monedas);
        EXPECT_FALSE(hud.hudBotones->ActiveSelf()) << "no pause button over the results";
        EXPECT_TRUE(d3->Data3().nivelesDesbloqueado[1]) << "the next level opens";
        EXPECT_FALSE(Input());
        ui->BotonSiguiente();  // ignored: no longer in play
        const double t = engine::Time::ScaledTime();
        // Continue needs 0.5 s to slide out; then the results buttons take another 0.5 s to come
        // in, and input returns with them.
        Hasta(t + 0.52);
        EXPECT_GT(X(hud.botonSiguiente), 300.f) << "continue slid out";
        // Of the scores in the table, 52000 reaches the third star at 50000 and 45000 does not.
        EXPECT_EQ(estrellas->_start[2]->gameObject().ActiveSelf(), c.nuevo >= 50000) << "three stars";
        Hasta(t + 1.05);
        EXPECT_NEAR(X(hud.botonSiguienteNivel), -UIManagerJuego::kMargenBotonLateral, 1e-3f);
        EXPECT_NEAR(X(hud.botonSalir), UIManagerJuego::kMargenBotonLateral, 1e-3f);
        EXPECT_TRUE(Input());
        personajes.Clear();
        hondas.Clear();
    }
}

// What the next start of the game would load.
int CoinsGuardados() {
    // Reads the file and not the objects in memory; -1 stands for a file that is missing or cannot
    // be read as valid data.
    const auto leido = Juego1::FormatoBinario::LeerData1(
        engine::ReadFile(engine::DataFolder() + "/Datos1.json", 1024).bytes);
    return leido ? leido->Coins() : -1;
}
// Gives an empty Data3 when the file is missing or invalid. Its score list may then be absent, so
// check it before use where a save is not certain.
Juego1::Data3 NivelesGuardados() {
    return Juego1::FormatoJson::LeerData3(
               engine::ReadFile(engine::DataFolder() + "/niveles.json", 1 << 20).bytes)
        .value_or(Juego1::Data3{});
}

TEST_F(Flujo, AWinIsPaidAndSavedOnceWhicheverButtonEndsIt) {
    using Boton = void (*)(UIManagerJuego&);
    const Boton continuar = [](UIManagerJuego& u) { u.BotonSiguiente(); };
    const Boton reiniciar = [](UIManagerJuego& u) { u.Reiniciar(); };
    const Boton salir = [](UIManagerJuego& u) { u.Salir(); };
    const Boton pausa = [](UIManagerJuego& u) { u.PauseEntrar(); };
    struct Caso {
        const char* nombre;
        std::vector<Boton> botones;  // pressed one after another once the win buttons show
    };
    // Each case ends the same win by another route. Those with two buttons have a second chance to
    // pay it, which must not happen.
    const Caso casos[] = {
        {"continue, then restart", {continuar, reiniciar}},
        {"continue, then exit", {continuar, salir}},
        {"restart from the win panel", {reiniciar}},
        {"exit through the pause menu", {pausa, salir}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ResetEngine();
        Abrir();
        const int antes = Juego1::DatosSO::Datos1Juegos()->Data1().Coins();
        (*d3->Data3().score)[0] = 0;
        // Locked again and the score set to zero, so what the file holds afterwards can come only
        // from this win.
        d3->Data3().nivelesDesbloqueado[1] = false;
        score.ResetearScore();
        score.SumarScore(52000);
        Matar();
        Hasta(inicio + 1.6);
        // Pressed back to back with no frame between them, so the handlers themselves must prevent
        // a second payment.
        for (Boton b : c.botones) b(*ui);
        // Exactly one payment for 52000 points: 6 coins, not 12, both in memory and in the file
        // read next.
        EXPECT_EQ(Juego1::DatosSO::Datos1Juegos()->Data1().Coins(), antes + 6);
        EXPECT_EQ(CoinsGuardados(), antes + 6);
        const Juego1::Data3 niveles = NivelesGuardados();
        ASSERT_TRUE(niveles.score);
        EXPECT_EQ((*niveles.score)[0], 52000);
        EXPECT_TRUE(niveles.nivelesDesbloqueado[1]);
        personajes.Clear();
        hondas.Clear();
    }
}

// A win is saved the moment it is won; when the disk refuses it, nothing of it stays in memory, the
// level goes on, and the next button saves it once the disk takes it again.
TEST_F(Flujo, AWinTheDiskRefusesIsUndoneAndSavedByTheNextButton) {
    Abrir();
    const int antes = Juego1::DatosSO::Datos1Juegos()->Data1().Coins();
    score.SumarScore(52000);
    {
        // Saves fail for as long as this object lives, that is until the end of the block; the
        // kill must happen inside it.
        save_test::FailingSaves lleno("resortera.journal");
        // The failed save reports on the error stream; capturing it lets the test check the
        // message and keeps it out of the test output.
        testing::internal::CaptureStderr();
        Matar();
        EXPECT_NE(testing::internal::GetCapturedStderr().find("progress not saved"), std::string::npos);
    }
    EXPECT_TRUE(Juego1::TransaccionGuardado::UltimoFallo());
    // Coins, best score and unlocked level must all go back together. If one of them stayed, the
    // retry would count it twice or the memory would differ from the disk.
    EXPECT_EQ(Juego1::DatosSO::Datos1Juegos()->Data1().Coins(), antes);
    EXPECT_EQ((*d3->Data3().score)[0], 0);
    EXPECT_FALSE(d3->Data3().nivelesDesbloqueado[1]);
    EXPECT_EQ(CoinsGuardados(), -1) << "nothing on disk";
    Hasta(inicio + 1.6);
    EXPECT_TRUE(Input()) << "the win buttons work";
    // The same button that opens the results also tries the save again, this time with the disk
    // working.
    ui->BotonSiguiente();
    EXPECT_FALSE(Juego1::TransaccionGuardado::UltimoFallo());
    EXPECT_EQ(CoinsGuardados(), antes + 6);
    EXPECT_EQ((*NivelesGuardados().score)[0], 52000);
    EXPECT_TRUE(hud.menuGanaste->ActiveSelf());
}

// A win is settled when its last enemy dies: it is on disk before any button, and later breaks add
// nothing to its score.
TEST_F(Flujo, AWinIsSavedTheMomentItIsWon) {
    Abrir();
    score.SumarScore(52000);
    Matar();
    // No frame has run since the kill, so the save must happen inside the call that reports the
    // death.
    EXPECT_EQ((*NivelesGuardados().score)[0], 52000);
    EXPECT_TRUE(NivelesGuardados().nivelesDesbloqueado[1]);
    // Points after the win are ignored, so the score on screen cannot drift away from the one
    // already saved.
    score.SumarScore(100);
    EXPECT_EQ(score.Score(), 52000);
}

// The last level is the last one the game ships: at the end of a full map, and in a map the game
// fills only in part. A press by name on the hidden button changes nothing.
TEST_F(Flujo, TheGamesLastLevelHasNoNextLevelButton) {
    for (size_t niveles : {size_t{42}, size_t{2}}) {
        ResetEngine();
        catalogo.nivelesSo.assign(niveles, gameplay_test::Nivel(1, {gameplay_test::Espera(-15.f)}));
        // The index counts from zero, so the last of 42 levels is 41. It is set before Abrir,
        // which places the enemies of the current level.
        Juego1::EstadoPartida::Actual().nivel = static_cast<int>(niveles) - 1;
        Abrir();
        Matar();
        Hasta(inicio + 1.6);
        ui->BotonSiguiente();
        EXPECT_FALSE(Activo(hud.botonSiguienteNivel)) << niveles;
        // Called directly, since the button is hidden: the index must stay in range and the
        // results must stay open.
        ui->SiguienteNivel();
        EXPECT_EQ(Juego1::EstadoPartida::Actual().nivel, static_cast<int>(niveles) - 1) << niveles;
        EXPECT_TRUE(hud.menuGanaste->ActiveSelf()) << niveles;
        personajes.Clear();
        hondas.Clear();
    }
}

// Continue and next level reach their handlers by name whatever is on screen: before a win they do
// nothing, so nothing is paid, saved or unlocked.
TEST_F(Flujo, ContinueAndNextLevelActOnlyAfterAWin) {
    Abrir();
    score.SumarScore(52000);
    // Late enough for the opening animation to be over, so the refusal has nothing to do with
    // blocked input.
    Hasta(inicio + 1.6);
    ui->BotonSiguiente();
    ui->SiguienteNivel();
    EXPECT_TRUE(EstadoJuegos::ModoEnJuego());
    EXPECT_FALSE(hud.menuGanaste->ActiveSelf());
    EXPECT_EQ(Juego1::EstadoPartida::Actual().nivel, 0);
    EXPECT_EQ((*d3->Data3().score)[0], 0);
    EXPECT_FALSE(d3->Data3().nivelesDesbloqueado[1]);
    // After a restart (which settles the win it ends) continue needs a new win.
    Matar();
    ui->Reiniciar();
    // The restart began a new try of the level; the old win must no longer let continue through.
    Hasta(engine::Time::ScaledTime() + 0.6);
    ui->BotonSiguiente();
    EXPECT_FALSE(hud.menuGanaste->ActiveSelf());
}

TEST_F(Flujo, RestartFromTheLosePanel) {
    Abrir();
    ASSERT_TRUE(EsperarPouch());
    Tirar(kTiro);
    // The lose panel is in place 13 s after the launch, so the restart begins from a finished
    // panel.
    Hasta(engine::Time::ScaledTime() + 13.1);
    ASSERT_TRUE(hud.menuPerdiste->ActiveSelf());
    ui->Reiniciar();
    const double t = engine::Time::ScaledTime();
    EXPECT_TRUE(EstadoJuegos::ModoEnJuego());
    EXPECT_EQ(X(hud.hudArribaIzquierda), Juego1::kEsperaHudIzquierda) << "the HUD jumps out";
    // The count of a level with one character before its shot; it was -1 after the launch.
    EXPECT_EQ(Juego1::EstadoPartida::Actual().count, 0) << "the queue was reset";
    Hasta(t + 0.25);
    // Half-way through the 0.5 s slide up by its own height, on the default ease-out.
    const engine::RectTransform* panel = hud.menuPerdiste->GetComponent<engine::RectTransform>();
    // A quadratic ease-out at half its time has covered 1 - 0.5 * 0.5 = 0.75 of the way. The wide
    // tolerance allows for the frame at which the check lands.
    EXPECT_NEAR(panel->AnchoredPosition().y, 0.75f * panel->LocalRect().height, 20.f);
    Hasta(t + 0.52);
    EXPECT_FALSE(hud.menuPerdiste->ActiveSelf());
    EXPECT_TRUE(Input());
    EXPECT_LT(Y(hud.botonReiniciar), 0.f);
    // The HUD waits 1.5 s again after a restart: still out at 1.45 s, back in place at 1.82 s,
    // after the 0.3 s slide.
    Hasta(t + 1.45);
    EXPECT_EQ(X(hud.hudArribaIzquierda), Juego1::kEsperaHudIzquierda);
    Hasta(t + 1.82);
    EXPECT_NEAR(X(hud.hudArribaIzquierda), 0.f, 1e-3f) << "and slides back in after 1.5 s";
    EXPECT_TRUE(EsperarPouch());
}

TEST_F(Flujo, NextLevel) {
    Abrir();
    Matar();
    Hasta(inicio + 1.6);
    ui->BotonSiguiente();
    // The results buttons need about 1 s to arrive, so the press comes when a player could make
    // it.
    Hasta(engine::Time::ScaledTime() + 1.1);
    ui->SiguienteNivel();
    EXPECT_EQ(Juego1::EstadoPartida::Actual().nivel, 1);
    EXPECT_TRUE(EstadoJuegos::ModoEnJuego());
    EXPECT_EQ(hud.textoMapaNivel->GetText(), "1-2");
    // Level 1 has two characters, and the count starts at one less.
    EXPECT_EQ(Juego1::EstadoPartida::Actual().count, 1) << "the next level's characters";
    EXPECT_FALSE(hud.menuGanaste->ActiveSelf());
    EXPECT_EQ(score.Score(), 0);
    EXPECT_FALSE(estrellas->_start[0]->gameObject().ActiveSelf());
    EXPECT_FALSE(Input());
    const double t = engine::Time::ScaledTime();
    // Input stays blocked during the 0.5 s in which the results buttons leave, so next level
    // cannot be pressed twice on screen.
    Hasta(t + 0.52);
    EXPECT_TRUE(Input());
    EXPECT_GT(X(hud.botonSiguienteNivel), 300.f);
}

TEST_F(Flujo, PauseStopsTimeAndHidesTheHud) {
    Abrir();
    ui->PauseEntrar();
    EXPECT_EQ(engine::Time::TimeScale(), 0.f);
    EXPECT_TRUE(EstadoJuegos::ModoEnPausa());
    EXPECT_TRUE(hud.menuPause->ActiveSelf());
    EXPECT_FALSE(Activo(hud.hudArribaIzquierda));
    EXPECT_FALSE(hud.hudBotones->ActiveSelf());
    const double t = engine::Time::ScaledTime();
    // Frames go on during the pause but scaled time does not, so the first character, due in the
    // pouch after 1.4 s, does not arrive.
    Frames(120);
    EXPECT_EQ(engine::Time::ScaledTime(), t);
    EXPECT_FALSE(Juego1::EstadoPartida::Actual().isPickable) << "nothing moves while paused";
    ui->PauseSalir();
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
    EXPECT_FALSE(hud.menuPause->ActiveSelf());
    EXPECT_TRUE(Activo(hud.hudArribaDerecha));
    EXPECT_TRUE(hud.hudBotones->ActiveSelf());
}

TEST_F(Flujo, TheBackKeyPausesAndResumes) {
    Abrir();
    // The injected key is read in the next frame, hence one frame after each press. The same key
    // enters the pause and leaves it.
    engine::Input::InjectBack();
    Frames(1);
    EXPECT_TRUE(EstadoJuegos::ModoEnPausa());
    EXPECT_TRUE(hud.menuPause->ActiveSelf());
    engine::Input::InjectBack();
    Frames(1);
    EXPECT_TRUE(EstadoJuegos::ModoEnJuego());
    EXPECT_FALSE(hud.menuPause->ActiveSelf());
}

TEST_F(Flujo, ExitResetsTheLevelIndexAndLeaves) {
    // Starts from a level other than 0, so the reset of the index can be seen.
    Juego1::EstadoPartida::Actual().nivel = 1;
    Abrir();
    ui->Salir();
    EXPECT_EQ(Juego1::EstadoPartida::Actual().nivel, 0);
    EXPECT_TRUE(EstadoJuegos::ModoEnPausa());
    EXPECT_FALSE(Input());
    EXPECT_TRUE(personajes._objectos.empty()) << "Clear reached the queue";
    // No frame runs after the exit, so the scene change is still waiting and the state it leaves
    // can be inspected.
    EXPECT_TRUE(engine::World::Get().SceneLoadPending());
}

}  // namespace
