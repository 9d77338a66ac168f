// The win payout in the game scene's HUD: the whole payout reaches the wallet and the disk when the win
// is settled; the flying coins are its picture (how many, when each lands and shows on the counter).

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "economy/ScoreSO.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/PlantillasHud.h"
#include "gameplay/UIManagerJuego.h"
#include "gameplay/gameplay_fixture.h"
#include "hud/HudCoins.h"
#include "hud/HudCoinsSO.h"

namespace {

class Payout : public gameplay_test::GameplayFixture {
  protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        CargarRegistros();
        catalogo.nivelesSo[0].posicionesEnemigos.resize(1);
        score._levelManagerSO = &catalogo;
        so._prefapCoin = Juego1::PlantillaCoinVolador(RESORTERA_SOURCE_DIR "/assets");
        for (int i = 0; i < 6; ++i)
            so._posicionesCoins.push_back({-300.f + 60.f * static_cast<float>(i), -300.f});

        engine::GameObject& canvas = engine::World::Get().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        hud = Juego1::ConstruirHudJuego(canvas, RESORTERA_SOURCE_DIR "/assets");
        coins = &canvas.AddComponent<Juego1::HudCoins>();
        coins->_activarHudCoinsSO = true;
        coins->_hudCoinsSo = &so;
        ui = &engine::World::Get().CreateObject("UI").AddComponent<Juego1::UIManagerJuego>();
        Juego1::ConectarHudJuego(hud, *ui, nullptr, nullptr, coins, nullptr);
        Frames(1);
    }
    void TearDown() override {
        so.Clear();
        GameplayFixture::TearDown();
    }
    // A won level with this score, settled and shown as the level flow does it.
    void Ganar(int puntos) {
        score.ResetearScore();
        score.SumarScore(puntos);
        Juego1::HudCoins::PagarVictoria();
        coins->ButtonNext();
    }
    int Coins() const { return Juego1::DatosSO::Datos1Juegos()->Data1().Coins(); }
    std::string Archivo() const { return carpeta / "Datos1.json"; }
    bool Escrito() const { return std::filesystem::exists(Archivo()); }
    // The wallet as the next start of the game would load it.
    static int CoinsGuardados() {
        Juego1::Datos1Juegos leido;
        leido.CargarDatos();
        return leido.Data1().Coins();
    }

    Juego1::ScoreSO score;
    Juego1::HudCoinsSO so;
    Juego1::HudJuegoUI hud;
    Juego1::HudCoins* coins = nullptr;
    Juego1::UIManagerJuego* ui = nullptr;
};

