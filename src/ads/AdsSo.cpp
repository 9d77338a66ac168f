/*
 * Keeps a single advert component registered in EstadoPartida and feeds it one advert after
 * another. Awake claims the shared pointer, Start begins loading if consent is stored, and closing
 * an advert requests the next, so loading repeats without a timer.
 */
#include "ads/AdsSo.h"

#include "core/EstadoPartida.h"
#include "engine/core/World.h"
#include "engine/platform/Preferences.h"
#include "hud/HudCoins.h"

namespace Juego1 {

void AdsSo::Awake() {
    // A second instance destroys itself and returns before it can replace the registered one or
    // become persistent.
    if (EstadoPartida::Actual().adsSo && EstadoPartida::Actual().adsSo != this) {
        engine::World::Get().Destroy(gameObject());
        return;
    }
    EstadoPartida::Actual().adsSo = this;
    gameObject().MarkPersistent();
}

void AdsSo::OnDestroy() {
    // Only the registered instance clears the pointer, so a duplicate's end leaves the first one
    // in place.
    if (EstadoPartida::Actual().adsSo == this) EstadoPartida::Actual().adsSo = nullptr;
}

void AdsSo::Start() {
    if (EstadoPartida::Actual().adsSo != this) return;
    if (engine::Preferences::Shared().GetInt("Privacidad", 0) == 1) PedirAnuncios();
}

void AdsSo::PedirAnuncios() {
    if (rewardAd) return;  // started already in this run
    engine::RewardedAds& sdk = engine::RewardedAds::Get();
    sdk.Initialize([] {});
    rewardAd = &sdk.CreateRewardedAd(rewardID);
    rewardAd->OnUserEarnedReward = [this](engine::RewardedAd& s, const engine::RewardedAd::Reward& r) {
        HandleUserEarnedReward(s, r);
    };
    rewardAd->OnAdClosed = [this](engine::RewardedAd& s) { OnAdClosedReward(s); };
    PedirReward();
}

void AdsSo::MostrarReward() {
    if (rewardAd && rewardAd->IsLoaded()) rewardAd->Show();
}

void AdsSo::HandleUserEarnedReward(engine::RewardedAd&, const engine::RewardedAd::Reward&) {
    HudCoins::PagarCoins(kMonedasPorAnuncio);
}

void AdsSo::OnAdClosedReward(engine::RewardedAd&) {
    PedirReward();
}

void AdsSo::PedirReward() {
    if (rewardAd) rewardAd->Load();
}

}  // namespace Juego1
