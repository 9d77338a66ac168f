/*
 * Advances the frame clocks; a time scale set mid-frame leaves the current delta alone and first
 * counts at the next BeginFrame.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::BeginFrame(float unscaledDelta) {
    unscaledDeltaTime_ = unscaledDelta;
    deltaTime_ = unscaledDelta * timeScale_;
    unscaledTime_ += unscaledDelta;
    scaledTime_ += deltaTime_;
    ++frameCount_;
}

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0.f;
    timeScale_ = 1.f;
    scaledTime_ = unscaledTime_ = 0.0;
    frameCount_ = 0;
}

}  // namespace engine