TEST_F(Payout, ThePayoutIsSavedAtOnceAndThreeCoinsCountItUpOneAfterAnother) {
    Ganar(45000);
    EXPECT_EQ(Coins(), 3);
    EXPECT_EQ(CoinsGuardados(), 3);
    EXPECT_EQ(hud.coinsText->GetText(), "0");
    EXPECT_TRUE(hud.hudCoinsPadre->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(hud.hudCoins->AnchoredPosition().y, hud.hudCoins->LocalRect().height);
    Seconds(0.3f);  // the bar has slid in
    EXPECT_NEAR(hud.hudCoins->AnchoredPosition().y, 0.f, 1e-3f);
    // Coin i starts 0.1 (i + 1) s later and lands 0.5 s after its start.
    const float aterrizajes[] = {0.6f, 0.7f, 0.8f};
    float t = 0.f;
    for (int i = 0; i < 3; ++i) {
        Seconds(aterrizajes[i] - 0.03f - t);
        EXPECT_EQ(hud.coinsText->GetText(), std::to_string(i)) << "before coin " << i;
        EXPECT_TRUE(so.GetCoinsRect(i)->gameObject().ActiveSelf());
        Seconds(0.05f);
        t = aterrizajes[i] + 0.02f;
        EXPECT_EQ(hud.coinsText->GetText(), std::to_string(i + 1)) << "after coin " << i;
        EXPECT_FALSE(so.GetCoinsRect(i)->gameObject().ActiveSelf());
        const engine::Vec2 llegada =
            so.GetCoinsRect(i)->ScreenCenter() -
            hud.imagenCoin->gameObject().GetComponent<engine::RectTransform>()->ScreenCenter();
        EXPECT_LT(llegada.Length(), 1.f) << "coin " << i << " landed on the icon";
    }
    EXPECT_EQ(Coins(), 3);
    EXPECT_EQ(CoinsGuardados(), 3);
    EXPECT_FALSE(so.GetCoinsRect(3)->gameObject().ActiveSelf());  // only three flew
}

// A save the disk refuses is undone, and the counter shows the restored wallet again whatever it showed
// meanwhile: economy refreshes the HUD above it through the seam the HUD registers in.
TEST_F(Payout, AnUndoneSaveShowsTheRestoredWalletAgain) {
    const int antes = Coins();
    coins->_coinsText->SetText("999");
    const engine::FileCalls sistema = engine::SystemFileCalls();
    engine::SystemFileCalls().write = [](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    Juego1::HudCoins::PagarCoins(5);
    engine::SystemFileCalls() = sistema;
    EXPECT_EQ(Coins(), antes);
    EXPECT_EQ(coins->_coinsText->GetText(), std::to_string(antes));
}

TEST_F(Payout, CoinsByScoreBand) {
    struct Caso {
        int score, coins;
    };
    int total = 0;
    for (Caso c : {Caso{12000, 1}, Caso{40000, 3}, Caso{52000, 6}}) {
        Ganar(c.score);
        total += c.coins;
        EXPECT_EQ(CoinsGuardados(), total) << c.score;
        Seconds(2.f);
        EXPECT_EQ(Coins(), total) << c.score;
        EXPECT_EQ(hud.coinsText->GetText(), std::to_string(total));
        coins->IReset();
        EXPECT_FALSE(hud.hudCoinsPadre->gameObject().ActiveSelf());
    }
}

TEST_F(Payout, ASceneWithoutFlyingCoinsShowsTheWholePayoutAtOnce) {
    coins->_activarHudCoinsSO = false;
    Ganar(52000);
    EXPECT_EQ(Coins(), 6);
    EXPECT_EQ(hud.coinsText->GetText(), "6");
    EXPECT_FALSE(hud.hudCoinsPadre->gameObject().ActiveSelf());
}

TEST_F(Payout, ARestartDuringTheFlyingCoinsLosesNone) {
    Ganar(52000);
    Seconds(0.3f + 0.75f);  // coins 0 and 1 have landed (at 0.9 s and 1.0 s)
    EXPECT_EQ(hud.coinsText->GetText(), "2");
    engine::Tweens::KillAll();
    coins->IReset();
    EXPECT_EQ(hud.coinsText->GetText(), "6");
    Seconds(1.f);
    EXPECT_EQ(Coins(), 6);
    EXPECT_EQ(CoinsGuardados(), 6);
}

TEST_F(Payout, WalletChangesStopAtTheLargestBalanceInsteadOfWrapping) {
    Juego1::DatosSO::Datos1Juegos()->Data1().Coins() = 2147483645;
    Ganar(52000);
    EXPECT_EQ(Coins(), 2147483647);
    EXPECT_EQ(CoinsGuardados(), 2147483647);
    Juego1::HudCoins::PagarCoins(50);
    EXPECT_EQ(CoinsGuardados(), 2147483647);
    Juego1::Data1 monedero;
    monedero.Diamantes() = 2147483647;
    monedero.SumarDiamantes(1);
    EXPECT_EQ(monedero.Diamantes(), 2147483647);
}

TEST_F(Payout, ThePulsePlaysAtTimeScaleZero) {
    engine::Time::SetTimeScale(0.f);
    coins->AnimacionCoins();
    engine::Transform& icono = hud.imagenCoin->transform();
    Frames(6);  // 0.1 s of real time
    EXPECT_NEAR(icono.LocalScale().x, 1.1f, 0.01f);
    Frames(6);
    EXPECT_NEAR(icono.LocalScale().x, 1.f, 1e-4f);
}

}  // namespace
