// The collectible counter at a win: what is stored, when the one diamond is paid, and what a restart
// forgets; the enemy counter's count per level.

#include <gtest/gtest.h>

#include "core/EstadoPartida.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/PlantillasHud.h"
#include "gameplay/UIManagerJuego.h"
#include "gameplay/gameplay_fixture.h"
#include "hud/HudCoins.h"
#include "hud/HudCoinsSO.h"
#include "hud/HudColeccionables.h"
#include "hud/HudEnemigos.h"

namespace {

// Drives the collectible and enemy counters against a two-level catalogue with real save objects
// and the HUD built and wired by the game's own functions. Pickups are recorded through col, a win
// is settled and confirmed, and the tests then compare the stored flags, the diamond wallet and
// what the HUD shows. The wallet and the counter are read separately, because the wallet changes
// at once while the counter waits for the animation. The current level lives in the shared
// EstadoPartida, so a test that switches level sets it there before calling Next.
class Contadores : public gameplay_test::GameplayFixture {
  protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        // Level 0 gets three collectibles and five enemies, level 1 only two enemies. The expected
        // texts "3/3", "5" and "2" come from these sizes.
        catalogo.nivelesSo[0].posicionesObjectosExtras.resize(3);
        catalogo.nivelesSo[0].posicionesEnemigos.resize(5);
        catalogo.nivelesSo[1].posicionesEnemigos.resize(2);
        d2 = std::make_unique<Juego1::Datos2Juegos>("progreso.json", 0, Juego1::TamanosProgreso{7, {}, {}});
        // The level is passed as a function, so a test that changes nivel after SetUp is followed
        // without rebuilding this object.
        d3 = std::make_unique<Juego1::Datos3Juegos>(
            "niveles.json", 0,
            Juego1::CatalogoNiveles{&catalogo, {3, 0}, [] { return Juego1::EstadoPartida::Actual().nivel; }});
        // DatosSO is given plain pointers; d2 and d3 keep ownership, so they must be created first
        // and outlive its use of them.
        datos = std::make_unique<Juego1::DatosSO>(std::vector<Juego1::Datos2Juegos*>{d2.get()},
                                                  std::vector<Juego1::Datos3Juegos*>{d3.get()});
        Juego1::TipoDeJuego::TipoDeJuegoSet(Juego1::TipoDeJuegoEnum::Juego1);
        datos->CargarDatos();
        Juego1::DatosSO::CargarDatos2Datos3();

        so._prefapDiamante = Juego1::PlantillaDiamanteVolador(RESORTERA_SOURCE_DIR "/assets");
        so._posicionesDiamantes = {{-60.f, 0.f}};
        engine::GameObject& canvas = engine::World::Get().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        hud = Juego1::ConstruirHudJuego(canvas, RESORTERA_SOURCE_DIR "/assets");
        engine::GameObject& o = engine::World::Get().CreateObject("UI");
        ui = &o.AddComponent<Juego1::UIManagerJuego>();
        coins = &o.AddComponent<Juego1::HudCoins>();
        col = &o.AddComponent<Juego1::HudColeccionables>();
        enemigos = &o.AddComponent<Juego1::HudEnemigos>();
        col->_hudCoinsSo = &so;
        Juego1::ConectarHudJuego(hud, *ui, nullptr, nullptr, coins, nullptr);
        Juego1::ConectarContadores(hud, *ui, col, enemigos);
        Frames(1);
    }
    void TearDown() override {
        so.Clear();
        GameplayFixture::TearDown();
    }
    // A win with the given pickups of this attempt and the level flow's save, then its confirmation.
    void Ganar(std::initializer_list<int> tomados) {
        for (int i : tomados) col->Coleccionables(i);
        col->Victoria();
        // The flag after Victoria selects the save: Guardar when collectibles are to be stored,
        // the plain level save otherwise. Either one runs before ButtonNext.
        if (col->_guardarColeccionables)
            col->Guardar();
        else
            Juego1::DatosSO::GuardarDatos3();
        col->ButtonNext();
        // One second outlasts the panel's 0.3 s and the flight's 0.5 s, so callers see the
        // finished state.
        Seconds(1.f);
    }
    // Reads level 0 only, and returns a copy, so a later win does not alter a result already
    // taken.
    std::vector<bool> Guardados() const { return (*d3->Data3().listaColeccionables)[0].coleccionables; }
    int Diamantes() const { return Juego1::DatosSO::Datos1Juegos()->Data1().Diamantes(); }
    float PanelX() const { return hud.hudColeccionables->AnchoredPosition().x; }

    Juego1::HudCoinsSO so;
    Juego1::HudJuegoUI hud;
    Juego1::UIManagerJuego* ui = nullptr;
    Juego1::HudCoins* coins = nullptr;
    Juego1::HudColeccionables* col = nullptr;
    Juego1::HudEnemigos* enemigos = nullptr;
};

