/*
 * Drives the tween engine through the real world and loop and checks where objects stand after a
 * counted number of frames. A typical case makes an object, starts a tween on it, steps the loop
 * with Frames and compares the position or scale exactly, which holds because 0.125 s and the
 * chosen durations are exact in binary. A Tween here is a handle: the tests keep it to steer and
 * query the tween, also after that has ended. Callbacks count into locals captured by reference.
 * Loops, endings and rotations are table-driven, with the expected numbers in the rows.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/Math.h"
#include "tween_fixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;
using engine::Vec3;

using TweenTest = TweenFixture;

// One tween slides a panel in and out repeatedly. At 0.125 s a frame its 0.5 s take four frames,
// so Frames(5) runs one frame past the end and would show an overshoot or a second start.
TEST_F(TweenTest, BuiltOncePausedTweenReplaysBetweenTheSameTwoPositions) {
    auto& panel = Make("panel");
    SetX(panel, -500.f);
    // Without auto-kill off the tween would be gone after its first arrival and the later calls on
    // the handle would do nothing. Pause comes before any frame runs, so the panel is still at
    // -500 when play begins.
    Tween slide = Tweens::LocalMoveX(panel.transform(), 0.f, 0.5f).SetAutoKill(false).SetId(9).Pause();
    Frames(4);
    EXPECT_EQ(X(panel), -500.f) << "a paused tween does not move";

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        slide.PlayForward();
        EXPECT_TRUE(slide.IsPlaying());
        Frames(5);
        EXPECT_EQ(X(panel), 0.f);
        EXPECT_TRUE(slide.IsComplete());
        EXPECT_FALSE(slide.IsPlaying());
        EXPECT_TRUE(slide.IsActive()) << "auto-kill off keeps it";

        SetX(panel, 0.f);
        slide.PlayBackwards();
        EXPECT_TRUE(slide.IsBackwards());
        // Two of the four frames back: the panel must be strictly between the ends. The exact
        // value is not checked, since this tween keeps the default ease.
        Frames(2);
        EXPECT_GT(X(panel), -500.f);
        EXPECT_LT(X(panel), 0.f);
        Frames(3);
        EXPECT_EQ(X(panel), -500.f);
        EXPECT_FALSE(slide.IsPlaying()) << "backwards pauses at the start";
        EXPECT_TRUE(slide.IsActive()) << "backwards never kills";
        SetX(panel, 77.f);  // replaying must not recapture the start
    }
    // The last round left the panel at 77. This extra trip out and back shows that the tween still
    // runs between -500 and 0 after that second disturbance, and not from 77.
    slide.PlayForward();
    Frames(5);
    EXPECT_EQ(X(panel), 0.f);
    slide.PlayBackwards();
    Frames(5);
    EXPECT_EQ(X(panel), -500.f);
}

// Flip turns the direction around and Play sets the tween moving; the two are separate steps. The
// growth takes 0.25 s, two frames, so each Frames(2) covers one whole trip between 1 and 1.1.
TEST_F(TweenTest, FlipThenPlayTogglesAKeptTween) {
    auto& tab = Make("tab");
    Tween grow = Tweens::Scale(tab.transform(), 1.1f, 0.25f).SetAutoKill(false);
    Frames(2);
    ASSERT_EQ(tab.transform().LocalScale().x, 1.1f);
    grow.Flip();
    Frames(2);
    EXPECT_EQ(tab.transform().LocalScale().x, 1.1f) << "flip alone does not play a tween waiting at its end";
    grow.Play();
    Frames(2);
    EXPECT_EQ(tab.transform().LocalScale().x, 1.f);
    EXPECT_TRUE(grow.IsBackwards());
    grow.Flip().Play();
    Frames(2);
    EXPECT_EQ(tab.transform().LocalScale().x, 1.1f);
}

// With a linear ease, 8 units in 1 s make one unit a frame: four frames out reach 4, two back
// reach 2, and the remaining two end at 0 within the next ten. Arriving at the start counts as a
// pause and not as a completion, so the handle stays active although auto-kill was left at its
// default.
TEST_F(TweenTest, PlayBackwardsFromMidwayNeverCompletes) {
    auto& o = Make("o");
    int completed = 0;
    Tween t = Tweens::LocalMoveX(o.transform(), 8.f, 1.f).SetEase(Ease::Linear).OnComplete([&completed] {
        ++completed;
    });
    Frames(4);
    EXPECT_EQ(X(o), 4.f);
    t.PlayBackwards();
    Frames(2);
    EXPECT_EQ(X(o), 2.f);
    Frames(10);
    EXPECT_EQ(X(o), 0.f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(completed, 0);
}

// One row of the loop table. With 8 units a pass, a quarter of the second pass is 2 units: a
// restarting tween stands at 0 + 2 = 2, a yoyo on its way back at 8 - 2 = 6. The end depends on
// the parity for a yoyo, 0 after two passes and 8 after three.
struct LoopCase {
    LoopType type;
    int loops;
    float atOneAndAQuarter;  // value after 1.25 passes, linear 0 -> 8 in 1 s
    float atEnd;
};

class TweenLoops : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, PassesAndCallbacks) {
    const LoopCase c = GetParam();
    auto& o = Make("o");
    int loopsDone = 0, completed = 0;
    Tween t = Tweens::LocalMoveX(o.transform(), 8.f, 1.f)
                  .SetEase(Ease::Linear)
                  .SetLoops(c.loops, c.type)
                  .OnLoop([&loopsDone] { ++loopsDone; })
                  .OnComplete([&completed] { ++completed; });
    // Ten frames are 1.25 s, so exactly one pass has ended and the loop callback must have fired
    // once.
    Frames(10);
    EXPECT_EQ(X(o), c.atOneAndAQuarter);
    EXPECT_EQ(loopsDone, 1);
    // Counted on top of the ten frames already run, this passes the end by ten frames for every
    // row: with two loops, 26 frames against the 16 needed. A callback fired again after the end
    // would show in the counts. The last pass raises OnLoop too, so loopsDone equals the number of
    // loops, next to a single OnComplete.
    Frames(8 * c.loops);
    EXPECT_EQ(X(o), c.atEnd);
    EXPECT_EQ(loopsDone, c.loops);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenLoops,
                         ::testing::Values(LoopCase{LoopType::Yoyo, 2, 6.f, 0.f},  // to the target and back
                                           LoopCase{LoopType::Yoyo, 3, 6.f, 8.f},
                                           LoopCase{LoopType::Restart, 2, 2.f, 8.f},
                                           LoopCase{LoopType::Restart, 3, 2.f, 8.f}),
                         [](const auto& info) {
                             // GoogleTest wants names that are unique and made of letters, digits
                             // and underscores; type and count together tell the rows apart, as in
                             // Yoyo3Times. A second row with the same pair would need more in its
                             // name.
                             return std::string(info.param.type == LoopType::Yoyo ? "Yoyo" : "Restart") +
                                    std::to_string(info.param.loops) + "Times";
                         });

// A pass lasts four frames, so 400 frames are 100 passes and the next one heads out again. That
// evenness decides the value below: Complete ends the current pass at its own far end, 8, where a
// pass coming back would end at 0.
TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    auto& o = Make("o");
    int completed = 0;
    Tween t = Tweens::LocalMoveX(o.transform(), 8.f, 0.5f)
                  .SetLoops(engine::kInfiniteLoops, LoopType::Yoyo)
                  .OnComplete([&completed] { ++completed; });
    Frames(400);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(completed, 0);
    Frames(2);  // 0.25 s into an even pass (going out)
    t.Complete();
    EXPECT_EQ(X(o), 8.f) << "completing an endless loop ends the current pass";
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
}

// The ways a tween can be brought to an end. The order matters: the suite's name generator uses
// the value as an index into its list of strings, so a new entry must go into both at the same
// place.
enum class Ending { Complete, Kill, KillCompleting, KillAll, KillAllCompleting, KillTarget };
// What one ending should leave behind: how many times OnComplete ran, whether the object jumped to
// its target or stayed where it was, and whether the handle still answers as active.
struct EndingCase {
    Ending ending;
    bool autoKill;
    int completions;
    bool atEnd;
    bool aliveAfter;
};

class TweenEndings : public TweenFixture, public ::testing::WithParamInterface<EndingCase> {};

// Ends a tween part way in each manner, then lets time pass to see that nothing more happens than
// the row allows.
TEST_P(TweenEndings, CallbacksAndWhatRemains) {
    const EndingCase c = GetParam();
    auto& o = Make("o");
    int completed = 0, updates = 0;
    Tween t = Tweens::LocalMoveX(o.transform(), 8.f, 1.f)
                  .SetEase(Ease::Linear)
                  .SetAutoKill(c.autoKill)
                  .OnComplete([&completed] { ++completed; })
                  .OnUpdate([&updates] { ++updates; });
    // A quarter of the way: two frames at one unit each put the object at 2. That is the value
    // expected below when the ending does not complete the move.
    Frames(2);
    switch (c.ending) {
        case Ending::Complete:
            t.Complete();
            break;
        case Ending::Kill:
            t.Kill();
            break;
        case Ending::KillCompleting:
            t.Kill(true);
            break;
        case Ending::KillAll:
            Tweens::KillAll(false);
            break;
        case Ending::KillAllCompleting:
            Tweens::KillAll(true);
            break;
        case Ending::KillTarget:
            Tweens::Kill(o);
            break;
    }
    EXPECT_EQ(completed, c.completions);
    EXPECT_EQ(X(o), c.atEnd ? 8.f : 2.f);
    EXPECT_EQ(t.IsActive(), c.aliveAfter);
    const int updatesBefore = updates;
    // A marker that lies outside the 0 to 8 path. The twelve frames that follow are more than the
    // six the move still had, so a tween that was still alive would overwrite it.
    SetX(o, -1.f);
    Frames(12);
    EXPECT_EQ(completed, c.completions) << "no second completion, no callback after a kill";
    // Only dead tweens are held to this. A completed tween with auto-kill off stays active, and
    // the test makes no claim about its update callback or the marker.
    if (!c.aliveAfter) {
        EXPECT_EQ(updates, updatesBefore);
        EXPECT_EQ(X(o), -1.f) << "a killed tween never touches its target again";
    }
    t.Complete();  // on a dead or already completed tween: nothing
    EXPECT_EQ(completed, c.completions);
}

// Auto-kill matters only for Complete: a kept tween survives it, as the second row says. Every
// kill ends a kept tween as well, and the completing kills first bring it to 8 and call OnComplete
// once.
INSTANTIATE_TEST_SUITE_P(Tween, TweenEndings,
                         ::testing::Values(EndingCase{Ending::Complete, true, 1, true, false},
                                           EndingCase{Ending::Complete, false, 1, true, true},
                                           EndingCase{Ending::Kill, true, 0, false, false},
                                           EndingCase{Ending::KillCompleting, true, 1, true, false},
                                           EndingCase{Ending::KillCompleting, false, 1, true, false},
                                           EndingCase{Ending::KillAll, false, 0, false, false},
                                           EndingCase{Ending::KillAllCompleting, false, 1, true, false},
                                           EndingCase{Ending::KillTarget, true, 0, false, false}),
                         ([](const auto& info) {
                             // Listed in the order of Ending, since the enum value picks the
                             // string. The suffix keeps apart the rows that share an ending, such
                             // as Complete_AutoKill and Complete_Kept.
                             const char* names[] = {"Complete",          "Kill",
                                                    "KillCompleting",    "KillAll",
                                                    "KillAllCompleting", "KillTarget"};
                             return std::string(names[static_cast<int>(info.param.ending)]) +
                                    (info.param.autoKill ? "_AutoKill" : "_Kept");
                         }));

// Two paused tweens with ids share the scene with a running one under another id, one without an
// id and an endless sequence. The ids on the list must survive KillAll in working order, still
// able to play both ways.
TEST_F(TweenTest, KillAllSparesExactlyTheListedIds) {
    auto& a = Make("a");
    auto& b = Make("b");
    auto& other = Make("other");
    SetX(a, -4.f);
    SetX(b, -4.f);
    Tween t9 = Tweens::LocalMoveX(a.transform(), 0.f, 0.5f).SetAutoKill(false).SetId(9).Pause();
    Tween t10 = Tweens::LocalMoveX(b.transform(), 0.f, 0.5f).SetAutoKill(false).SetId(10).Pause();
    Tween t11 = Tweens::LocalMoveY(other.transform(), 5.f, 3.f).SetId(11);
    Tween noId = Tweens::Scale(other.transform(), 2.f, 3.f);
    engine::Sequence seq = Tweens::NewSequence().SetId(4).AppendInterval(1.f).SetLoops(-1);
    Frames(1);
    // Four tweens and the sequence make five. Paused ones count as active, and the sequence with
    // its interval counts once.
    ASSERT_EQ(Tweens::ActiveCount(), 5);

    const std::array<int, 2> spare = {9, 10};
    // The return value is the number killed: the tween with id 11, the one without an id and the
    // sequence. With the two spared that adds up to the five counted before.
    EXPECT_EQ(Tweens::KillAll(false, spare), 3);
    EXPECT_EQ(Tweens::ActiveCount(), 2);
    EXPECT_FALSE(t11.IsActive());
    EXPECT_FALSE(noId.IsActive());
    EXPECT_FALSE(seq.IsActive());

    // The spared tweens were paused before their first frame; they must still take -4 as their
    // start, reach 0 in four frames and come back in another four.
    for (Tween* t : {&t9, &t10}) t->PlayForward();
    Frames(4);
    EXPECT_EQ(X(a), 0.f);
    EXPECT_EQ(X(b), 0.f);
    for (Tween* t : {&t9, &t10}) t->PlayBackwards();
    Frames(4);
    EXPECT_EQ(X(a), -4.f);
    EXPECT_EQ(X(b), -4.f);

    EXPECT_EQ(Tweens::KillAll(), 2) << "an empty list spares nothing";
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, KillTargetKillsOnlyThatObjectsTweens) {
    auto& a = Make("a");
    auto& b = Make("b");
    Tween a1 = Tweens::LocalMoveX(a.transform(), 8.f, 1.f);
    // A generic tween moves nothing the engine can recognise, only its getter and setter do. The
    // object passed first is what ties it to an owner, so that killing by target finds it.
    Tween a2 = Tweens::To(
        a, [&a] { return a.transform().LocalScale().x; },
        [&a](float s) {
            a.transform().SetLocalScale({s, s, 1});
        },
        3.f, 1.f);
    Tween b1 = Tweens::LocalMoveX(b.transform(), 8.f, 1.f);
    EXPECT_EQ(Tweens::Kill(a), 2);
    EXPECT_FALSE(a1.IsActive());
    EXPECT_FALSE(a2.IsActive());
    Frames(1);
    // Both tweens of this object died before the first frame ran, so it has not moved at all,
    // while the other object's tween has.
    EXPECT_EQ(X(a), 0.f);
    EXPECT_GT(X(b), 0.f);
    EXPECT_TRUE(b1.IsActive());
}

// Covers a running and a paused tween on one object. The single counter serves both callbacks, so
// one number shows an update or a completion that should not come.
TEST_F(TweenTest, DestroyedTargetKillsItsTweenSilently) {
    auto& o = Make("o");
    int calls = 0;
    Tween t =
        Tweens::LocalMoveX(o.transform(), 8.f, 1.f).OnUpdate([&calls] { ++calls; }).OnComplete([&calls] {
            ++calls;
        });
    Tween paused = Tweens::Scale(o.transform(), 2.f, 1.f).Pause();
    Frames(1);
    const int before = calls;
    engine::World::Get().Destroy(o);  // deferred to the end of the frame, after the tween update
    // The object is still there while this frame's tweens update, hence exactly one more call. Its
    // removal at the frame's end takes both tweens along.
    Frames(1);
    EXPECT_EQ(calls, before + 1);
    // Twenty frames are well past the 1 s move, so a surviving tween would have completed and
    // raised the count. The calls further down then use the dead handles, which must neither run
    // callbacks nor revive anything.
    Frames(20);
    EXPECT_EQ(calls, before + 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(paused.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    t.Complete();
    t.Restart();
    paused.PlayForward();
    EXPECT_EQ(calls, before + 1);
}

// The move is one unit per unscaled frame. At scale 0 four frames take the unscaled object to 4
// and leave the other at 0; at scale 0.5 the next four are worth 0.25 s to the scaled one, which
// reaches 2, while the unscaled one finishes at 8.
TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
    auto& scaled = Make("scaled");
    auto& unscaled = Make("unscaled");
    Tweens::LocalMoveX(scaled.transform(), 8.f, 1.f).SetEase(Ease::Linear);
    Tweens::LocalMoveX(unscaled.transform(), 8.f, 1.f).SetEase(Ease::Linear).SetUnscaled();
    engine::Time::SetTimeScale(0.f);
    Frames(4);
    EXPECT_EQ(X(scaled), 0.f);
    EXPECT_EQ(X(unscaled), 4.f);
    engine::Time::SetTimeScale(0.5f);
    Frames(4);
    EXPECT_EQ(X(scaled), 2.f);
    EXPECT_EQ(X(unscaled), 8.f);
}

// The delay is four frames and the object is moved after two. The tween must run from 4 to 10, so
// half of its second gives 4 + 3 = 7; a start taken at creation would give 5.
TEST_F(TweenTest, StartValueIsCapturedWhenTheDelayEnds) {
    auto& o = Make("o");
    int updates = 0;
    Tweens::LocalMoveX(o.transform(), 10.f, 1.f).SetEase(Ease::Linear).SetDelay(0.5f).OnUpdate([&updates] {
        ++updates;
    });
    Frames(2);
    SetX(o, 4.f);  // moved by something else during the delay
    Frames(2);
    EXPECT_EQ(X(o), 4.f);
    EXPECT_EQ(updates, 1) << "the delay's last frame starts the tween";
    Frames(4);
    EXPECT_EQ(X(o), 7.f);
}

TEST_F(TweenTest, ADelayEndingPartWayThroughAFramePlaysTheRestOfThatFrame) {
    auto& o = Make("o");
    Tweens::LocalMoveX(o.transform(), 8.f, 1.f).SetEase(Ease::Linear).SetDelay(0.3125f);  // 2.5 frames
    Frames(2);
    EXPECT_EQ(X(o), 0.f);
    // Three frames are 0.375 s, which leaves 0.0625 s beyond the delay. At 8 units a second that
    // is 0.5; dropping the remainder would leave the object at 0 and every later position half a
    // unit behind.
    Frames(1);
    EXPECT_EQ(X(o), 0.5f) << "the delay ends half way through the frame: half a frame of the move plays";
    Frames(1);
    EXPECT_EQ(X(o), 1.5f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheCapturedStart) {
    auto& o = Make("o");
    SetX(o, 3.f);
    // With SetRelative the 2 is added to the start, 3 + 2 = 5, instead of being the place to go
    // to.
    Tweens::LocalMoveX(o.transform(), 2.f, 0.5f).SetRelative();
    Frames(4);
    EXPECT_EQ(X(o), 5.f);
}

TEST_F(TweenTest, RestartAndRewindWithAndWithoutDelay) {
    auto& o = Make("o");
    Tween t =
        Tweens::LocalMoveX(o.transform(), 8.f, 1.f).SetEase(Ease::Linear).SetDelay(0.25f).SetAutoKill(false);
    // Two frames of delay and eight of movement, with two to spare. Auto-kill is off, so the
    // finished tween can be restarted below.
    Frames(12);
    ASSERT_EQ(X(o), 8.f);

    t.Restart();
    // The object is put back by the call itself, before any frame runs.
    EXPECT_EQ(X(o), 0.f);
    Frames(2);
    EXPECT_EQ(X(o), 0.f) << "restart includes the delay";
    Frames(1);
    EXPECT_EQ(X(o), 1.f);

    // Passing false skips the delay: the first frame already moves one unit, where the full
    // restart needed three frames to get there.
    t.Restart(false);
    Frames(1);
    EXPECT_EQ(X(o), 1.f);

    t.Rewind();
    EXPECT_EQ(X(o), 0.f);
    EXPECT_FALSE(t.IsPlaying());
    Frames(4);
    EXPECT_EQ(X(o), 0.f) << "rewind pauses";
    t.Play();
    // Rewind kept the delay, so two of these frames wait and the third moves.
    Frames(3);
    EXPECT_EQ(X(o), 1.f);

    t.Rewind(false);
    t.Play();
    Frames(1);
    EXPECT_EQ(X(o), 1.f);
}

// Start and end angle in degrees with what to expect at half time and at the end. From 350 to 10
// the shortest way is +20, half way at 360, the same angle as 0; literally it is -340, half way at
// 180.
struct RotationCase {
    float from, to;
    engine::RotateMode mode;
    float halfway;  // linear, compared as an angle (mod 360) for the shortest mode
    float end;
};

class TweenRotation : public TweenFixture, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(TweenRotation, ShortestOrLiteral) {
    const RotationCase c = GetParam();
    auto& o = Make("o");
    o.transform().SetLocalRotationZ(c.from);
    Tweens::LocalRotate(o.transform(), {0, 0, c.to}, 1.f, c.mode).SetEase(Ease::Linear);
    Frames(4);
    const float half = o.transform().LocalRotationZ();
    Frames(4);
    const float end = o.transform().LocalRotationZ();
    // Literal rotation is compared as a plain number, because a full turn to -360 must stay -360.
    // In the other mode 360 and 0 are the same answer, so only the angle between them is measured.
    if (c.mode == engine::RotateMode::Literal) {
        EXPECT_FLOAT_EQ(half, c.halfway);
        EXPECT_FLOAT_EQ(end, c.end);
    } else {
        EXPECT_NEAR(engine::DeltaAngle(half, c.halfway), 0.f, 1e-3f);
        EXPECT_NEAR(engine::DeltaAngle(end, c.end), 0.f, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenRotation,
                         ::testing::Values(RotationCase{350, 10, engine::RotateMode::Shortest, 0, 10},
                                           RotationCase{350, 10, engine::RotateMode::Literal, 180, 10},
                                           RotationCase{0, -360, engine::RotateMode::Shortest, 0, 0},
                                           RotationCase{0, -360, engine::RotateMode::Literal, -180, -360},
                                           RotationCase{30, 0, engine::RotateMode::Shortest, 15, 0}),
                         [](const auto& info) {
                             // A minus sign is not allowed in a GoogleTest name, so it is spelled
                             // out: the full turn becomes 0ToMinus360_Literal.
                             const auto deg = [](float d) {
                                 return (d < 0 ? "Minus" : "") +
                                        std::to_string(static_cast<int>(std::abs(d)));
                             };
                             return deg(info.param.from) + "To" + deg(info.param.to) +
                                    (info.param.mode == engine::RotateMode::Literal ? "_Literal"
                                                                                    : "_Shortest");
                         });

// Both effects must give back the exact rotation and scale they started from, compared without
// tolerance, although the frames here are sixtieths of a second and do not add up exactly in
// float.
TEST_F(TweenTest, ShakeAndPunchEndExactlyAtTheStart) {
    auto& cam = Make("cam");
    const Vec3 rotation{1.5f, 0.25f, -7.f};
    const Vec3 scale{1.2f, 1.2f, 1.f};
    cam.transform().SetLocalEulerAngles(rotation);
    cam.transform().SetLocalScale(scale);
    Tween shake = Tweens::ShakeRotation(cam.transform(), 0.7f, {3, 0, 3}, 50, 90.f, true)
                      .SetEase(Ease::Linear)
                      .SetAutoKill(false)
                      .Pause();
    Tween punch = Tweens::PunchScale(cam.transform(), {1.2f, 1.2f, 1.f}, 0.5f, 10, 10.f);

    float maxShake = 0.f, maxScale = 0.f;
    // Only the punch runs here, since the shake is still paused. Eight frames, about 0.13 s of its
    // 0.5 s, are enough to catch a peak more than 0.5 above the resting scale.
    for (int i = 0; i < 8; ++i) {
        engine::Loop::Get().RunFrame(1.f / 60.f);
        maxScale = std::max(maxScale, cam.transform().LocalScale().x);
    }
    // Sixty frames are about 1 s and outlast the 0.7 s shake. The second round shows that a
    // restart begins from the same rotation and that no offset is left over from the first.
    for (int round = 0; round < 2; ++round) {
        shake.Restart();
        for (int i = 0; i < 60; ++i) {
            engine::Loop::Get().RunFrame(1.f / 60.f);
            const Vec3 e = cam.transform().LocalEulerAngles();
            maxShake = std::max({maxShake, std::fabs(e.x - rotation.x), std::fabs(e.z - rotation.z)});
            EXPECT_EQ(e.y, rotation.y) << "no strength on y";
            EXPECT_LE(std::fabs(e.x - rotation.x), 3.f + 1e-4f);
        }
        EXPECT_EQ(cam.transform().LocalEulerAngles(), rotation);
    }
    // Guards against a shake that passes the checks above by not moving at all.
    EXPECT_GT(maxShake, 1.f);
    EXPECT_GT(maxScale, scale.x + 0.5f);
    EXPECT_FALSE(punch.IsActive());
    EXPECT_EQ(cam.transform().LocalScale(), scale);
}

TEST_F(TweenTest, GenericTweensOfEveryValueType) {
    auto& o = Make("o");
    struct Values {
        float f = 0;
        engine::Vec2 v2{};
        Vec3 v3{};
        engine::Color c{0, 0, 0, 0};
    } values;
    // The lambdas copy this pointer, not the struct, so the values must outlive the tweens. They
    // do: all the tweens last four frames and are finished before the test ends.
    Values* p = &values;
    Tweens::To(
        o, [p] { return p->f; }, [p](float v) { p->f = v; }, 2.f, 0.5f);
    Tweens::To(
        o, [p] { return p->v2; }, [p](engine::Vec2 v) { p->v2 = v; }, engine::Vec2{1, -1}, 0.5f);
    Tweens::To(
        o, [p] { return p->v3; }, [p](Vec3 v) { p->v3 = v; }, Vec3{1, 2, 3}, 0.5f);
    Tweens::To(
        o, [p] { return p->c; }, [p](engine::Color v) { p->c = v; }, engine::Color{1, 0.5f, 0.25f, 1}, 0.5f);
    Tweens::To([p] { return p->f; }, [](float) {}, 0.f, 0.5f);  // target-less
    Frames(4);
    EXPECT_EQ(values.f, 2.f);
    // The extra parentheses are for the preprocessor, which would otherwise take the comma inside
    // the braces as another macro argument.
    EXPECT_EQ(values.v2, (engine::Vec2{1, -1}));
    EXPECT_EQ(values.v3, (Vec3{1, 2, 3}));
    EXPECT_EQ(values.c, (engine::Color{1, 0.5f, 0.25f, 1}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// A handle belongs to the one tween it was made for. Calls through the dead one must not touch the
// tween created after it: had the 3 s delay reached that one, it would not have moved in the
// single frame run at the end.
TEST_F(TweenTest, StaleHandlesNeverReachANewTweenInTheSameSlot) {
    auto& o = Make("o");
    Tween old = Tweens::LocalMoveX(o.transform(), 8.f, 1.f);
    old.Kill();
    Tween fresh = Tweens::LocalMoveY(o.transform(), 8.f, 1.f);
    old.Pause().SetLoops(5).SetDelay(3.f).Complete();
    old.Kill();
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsPlaying());
    // A handle that was given no tween behaves like a dead one: calls can be chained on it and do
    // nothing.
    Tween none;
    none.PlayBackwards().Restart().Kill(true);
    EXPECT_FALSE(none.IsActive());
    Frames(1);
    EXPECT_GT(o.transform().LocalPosition().y, 0.f);
}

// Callbacks change the set of tweens while it is being updated: one kills an older tween and
// creates a new one, another kills itself and then sets a callback through its own dead handle.
TEST_F(TweenTest, CallbacksMayKillAndCreateTweensMidUpdate) {
    auto& o = Make("o");
    auto& other = Make("other");
    Tween victim = Tweens::LocalMoveX(other.transform(), 8.f, 4.f);
    Tween follower;
    Tween self;
    self = Tweens::LocalMoveY(o.transform(), 1.f, 0.25f).OnComplete([&] {
        victim.Kill();
        // The inner callback refers to the variable in the test body, which holds the new handle
        // by the time the first update comes.
        follower = Tweens::LocalMoveY(o.transform(), 5.f, 0.25f).OnUpdate([&follower] { follower.Kill(); });
    });
    Tween suicidal = Tweens::Scale(o.transform(), 3.f, 1.f).OnUpdate([&suicidal] {
        // The lambda is still executing when its tween dies and a new callback is offered, so its
        // own storage has to last until it returns.
        suicidal.Kill();
        suicidal.OnUpdate([] {});
    });
    // The move of 0.25 s completes on the second of these frames. Had the new tween been updated
    // in that same frame, its callback would have killed it already; the next frame does so.
    Frames(2);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_FALSE(suicidal.IsActive());
    EXPECT_TRUE(follower.IsActive()) << "created during the update: moves from the next frame";
    Frames(1);
    EXPECT_FALSE(follower.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, ReservedStorageIsRecycled) {
    Tweens::Reserve(4, 2);
    auto& o = Make("o");
    // Each round adds a tween and a sequence that last one frame, two hundred in all against the
    // small numbers reserved. Finished ones must leave the active count, or it would not be back
    // at zero.
    for (int i = 0; i < 100; ++i) {
        Tweens::LocalMoveX(o.transform(), 1.f, 0.125f);
        Tweens::NewSequence().AppendInterval(0.125f);
        Frames(1);
    }
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
