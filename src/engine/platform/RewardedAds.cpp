/*
 * Runs an advert as a small state machine: Load, Show and CloseEarly only change state, and Tick
 * counts the time down and raises the events. A full run goes from idle through loading, loaded,
 * showing and closing back to idle.
 */
#include "engine/platform/RewardedAds.h"

#include <utility>

namespace engine {

void RewardedAd::Load() {
    if (state_ == State::Showing || state_ == State::Loading) return;
    state_ = State::Loading;
    // The duration is copied now, so later changes to the settings do not affect a load under way.
    remaining_ = RewardedAds::Get().settings.loadSeconds;
}

void RewardedAd::Show() {
    if (state_ != State::Loaded) return;
    state_ = State::Showing;
    remaining_ = RewardedAds::Get().settings.showSeconds;
    rewarded_ = false;
}

void RewardedAd::CloseEarly() {
    if (state_ == State::Showing) state_ = State::Closing;
}

void RewardedAd::Tick(double seconds) {
    switch (state_) {
        case State::Loading:
            remaining_ -= seconds;
            // With 0.5 seconds and ticks of 0.2, the third tick reaches -0.1 and ends the load.
            if (remaining_ <= 0) state_ = RewardedAds::Get().settings.loadsFail ? State::Idle : State::Loaded;
            break;
        case State::Showing:
            remaining_ -= seconds;
            if (remaining_ <= 0) {
                rewarded_ = true;
                state_ = State::Closing;
                if (OnUserEarnedReward) OnUserEarnedReward(*this, Reward{});
            }
            break;
        case State::Closing:
            // Closed the frame after the end (or the early close), as a real advert's close arrives.
            state_ = State::Idle;
            // Idle is set before the call so that the handler can start the next Load(); set
            // afterwards, it would overwrite Loading.
            if (OnAdClosed) OnAdClosed(*this);
            break;
        case State::Idle:
        case State::Loaded:
            break;
    }
}

RewardedAds& RewardedAds::Get() {
    static RewardedAds ads;
    return ads;
}

void RewardedAds::Initialize(std::function<void()> onInitialized) {
    initialized_ = true;
    pendingInit_ = onInitialized ? std::move(onInitialized) : [] {};
}

RewardedAd& RewardedAds::CreateRewardedAd(const std::string& unitId) {
    // One advert is held at a time: a second call destroys the first, and references to it become
    // invalid.
    ad_ = std::make_unique<RewardedAd>(unitId);
    return *ad_;
}

const RewardedAd* RewardedAds::Showing() const {
    return ad_ && ad_->Showing() ? ad_.get() : nullptr;
}

void RewardedAds::Tick(double unscaledSeconds) {
    // Emptied before it runs, so the callback fires once and may itself call Initialize.
    if (pendingInit_) std::exchange(pendingInit_, nullptr)();
    if (ad_) ad_->Tick(unscaledSeconds);
}

void RewardedAds::Reset() {
    initialized_ = false;
    pendingInit_ = nullptr;
    ad_.reset();
    settings = Settings{};
}

}  // namespace engine
