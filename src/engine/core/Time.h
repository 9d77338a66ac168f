#pragma once
// Game-loop time: one frame time per frame, scaled by a global time scale, and a fixed physics step.
// The loop (engine/Loop.h) is the only writer; everything else reads.

namespace engine {

class Time {
  public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaxCatchUp = 0.333f;  // at most this much scaled time is stepped per frame

    static float DeltaTime() { return deltaTime_; }
    static float UnscaledDeltaTime() { return unscaledDeltaTime_; }
    static float FixedDeltaTime() { return kFixedDeltaTime; }
    static float TimeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }
    // Clocks since the loop started, in double so long runs keep sub-millisecond precision.
    static double ScaledTime() { return scaledTime_; }
    static double UnscaledTime() { return unscaledTime_; }
    static long long FrameCount() { return frameCount_; }

    // Called by the loop at the start of a frame with the real (unscaled) frame time.
    static void BeginFrame(float unscaledDelta);
    // Back to process start: clocks at 0, scale 1. Used between runs in tests.
    static void Reset();

  private:
    static inline float deltaTime_ = 0.f;
    static inline float unscaledDeltaTime_ = 0.f;
    static inline float timeScale_ = 1.f;
    static inline double scaledTime_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline long long frameCount_ = 0;
};

}  // namespace engine
