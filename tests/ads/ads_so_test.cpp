/*
 * Drives the rewarded advert component through consent, loading, showing and paying, against a
 * real wallet saved in a temporary folder. Boot creates the component and runs its first frame;
 * Play then advances the game loop and the advert service together, so loads and showings finish
 * in simulated time.
 */
#include "ads/AdsSo.h"
#include "core/EstadoPartida.h"
#include "economy/save_app.h"
#include "economy/save_fixture.h"
#include "engine/core/World.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/RewardedAds.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"
#include "hud/HudCoins.h"
#include "support/EngineFixture.h"

namespace {

using engine::RewardedAds;
using testing_support::EngineFixture;

class AdsSoTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The data folder is opened before the save app is built, so what the app saves lands
        // where WalletBytes reads it.
        ASSERT_TRUE(engine::OpenDataFolder(folder.path()).Ok());
        app = std::make_unique<save_test::SaveApp>();
    }

    Juego1::AdsSo& Boot() {
        auto& o = engine::World::Get().CreateObject("ads");
        auto& ads = o.AddComponent<Juego1::AdsSo>();
        ads.rewardID = "unit";
        Frames(1);
        return ads;
    }
    // Runs the loop with the stand-in ticking on real time, as the app installs it.
    void Play(double seconds) {
        // Each pass runs one frame and then gives the advert service the same 1/60 s, so Play(1)
        // is about 60 passes.
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            Frames(1);
            RewardedAds::Get().Tick(1.0 / 60);
        }
    }
    std::string WalletBytes() { return save_test::ReadAll(folder / "Datos1.json"); }

    // Declared before the app: members are destroyed in reverse order, so the folder outlives the
    // app that saves into it.
    save_test::TempFolder folder;
    std::unique_ptr<save_test::SaveApp> app;
};

TEST_F(AdsSoTest, NothingIsRequestedBeforeConsentAndAcceptingStartsTheFirstLoad) {
    Juego1::AdsSo& ads = Boot();
    EXPECT_FALSE(RewardedAds::Get().Initialized());
    ads.MostrarReward();  // the reward button does nothing
    EXPECT_EQ(ads.rewardAd, nullptr);
    ads.PedirAnuncios();  // the privacy screen's accept
    EXPECT_TRUE(RewardedAds::Get().Initialized());
    ASSERT_NE(ads.rewardAd, nullptr);
    Play(1);
    EXPECT_TRUE(ads.rewardAd->IsLoaded());
}

TEST_F(AdsSoTest, EarlierConsentStartsAtTheFirstFrame) {
    // Stored before Boot, because the component's first frame is where it must be found.
    ASSERT_TRUE(engine::Preferences::Shared().SetInt("Privacidad", 1).Ok());
    Juego1::AdsSo& ads = Boot();
    EXPECT_NE(ads.rewardAd, nullptr);
}

TEST_F(AdsSoTest, WatchedToTheEndPaysFiftyCoinsOnceShowsThemAndLoadsTheNext) {
    // The shop's wallet bar: its counter and coin icon.
    engine::GameObject& canvas = engine::World::Get().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& hud = canvas.AddComponent<Juego1::HudCoins>();
    hud._coinsText = &engine::AddLabel(engine::CreateUIElement(canvas, "Coins", {}), "", 20.f);
    hud._imagenCoin = &engine::AddImage(engine::CreateUIElement(canvas, "Coin", {}), nullptr);
    Juego1::AdsSo& ads = Boot();
    // The label was created empty, so "0" shows that the HUD filled it in from the wallet.
    EXPECT_EQ(hud._coinsText->GetText(), "0");
    ads.PedirAnuncios();
    Play(1);
    ads.MostrarReward();
    // Half a second beyond the showing time, so the advert reaches its end and closes by itself.
    Play(RewardedAds::Get().settings.showSeconds + 0.5);
    EXPECT_EQ(app->Wallet().Coins(), 50);
    // The payment has already been written to disk, not just added in memory.
    EXPECT_FALSE(WalletBytes().empty());
    EXPECT_EQ(hud._coinsText->GetText(), "50");
    EXPECT_TRUE(hud._tweenCoins.IsPlaying()) << "the coin counter pulses";
    Play(1);
    EXPECT_TRUE(ads.rewardAd->IsLoaded());  // the next one loaded after the close
    // Another second of play, with the next advert loaded, adds no second payment.
    EXPECT_EQ(app->Wallet().Coins(), 50);
}

TEST_F(AdsSoTest, ClosingEarlyPaysNothing) {
    Juego1::AdsSo& ads = Boot();
    ads.PedirAnuncios();
    Play(1);
    ads.MostrarReward();
    Play(1);
    // One second into the showing; this stays an early close only while showSeconds is longer than
    // that.
    ads.rewardAd->CloseEarly();
    Play(1);
    EXPECT_EQ(app->Wallet().Coins(), 0);
}

TEST_F(AdsSoTest, ASecondAdvertObjectRemovesItself) {
    Juego1::AdsSo& first = Boot();
    Boot();
    EXPECT_EQ(Juego1::EstadoPartida::Actual().adsSo, &first);
    // The duplicate's whole object has gone, not just its component; the frame inside the second
    // Boot is enough for that.
    EXPECT_EQ(engine::World::Get().Roots().size(), 1u);
}

}  // namespace
