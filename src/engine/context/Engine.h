#pragma once
// The engine as one context: clock, loop, world, routines, tweens, physics, input and audio, brought
// up fresh in a defined order and torn down in the reverse one. The app holds one for its run; tests
// build one per test and drop it whole, so nothing of one test reaches the next.
//
// Up: the clock at 0, a loop without hooks, an empty world (no routines), no tweens, a physics world
// with default settings and no contacts, no pointer or touches. Modules hook into the loop as the
// owner installs them (Physics::Install, Tweens::Install, Input::Install...).
// Down: the world goes first, while everything its components leave (physics, audio, tween targets)
// is still up; then tweens, physics, input, the audio output and the advert stand-in; the loop's
// hooks and the clock last.
// The modules' Get() accessors stay: they reach the storage of this one context. Only one context
// exists at a time.

namespace engine {

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static bool Running() { return current_ != nullptr; }

  private:
    static void BringUp();
    static void TearDown();

    static inline Engine* current_ = nullptr;
};

}  // namespace engine