TEST_F(Contadores, TheFirstWinThatCompletesTheSetPaysOneDiamondAndOnlyThatOne) {
    EXPECT_EQ(PanelX(), Juego1::HudColeccionables::kXEspera);
    struct Paso {
        std::initializer_list<int> tomados;
        std::vector<bool> guardados;
        int diamantes;
        bool panel;  // the panel slid in
    };
    // Taking collectible 2 first records index 2, whatever the order.
    const Paso pasos[] = {
        {{2}, {false, false, true}, 0, false},
        {{0}, {true, false, true}, 0, false},
        {{1}, {true, true, true}, 1, true},
        {{0, 1, 2}, {true, true, true}, 1, false},
    };
    // The rows build on each other: after rows one and two the store holds 2 and 0, so pickup 1
    // completes the set and the wallet goes from 0 to 1. Row four takes all three again, but the
    // set was already complete, so the wallet stays at 1 and the panel stays away.
    for (const Paso& p : pasos) {
        col->IReset();  // a new attempt starts from what is stored
        Ganar(p.tomados);
        EXPECT_EQ(Guardados(), p.guardados);
        EXPECT_EQ(Diamantes(), p.diamantes);
        EXPECT_EQ(PanelX() == Juego1::HudColeccionables::kXVisible, p.panel) << PanelX();
        if (p.panel) {
            EXPECT_EQ(hud.textoCantidadColeccionables->GetText(), "3/3");
        }
    }
    EXPECT_FALSE(so.GetDiamanteRect(0)->gameObject().ActiveSelf()) << "the diamond landed and was put back";
}

// The full set's diamond is in the wallet at once, but the counter shows it only when the flying diamond
// lands (0.3 s of panel, 0.5 s of flight): a payout coin landing meanwhile refreshes it without it. A
// restart during the flight shows the wallet as it is.
TEST_F(Contadores, TheDiamondCounterCountsTheDiamondWhenItLands) {
    const engine::Text& contador = *hud.diamanteText;
    for (bool reiniciar : {false, true}) {
        SCOPED_TRACE(reiniciar ? "restarted mid-flight" : "landed");
        // The first pass leaves its diamond in the wallet, so the second starts one higher and the
        // checks are relative to antes. Clearing the stored flags next lets the same three pickups
        // complete the set again.
        const int antes = Diamantes();
        (*d3->Data3().listaColeccionables)[0].coleccionables.assign(3, false);
        col->IReset();
        coins->IReset();
        for (int i : {0, 1, 2}) col->Coleccionables(i);
        col->Victoria();
        col->ButtonNext();
        EXPECT_EQ(Diamantes(), antes + 1);
        EXPECT_EQ(contador.GetText(), std::to_string(antes));
        // At 0.5 s the panel's 0.3 s are over and the diamond is 0.2 s into its flight.
        Seconds(0.5f);
        coins->MonedaAterrizada();
        EXPECT_EQ(contador.GetText(), std::to_string(antes)) << "still flying";
        if (reiniciar) {
            col->IReset();
            coins->IReset();
            EXPECT_EQ(contador.GetText(), std::to_string(antes + 1));
            continue;
        }
        // Rewinding first means that a pulse found playing below was started by the landing and
        // not by an earlier refresh.
        coins->_tweenDiamantes.Rewind();
        // This reaches 0.9 s in total, just past the landing at 0.8 s.
        Seconds(0.4f);
        EXPECT_EQ(contador.GetText(), std::to_string(antes + 1));
        EXPECT_TRUE(coins->_tweenDiamantes.IsPlaying()) << "the icon pulses as it lands";
    }
}

TEST_F(Contadores, ARestartForgetsThePickupsOfTheInterruptedAttempt) {
    col->Coleccionables(0);
    col->Coleccionables(1);
    col->Coleccionables(2);
    col->IReset();
    // Winning with no new pickups shows that the three taken before the reset reach neither the
    // store nor the wallet.
    Ganar({});
    EXPECT_EQ(Guardados(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Diamantes(), 0);
}

TEST_F(Contadores, ALevelWithoutCollectiblesSavesThePlainWay) {
    // The level must change before Next, which sets the counter up for it. Level 1 has no
    // collectibles, so even a reported pickup must leave the flag false and pay nothing.
    Juego1::EstadoPartida::Actual().nivel = 1;
    col->Next();
    col->Coleccionables(0);
    col->ButtonNext();
    EXPECT_FALSE(col->_guardarColeccionables);
    EXPECT_EQ(Diamantes(), 0);
}

TEST_F(Contadores, TheEnemyCounterStartsFromTheLevelAndPulsesAtEachDeath) {
    EXPECT_EQ(hud.textoCantidadEnemigos->GetText(), "5");
    // The death is reported through ui, not the counter itself, so this also checks the wiring
    // made in SetUp.
    ui->RestarEnemigos();
    EXPECT_EQ(hud.textoCantidadEnemigos->GetText(), "4");
    EXPECT_TRUE(enemigos->_tweenEnemigosTextos.IsPlaying());
    enemigos->IReset();
    EXPECT_EQ(hud.textoCantidadEnemigos->GetText(), "5");
    Juego1::EstadoPartida::Actual().nivel = 1;
    enemigos->Next();
    EXPECT_EQ(hud.textoCantidadEnemigos->GetText(), "2");
}

}  // namespace
