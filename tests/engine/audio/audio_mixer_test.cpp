/*
 * Checks the decibel conversions on their own, then a mixer whose groups are driven through
 * exposed parameter names. The conversion tests pin a usable range of -80 dB to +20 dB, whose
 * bottom reads as a gain of exactly zero. The mixer tests share a fixture that binds three names
 * to two groups; they write through a name and read back from the group or through the same name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Decibels.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Decibels, LevelsMapToGainsAndBack) {
    struct Row {
        float decibels;
        float gain;
    };
    // The options sliders run from 0.0001 (-80 dB, muted) to 1 (0 dB).
    const Row rows[] = {{0.f, 1.f},      {-6.0206f, 0.5f}, {-20.f, 0.1f}, {-40.f, 0.01f},
                        {-60.f, 0.001f}, {6.0206f, 2.f},   {20.f, 10.f}};
    for (const Row& r : rows) {
        // Relative tolerance, as the gains span 0.001 to 10: a fixed 1e-3 would accept plain
        // silence for the -60 dB row.
        EXPECT_NEAR(engine::DecibelsToLinear(r.decibels), r.gain, r.gain * 1e-4f) << r.decibels << " dB";
        EXPECT_NEAR(engine::LinearToDecibels(r.gain), r.decibels, 1e-3f) << r.gain;
    }
}

TEST(Decibels, SilenceAndOutOfRangeValues) {
    EXPECT_EQ(engine::DecibelsToLinear(-80.f), 0.f);
    EXPECT_EQ(engine::DecibelsToLinear(-200.f), 0.f);
    // NaN fails every ordered comparison, so an ordinary range check can let it through; it has to
    // end as silence.
    EXPECT_EQ(engine::DecibelsToLinear(kNaN), 0.f);
    EXPECT_GT(engine::DecibelsToLinear(-79.9f), 0.f);
    EXPECT_NEAR(engine::DecibelsToLinear(60.f), 10.f, 1e-4f);  // capped at +20 dB

    EXPECT_FLOAT_EQ(engine::LinearToDecibels(0.0001f), -80.f);
    for (float muted : {0.f, 1e-9f, -1.f, kNaN})
        EXPECT_FLOAT_EQ(engine::LinearToDecibels(muted), -80.f) << muted;
    EXPECT_FLOAT_EQ(engine::LinearToDecibels(1000.f), 20.f);
}

class MixerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The pointer is used after the second AddGroup, so adding a group must not move the
        // earlier ones.
        music = &mixer.AddGroup("Music");
        effects = &mixer.AddGroup("Effects");
        mixer.ExposeParameter("MusicVolume", *music, engine::MixerControl::Volume);
        mixer.ExposeParameter("EffectsVolume", *effects, engine::MixerControl::Volume);
        mixer.ExposeParameter("EffectsPitch", *effects, engine::MixerControl::Pitch);
    }
    engine::AudioMixer mixer;
    engine::AudioMixerGroup* music = nullptr;
    engine::AudioMixerGroup* effects = nullptr;
};

TEST_F(MixerTest, NamedParametersReachTheirGroupAndControl) {
    EXPECT_TRUE(mixer.SetFloat("EffectsVolume", -6.0206f));
    EXPECT_TRUE(mixer.SetFloat("EffectsPitch", 0.5f));
    EXPECT_NEAR(effects->Gain(), 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(effects->Pitch(), 0.5f);
    EXPECT_FLOAT_EQ(music->VolumeDecibels(), 0.f);
    EXPECT_FLOAT_EQ(music->Pitch(), 1.f);
    EXPECT_FLOAT_EQ(*mixer.GetFloat("EffectsPitch"), 0.5f);
    EXPECT_EQ(mixer.FindGroup("Effects"), effects);

    EXPECT_FALSE(mixer.SetFloat("Unknown", 3.f));
    EXPECT_FALSE(mixer.GetFloat("Unknown").has_value());

    mixer.ExposeParameter("EffectsPitch", *music, engine::MixerControl::Pitch);  // rebinding
    ASSERT_TRUE(mixer.SetFloat("EffectsPitch", 2.f).Ok());
    EXPECT_FLOAT_EQ(music->Pitch(), 2.f);
    // Rebinding moves only the name: the old target keeps the 0.5 it was last given.
    EXPECT_FLOAT_EQ(effects->Pitch(), 0.5f);
}

TEST_F(MixerTest, ValuesAreClampedToWhatTheOutputCanDo) {
    ASSERT_TRUE(mixer.SetFloat("MusicVolume", -300.f).Ok());
    EXPECT_FLOAT_EQ(*mixer.GetFloat("MusicVolume"), -80.f);
    EXPECT_EQ(music->Gain(), 0.f);
    ASSERT_TRUE(mixer.SetFloat("MusicVolume", kNaN).Ok());
    EXPECT_EQ(music->Gain(), 0.f);
    ASSERT_TRUE(mixer.SetFloat("MusicVolume", 50.f).Ok());
    EXPECT_FLOAT_EQ(*mixer.GetFloat("MusicVolume"), 20.f);
    ASSERT_TRUE(mixer.SetFloat("EffectsPitch", 0.f).Ok());
    EXPECT_FLOAT_EQ(effects->Pitch(), engine::AudioMixerGroup::kMinPitch);
    ASSERT_TRUE(mixer.SetFloat("EffectsPitch", kNaN).Ok());
    // The pitch stood at kMinPitch just before, so reading 1 shows that NaN resets it and is not
    // merely ignored.
    EXPECT_FLOAT_EQ(effects->Pitch(), 1.f);
}

}  // namespace
