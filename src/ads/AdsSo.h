#pragma once
// The rewarded-advert component: starts the advertising service once the player has consented, keeps
// one rewarded advert loaded, shows it on request and pays 50 coins per earned reward. One per run: it
// lives on a persistent object the boot creates.

#include <string>

#include "engine/core/Component.h"
#include "engine/platform/RewardedAds.h"

namespace Juego1 {

class AdsSo : public engine::Component {
  public:
    static constexpr int kMonedasPorAnuncio = 50;

    engine::RewardedAd* rewardAd = nullptr;  // created once the service is started
    std::string rewardID;                    // the rewarded advert unit id, a setting

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Starts the service and the first load. Called at the first frame when consent was given earlier,
    // and by the privacy screen when the player accepts.
    void PedirAnuncios();
    // Shows the rewarded advert if one is loaded; otherwise nothing happens.
    void MostrarReward();

    void HandleUserEarnedReward(engine::RewardedAd& sender, const engine::RewardedAd::Reward& reward);
    void OnAdClosedReward(engine::RewardedAd& sender);

  private:
    void PedirReward();
};

}  // namespace Juego1
