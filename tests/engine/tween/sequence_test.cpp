/*
 * Checks how a sequence schedules callbacks and nested tweens over frames of known length. Tests
 * build a sequence, advance the loop, then compare recorded marks, object transforms or the state
 * of the handles with values worked out from the frame times. Log is the shared recorder: its
 * callbacks store a label with the frame number current when they fire, so order and timing can
 * both be compared. A Log must outlive the frames in which its callbacks may run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tween_fixture.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;

using SequenceTest = TweenFixture;

struct Mark {
    long long frame;
    std::string label;
    bool operator==(const Mark&) const = default;
};
// gtest prints failed comparisons through this operator, so a mismatch reads as 4:end rather than
// raw bytes.
std::ostream& operator<<(std::ostream& os, const Mark& m) {
    return os << m.frame << ':' << m.label;
}

struct Log {
    std::vector<Mark> marks;
    auto Add(const char* label) {
        // The lambda keeps this and the bare label pointer, so the Log must not move and the label
        // must be long-lived, as a string literal is. The frame number is read on firing, not on
        // adding.
        return [this, label] { marks.push_back({engine::Time::FrameCount(), label}); };
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (const Mark& m : marks) out.push_back(m.label);
        return out;
    }
};

// Callbacks at 0, 0.25 (two, in insertion order) and 0.5, looping twice, after a start delay.
Sequence Timeline(Log& log, float delay) {
    return Tweens::NewSequence()
        .InsertCallback(0.5f, log.Add("end"))
        .InsertCallback(0.25f, log.Add("a"))
        .InsertCallback(0.f, log.Add("zero"))
        .InsertCallback(0.25f, log.Add("a2"))
        .SetLoops(2)
        .SetDelay(delay)
        .OnComplete(log.Add("done"));
}

TEST_F(SequenceTest, CallbacksFireAtTheirTimesInOrderOnEveryLoop) {
    Log log;
    Timeline(log, 0.f);
    Frames(12);
    // A pass of 0.5 s is four frames, so pass two begins inside frame 4 and its callback at time 0
    // fires right after the first end.
    const std::vector<Mark> expected = {{1, "zero"}, {2, "a"},  {2, "a2"},  {4, "end"}, {4, "zero"},
                                        {6, "a"},    {6, "a2"}, {8, "end"}, {8, "done"}};
    EXPECT_EQ(log.marks, expected);
}

TEST_F(SequenceTest, StartDelayCountsBeforeTimeZeroOnce) {
    Log log;
    Timeline(log, 0.25f);
    Frames(12);
    // The delay takes two frames and shifts each mark by two. Served again per loop, it would put
    // the second zero on frame 8 instead of 6.
    const std::vector<Mark> expected = {{2, "zero"}, {4, "a"},  {4, "a2"},   {6, "end"},  {6, "zero"},
                                        {8, "a"},    {8, "a2"}, {10, "end"}, {10, "done"}};
    EXPECT_EQ(log.marks, expected);
}

TEST_F(SequenceTest, OneLongFrameStillFiresEveryCallbackInOrder) {
    Log log;
    Timeline(log, 0.f);
    // One 2 s frame covers both passes, so the frame numbers would all be equal and only the
    // labels are compared.
    Frames(1, 2.f);
    const std::vector<std::string> expected = {"zero", "a", "a2", "end", "zero", "a", "a2", "end", "done"};
    EXPECT_EQ(log.Labels(), expected);
}

TEST_F(SequenceTest, EndlessCallbackLoopKeepsItsRhythm) {
    Log log;
    // A blink: at 1 s and 2 s, forever, after a delay.
    Tweens::NewSequence()
        .InsertCallback(1.f, log.Add("open"))
        .InsertCallback(2.f, log.Add("shut"))
        .SetDelay(0.5f)
        .SetLoops(engine::kInfiniteLoops);
    Frames(44);  // 5.5 s
    // Delay plus 1 s is 1.5 s, frame 12. A pass ends with its last callback at 2 s, 16 frames, so
    // open returns at 28 and 44.
    const std::vector<Mark> expected = {{12, "open"}, {20, "shut"}, {28, "open"}, {36, "shut"}, {44, "open"}};
    EXPECT_EQ(log.marks, expected);
}

TEST_F(SequenceTest, DrivesItsTweensAndReplaysFromTheirCapturedStarts) {
    auto& o = Make("o");
    SetX(o, 1.f);
    Tween out = Tweens::LocalMoveX(o.transform(), 5.f, 0.5f).SetEase(Ease::Linear);
    Tween back = Tweens::LocalMoveX(o.transform(), 3.f, 0.5f).SetEase(Ease::Linear);
    Sequence seq = Tweens::NewSequence().Append(out).Append(back).SetAutoKill(false);
    EXPECT_EQ(seq.Duration(), 1.f);
    // Once appended, the tweens follow the sequence's clock, so neither this pause nor this
    // completion has an effect.
    out.Pause();
    back.Complete();
    // At 0.25 s the first move is half way from 1 to 5, at 3. At 0.75 s the second is half way
    // from 5 to 3, at 4.
    Frames(2);
    EXPECT_EQ(X(o), 3.f) << "the sequence alone drives its tweens";
    Frames(4);
    EXPECT_EQ(X(o), 4.f) << "the second tween starts from where the first ended";
    Frames(2);
    EXPECT_EQ(X(o), 3.f);
    EXPECT_TRUE(seq.IsComplete());

    // Moved away first, so a replay that read the current position would start at -9.
    SetX(o, -9.f);
    seq.Restart();
    EXPECT_EQ(X(o), 1.f) << "back to the first tween's captured start";
    Frames(6);
    EXPECT_EQ(X(o), 4.f);
    seq.PlayBackwards();
    // Five frames back from 0.75 s leave 0.125 s, a quarter of the first move: 1 + 4 / 4 = 2.
    Frames(5);
    EXPECT_EQ(X(o), 2.f);
    Frames(3);
    EXPECT_EQ(X(o), 1.f);
    EXPECT_FALSE(seq.IsPlaying());
    EXPECT_TRUE(seq.IsActive());

    seq.Kill();
    EXPECT_FALSE(out.IsActive()) << "killing a sequence kills its tweens";
    EXPECT_FALSE(back.IsActive());
}

TEST_F(SequenceTest, WobbleOfAppendedRotationsRestartsAfterEveryShot) {
    auto& frame = Make("frame");
    // Paused before its first frame, the sequence still accepts appended tweens, and with
    // auto-kill off one build serves all three shots.
    Sequence wobble = Tweens::NewSequence().SetAutoKill(false).SetId(4).Pause();
    for (float z : {-10.f, 10.f, -5.f, 5.f, 0.f})
        wobble.Append(Tweens::LocalRotate(frame.transform(), {0, 0, z}, 0.15f));
    for (int shot = 0; shot < 3; ++shot) {
        wobble.Restart();
        // A 0.15 s frame ends exactly on the first rotation. The eight frames after it add 1 s,
        // more than the 0.6 s left.
        engine::Loop::Get().RunFrame(0.15f);
        EXPECT_FLOAT_EQ(frame.transform().LocalRotationZ(), -10.f);
        Frames(8);
        EXPECT_EQ(frame.transform().LocalRotationZ(), 0.f);
        EXPECT_TRUE(wobble.IsActive());
    }
}

TEST_F(SequenceTest, HopWithInsertedTweensAndEndlessLoopsCompletesInPlace) {
    auto& body = Make("body");
    Log log;
    Sequence hop =
        Tweens::NewSequence()
            .Insert(
                0.f,
                Tweens::LocalMoveY(body.transform(), 0.5f, 0.5f).SetRelative().SetLoops(2, LoopType::Yoyo))
            .InsertCallback(0.f, log.Add("eyes2"))
            .Insert(0.f,
                    Tweens::LocalRotate(body.transform(), {0, 0, -360}, 0.5f, engine::RotateMode::Literal))
            .InsertCallback(0.75f, log.Add("eyes0"))
            .SetDelay(0.25f)
            .SetLoops(engine::kInfiniteLoops);
    // The nested move makes two yoyo passes of 0.5 s, so it fills 1 s and sets the length.
    EXPECT_EQ(hop.Duration(), 1.f);
    Frames(1);
    EXPECT_TRUE(log.marks.empty());
    Frames(3);
    EXPECT_GT(body.transform().LocalPosition().y, 0.f);
    EXPECT_LT(body.transform().LocalRotationZ(), 0.f);
    // After 24 frames the sequence stands at 3 - 0.25 = 2.75 s, where the third pass has just
    // reached eyes0.
    Frames(20);
    EXPECT_EQ(log.Labels(), (std::vector<std::string>{"eyes2", "eyes0", "eyes2", "eyes0", "eyes2", "eyes0"}));
    Frames(2);
    // Completing an endless sequence finishes its current pass, which brings the yoyo to 0 and the
    // literal turn to -360.
    hop.Kill(true);
    EXPECT_EQ(body.transform().LocalPosition().y, 0.f) << "the hop ends in place";
    EXPECT_EQ(body.transform().LocalRotationZ(), -360.f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, DestroyedObjectsInsideASequenceDropOutSilently) {
    auto& a = Make("a");
    auto& b = Make("b");
    Log log;
    Sequence seq = Tweens::NewSequence()
                       .Append(Tweens::LocalMoveX(a.transform(), 8.f, 1.f))
                       .Insert(0.f, Tweens::LocalMoveX(b.transform(), 8.f, 1.f))
                       .InsertCallback(0.5f, log.Add("half"));
    Frames(1);
    // Only the tween of the destroyed object goes; the sequence's time runs on and reaches 0.5 s
    // on frame 4.
    engine::World::Get().DestroyImmediate(a);
    Frames(4);
    EXPECT_EQ(log.Labels(), std::vector<std::string>{"half"});
    EXPECT_GT(X(b), 0.f);
    EXPECT_EQ(Tweens::Kill(b), 1);
    EXPECT_TRUE(seq.IsActive()) << "only the tweens of the target go";
    const float x = X(b);
    Frames(2);
    EXPECT_EQ(X(b), x);

    Sequence bound = Tweens::NewSequence().InsertCallback(0.5f, log.Add("never")).SetTarget(b);
    engine::World::Get().DestroyImmediate(b);
    Frames(8);
    EXPECT_FALSE(bound.IsActive());
    EXPECT_EQ(log.Labels(), std::vector<std::string>{"half"});
}

TEST_F(SequenceTest, CallbackKillingItsSequenceStopsItThere) {
    Log log;
    // Declared before it is built because the callback captures the variable by reference and
    // needs the final handle when it fires.
    Sequence seq;
    seq = Tweens::NewSequence()
              .InsertCallback(0.25f, [&seq] { seq.Kill(); })
              .InsertCallback(0.25f, log.Add("after"))
              .OnComplete(log.Add("done"));
    Frames(4);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(log.marks.empty());
}

TEST_F(SequenceTest, BuildersDoNothingOnceItPlays) {
    Log log;
    Sequence seq = Tweens::NewSequence().AppendInterval(1.f);
    Frames(1);
    // The sequence has already run a frame, so both appends are ignored; otherwise the duration
    // would become 6.
    seq.AppendCallback(log.Add("late")).AppendInterval(5.f);
    EXPECT_EQ(seq.Duration(), 1.f);
    Frames(8);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(log.marks.empty());
}

}  // namespace
