#pragma once
// One frame of the game loop, in this order:
//   1. time advances (Time::BeginFrame), a pending scene load is applied
//   2. Input hooks (events, scripted input)
//   3. first-frame steps (Start) of components that became ready
//   4. as many FixedStep hooks as the scaled time allows, 0.02 s each, at most 0.333 s of catch-up
//      (physics steps and delivers its contact events after each step)
//   5. Events hooks (pointer drag and click dispatch)
//   6. per-frame updates (Update), by execution order
//   7. timed routines resume
//   8. LateUpdate hooks (tweens)
//   9. deferred destruction
//  10. Render hooks
// Platform pieces plug in as hooks; the loop knows none of them.

#include <functional>
#include <vector>

namespace engine {

enum class Stage { Input, FixedStep, Events, LateUpdate, Render };

class Loop {
  public:
    static Loop& Get();

    using Hook = std::function<void()>;
    // Returns an id for RemoveHook. Hooks of one stage run in the order they were added.
    int AddHook(Stage stage, Hook hook);
    void RemoveHook(int id);

    void RunFrame(float unscaledDelta);

    void RequestQuit() { quit_ = true; }
    bool QuitRequested() const { return quit_; }
    // Back to a fresh loop: no hooks, no pending time, no quit (tests).
    void Reset();

  private:
    struct Entry {
        int id;
        Stage stage;
        Hook hook;
    };
    void Run(Stage stage);

    std::vector<Entry> hooks_;
    int nextId_ = 1;
    float accumulator_ = 0.f;
    bool quit_ = false;
};

}  // namespace engine
