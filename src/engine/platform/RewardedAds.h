#pragma once
// STAND-IN for a mobile advertising SDK's rewarded video adverts. No such SDK exists on the desktop, so
// this service keeps the SDK's operations and events (initialise, create a rewarded advert for a unit
// id, load with a default request, is-loaded, show, user-earned-reward and advert-closed) and "shows" a
// timed full-screen placeholder instead of a video. The placeholder can be watched to the end (reward,
// then closed) or closed early (closed only). Events are raised on the main thread, from the frame loop,
// never from inside the call that caused them.

#include <functional>
#include <memory>
#include <string>

namespace engine {

class RewardedAd {
  public:
    // What the SDK reports with a reward; the game ignores its amount and type.
    struct Reward {
        std::string type = "coins";
        double amount = 1;
    };
    std::function<void(RewardedAd& sender, const Reward&)> OnUserEarnedReward;
    std::function<void(RewardedAd& sender)> OnAdClosed;

    const std::string& UnitId() const { return unitId_; }
    // Starts loading with a default request; the advert becomes loaded a little later, or stays
    // unloaded when loads are set to fail.
    void Load();
    bool IsLoaded() const { return state_ == State::Loaded; }
    // Shows the placeholder full screen if loaded; otherwise does nothing.
    void Show();
    bool Showing() const { return state_ == State::Showing; }
    // Seconds of the placeholder left while showing.
    double RemainingSeconds() const { return state_ == State::Showing ? remaining_ : 0.0; }
    // The viewer closes the placeholder before its end: no reward.
    void CloseEarly();

    // Advances loading and showing by real (unscaled) time; called by RewardedAds once a frame.
    void Tick(double seconds);

    explicit RewardedAd(std::string unitId) : unitId_(std::move(unitId)) {}

  private:
    enum class State { Idle, Loading, Loaded, Showing, Closing };
    std::string unitId_;
    State state_ = State::Idle;
    double remaining_ = 0.0;
    bool rewarded_ = false;
};

class RewardedAds {
  public:
    static RewardedAds& Get();

    // Settings of the stand-in (tests and the command line may change them).
    struct Settings {
        double loadSeconds = 0.5;  // time a load takes
        double showSeconds = 5.0;  // length of the placeholder "video"
        bool loadsFail = false;    // every load ends unloaded
    };
    Settings settings;

    // The SDK's initialise: the callback runs on a later frame.
    void Initialize(std::function<void()> onInitialized);
    bool Initialized() const { return initialized_; }
    // The SDK's "create rewarded advert"; the service keeps it alive for the run.
    RewardedAd& CreateRewardedAd(const std::string& unitId);
    // The advert currently showing, if any (for drawing the placeholder).
    const RewardedAd* Showing() const;

    // Drives pending callbacks, loads and shows. Installed on the loop by the app.
    void Tick(double unscaledSeconds);
    void Reset();  // tests

  private:
    bool initialized_ = false;
    std::function<void()> pendingInit_;
    std::unique_ptr<RewardedAd> ad_;
};

}  // namespace engine
