/*
 * Runs coroutines on engine components and checks when they resume, what ends them early and
 * whether their frames are reused. Most tests start a routine on a Host, step the engine with
 * Frames at 60 frames per second, then read what the coroutine wrote through references to locals
 * of the test. Those locals must outlive the routine, so they are declared in the scope that also
 * runs the frames. The scheduler's running count shows whether an ended routine was really let go.
 */
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

namespace {

using engine::Routine;
using engine::WaitForSeconds;
using engine::World;
using testing_support::EngineFixture;

// Empty because starting and stopping routines comes with Component itself; a routine just needs a
// component to own it.
class Host : public engine::Component {};

struct Marks {
    std::vector<double> at;  // scaled time at each step
};

// Leaves steps + 1 marks, the first at the start. Calling it runs none of the body; that waits for
// StartRoutine.
Routine Stepper(Marks& m, float wait, int steps) {
    m.at.push_back(engine::Time::ScaledTime());
    for (int i = 0; i < steps; ++i) {
        co_await WaitForSeconds{wait};
        m.at.push_back(engine::Time::ScaledTime());
    }
}

// Lives inside a coroutine frame, so its destructor reports that the frame was destroyed, even
// when the body never reached its end.
struct Flag {
    bool* destroyed;
    ~Flag() { *destroyed = true; }
};

// Destroyed without finished means cancelled during the wait; both set means it ran to its end.
Routine Guarded(bool& destroyed, bool& finished) {
    Flag f{&destroyed};
    co_await WaitForSeconds{1.f};
    finished = true;
}

class RoutineTest : public EngineFixture {
  protected:
    Host& MakeHost() { return World::Get().CreateObject("host").AddComponent<Host>(); }
};

TEST_F(RoutineTest, StartRunsUpToTheFirstWaitAndWaitsCountScaledTime) {
    Host& h = MakeHost();
    Marks m;
    h.StartRoutine(Stepper(m, 0.5f, 2));
    ASSERT_EQ(m.at.size(), 1u);
    // 29 frames are about 0.483 s, just short of the wait.
    Frames(29);
    EXPECT_EQ(m.at.size(), 1u);
    Frames(1);  // 30 frames = 0.5 s
    ASSERT_EQ(m.at.size(), 2u);
    EXPECT_NEAR(m.at[1], 0.5, 1e-6);
    Frames(30);
    EXPECT_EQ(m.at.size(), 3u);
    EXPECT_EQ(engine::RoutineScheduler::Get().RunningCount(), 0);
}

TEST_F(RoutineTest, WaitStandsStillWhileTimeScaleIsZero) {
    Host& h = MakeHost();
    Marks m;
    h.StartRoutine(Stepper(m, 1.5f, 1));
    Frames(30);  // 0.5 s of game time, then the pause menu opens
    engine::Time::SetTimeScale(0.f);
    Frames(600);
    EXPECT_EQ(m.at.size(), 1u);
    engine::Time::SetTimeScale(1.f);
    // With the 30 frames before the pause this makes 89, one short of the 90 that 1.5 s takes; the
    // 600 paused frames add nothing.
    Frames(59);
    EXPECT_EQ(m.at.size(), 1u);
    Frames(1);
    ASSERT_EQ(m.at.size(), 2u);
    EXPECT_NEAR(m.at[1], 1.5, 1e-6);  // 1.5 s of game time after it began
}

// The game time each wait starts from is the scaled clock's, not the real one: after a pause or a
// slow-motion stretch the two clocks differ, and a wait must still last its seconds of game time.
TEST_F(RoutineTest, WaitStartedAfterPauseOrSlowMotionLastsItsGameTime) {
    struct Case {
        const char* name;
        float scaleBefore;   // time scale while the clocks drift apart
        int framesBefore;    // frames run at that scale before the wait starts
        float scaleDuring;   // time scale while the wait runs
        int framesToFinish;  // frames a 1.5 s wait takes at that scale
    };
    // In the second case 240 frames at 0.25 give 1 s of game time against 4 s of real time. In the
    // third, 180 frames at 0.5 give the wait its 1.5 s.
    const Case cases[] = {
        {"after a 10 s pause", 0.f, 600, 1.f, 90},
        {"after slow motion", 0.25f, 240, 1.f, 90},
        {"during slow motion", 0.5f, 60, 0.5f, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        Host& h = MakeHost();
        engine::Time::SetTimeScale(c.scaleBefore);
        Frames(c.framesBefore);
        engine::Time::SetTimeScale(c.scaleDuring);
        Marks m;
        h.StartRoutine(Stepper(m, 1.5f, 1));
        Frames(c.framesToFinish - 1);
        EXPECT_EQ(m.at.size(), 1u);
        Frames(1);
        ASSERT_EQ(m.at.size(), 2u);
        // The difference is compared because the scaled clock need not be at zero when the routine
        // starts.
        EXPECT_NEAR(m.at[1] - m.at[0], 1.5, 1e-6);
    }
}

TEST_F(RoutineTest, StoppingAndDeactivatingEndPendingWaits) {
    struct Case {
        const char* name;
        // The lambdas below capture nothing, so they convert to this plain function pointer.
        void (*end)(Host&, engine::RoutineId);
    };
    const Case cases[] = {
        {"stop one", [](Host& h, engine::RoutineId id) { h.StopRoutine(id); }},
        {"stop all", [](Host& h, engine::RoutineId) { h.StopAllRoutines(); }},
        {"deactivate host", [](Host& h, engine::RoutineId) { h.gameObject().SetActive(false); }},
        {"deactivate parent",
         [](Host& h, engine::RoutineId) { h.transform().Parent()->Owner().SetActive(false); }},
        {"destroy host", [](Host& h, engine::RoutineId) { World::Get().Destroy(h.gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        auto& parent = World::Get().CreateObject("parent");
        // The parent is there for the case that deactivates it; the other cases ignore it.
        Host& h = World::Get().CreateObject("host", &parent).AddComponent<Host>();
        bool destroyed = false, finished = false;
        const engine::RoutineId id = h.StartRoutine(Guarded(destroyed, finished));
        ASSERT_NE(id, 0u);
        Frames(10);
        c.end(h, id);
        // 130 frames in total pass the 1 s wait by far, so a routine that survived would have set
        // finished. Destroying the host also needs a frame to take effect.
        Frames(120);
        EXPECT_TRUE(destroyed);
        EXPECT_FALSE(finished);
        EXPECT_EQ(engine::RoutineScheduler::Get().RunningCount(), 0);
    }
}

TEST_F(RoutineTest, StopAllTouchesOnlyThatHost) {
    Host& a = MakeHost();
    Host& b = MakeHost();
    bool da = false, fa = false, db = false, fb = false;
    a.StartRoutine(Guarded(da, fa));
    b.StartRoutine(Guarded(db, fb));
    a.StopAllRoutines();
    // One frame more than the 1 s wait, so the routine on the second host has time to finish.
    Frames(61);
    EXPECT_TRUE(da);
    EXPECT_FALSE(fa);
    EXPECT_TRUE(fb);
}

Routine SelfStopping(Host& h, int& steps) {
    ++steps;
    co_await WaitForSeconds{0.1f};
    ++steps;
    h.StopAllRoutines();  // stops itself while running: ends at this suspension
    co_await WaitForSeconds{0.1f};
    ++steps;
}

TEST_F(RoutineTest, RoutineMayStopItself) {
    Host& h = MakeHost();
    int steps = 0;
    h.StartRoutine(SelfStopping(h, steps));
    // A full second, well past both 0.1 s waits, so a third step would show if the stop had
    // failed.
    Frames(60);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(engine::RoutineScheduler::Get().RunningCount(), 0);
}

TEST_F(RoutineTest, InactiveHostCannotStartARoutine) {
    Host& h = MakeHost();
    h.gameObject().SetActive(false);
    Marks m;
    // Zero is the id for a routine that was not started.
    EXPECT_EQ(h.StartRoutine(Stepper(m, 0.1f, 1)), 0u);
    EXPECT_TRUE(m.at.empty());
}

TEST_F(RoutineTest, FramesAreRecycled) {
    Host& h = MakeHost();
    Marks m;
    h.StartRoutine(Stepper(m, 0.1f, 1));
    // The first run warms up the frame pool, and 10 frames let its 0.1 s wait end before the count
    // is taken.
    Frames(10);
    const auto before = engine::GetRoutineFrameStats().heapAllocations;
    for (int i = 0; i < 50; ++i) {
        h.StartRoutine(Stepper(m, 0.1f, 1));
        // 0.1 s is 6 frames; the seventh makes sure the routine has ended and given back its frame
        // before the next one starts.
        Frames(7);
    }
    EXPECT_EQ(engine::GetRoutineFrameStats().heapAllocations, before);
}

}  // namespace
