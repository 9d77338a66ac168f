#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/RewardedAds.h"
#include "support/EngineFixture.h"

namespace {

using engine::RewardedAds;

class RewardedAdsTest : public testing_support::EngineFixture {
  protected:
    // Advances the stand-in in 1/60 s frames.
    static void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) RewardedAds::Get().Tick(1.0 / 60);
    }

    engine::RewardedAd& Create() {
        auto& ad = RewardedAds::Get().CreateRewardedAd("unit-id");
        ad.OnUserEarnedReward = [this](engine::RewardedAd&, const engine::RewardedAd::Reward&) {
            events.emplace_back("reward");
        };
        ad.OnAdClosed = [this](engine::RewardedAd&) { events.emplace_back("closed"); };
        return ad;
    }
    std::vector<std::string> events;
};

TEST_F(RewardedAdsTest, WatchedToTheEndRewardsThenCloses) {
    auto& ad = Create();
    ad.Show();  // not loaded yet: nothing happens
    EXPECT_FALSE(ad.Showing());
    ad.Load();
    // The extra 0.05 s is three frames, which keeps rounding in the summed frame times from
    // leaving the load unfinished.
    Run(RewardedAds::Get().settings.loadSeconds + 0.05);
    ASSERT_TRUE(ad.IsLoaded());
    ad.Show();
    EXPECT_TRUE(ad.Showing());
    EXPECT_TRUE(events.empty());  // events come from the loop, never from inside Show
    Run(RewardedAds::Get().settings.showSeconds + 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"reward", "closed"}));
    EXPECT_FALSE(ad.IsLoaded());
}

TEST_F(RewardedAdsTest, ClosedEarlyPaysNothing) {
    auto& ad = Create();
    ad.Load();
    // Relies on the current settings: loading must fit in this second, and the show must last
    // longer than the next one, or the ad would not be closed early.
    Run(1);
    ad.Show();
    Run(1);
    ad.CloseEarly();
    Run(0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
}

TEST_F(RewardedAdsTest, FailedLoadStaysUnloadedAndShowDoesNothing) {
    RewardedAds::Get().settings.loadsFail = true;
    auto& ad = Create();
    ad.Load();
    Run(2);
    EXPECT_FALSE(ad.IsLoaded());
    ad.Show();
    // Ten seconds of ticks give a wrongly started show time to deliver its events.
    Run(10);
    EXPECT_TRUE(events.empty());
}

TEST_F(RewardedAdsTest, InitialiseCallbackRunsOnALaterTick) {
    bool called = false;
    RewardedAds::Get().Initialize([&] { called = true; });
    EXPECT_FALSE(called);
    RewardedAds::Get().Tick(0.016);
    EXPECT_TRUE(called);
}

}  // namespace
