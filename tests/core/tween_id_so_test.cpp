/*
 * Checks that TweenKillAll ends the running tweens except those whose id the registry lists, using
 * real tweens on a World object. The fixture installs the tween system after the engine set-up, so
 * tests can create tweens at once.
 */
#include "core/TweenIDSo.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace {

using testing_support::EngineFixture;

class TweenIDSoTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Tweens::Install();
    }
};

TEST_F(TweenIDSoTest, KillAllSparesExactlyTheListedIdsAndTheyStillReplay) {
    auto& o = engine::World::Get().CreateObject("panel");
    auto make = [&](int id) {
        engine::Tween t = engine::Tweens::LocalMoveX(o.transform(), 100.f, 0.5f);
        // A negative id leaves the tween without one, so the kill is also tried on an anonymous
        // tween.
        if (id >= 0) t.SetId(id);
        // With auto-kill off a finished tween stays active and can be played backwards. Pausing
        // keeps the four tweens from driving the same x together.
        t.SetAutoKill(false).Pause();
        return t;
    };
    engine::Tween nine = make(9), ten = make(10), other = make(3), anonymous = make(-1);
    Juego1::TweenIDSo registro;
    registro.IDs = {{"hud", 9}, {"botones", 10}};
    registro.TweenKillAll(false);
    EXPECT_TRUE(nine.IsActive());
    EXPECT_TRUE(ten.IsActive());
    EXPECT_FALSE(other.IsActive());
    EXPECT_FALSE(anonymous.IsActive());

    nine.PlayForward();
    Frames(40);
    EXPECT_FLOAT_EQ(o.transform().LocalPosition().x, 100.f);
    nine.PlayBackwards();
    Frames(40);
    EXPECT_FLOAT_EQ(o.transform().LocalPosition().x, 0.f);
    EXPECT_TRUE(nine.IsActive());
}

TEST_F(TweenIDSoTest, AnEmptyRegistrySparesNothing) {
    auto& o = engine::World::Get().CreateObject("o");
    engine::Tween t = engine::Tweens::LocalMoveX(o.transform(), 1.f, 1.f).SetId(9);
    Juego1::TweenIDSo vacio;
    vacio.TweenKillAll();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FLOAT_EQ(o.transform().LocalPosition().x, 1.f);  // the no-argument form completes first
}

}  // namespace
