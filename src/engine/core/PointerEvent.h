#pragma once
// What a pointer callback (Component::OnPointerDown, OnDragBegin, OnDrag, OnDragEnd, OnPointerClick)
// is told. The input layer fills it; screen positions are pixels from the bottom-left corner, y up.

#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
    Vec2 position;       // screen, now
    Vec2 pressPosition;  // screen, where this press began
    Vec2 delta;          // screen, since the previous event of this press
    Vec3 worldPosition;  // the position on the z = 0 plane through the main camera
    int pointerId = 0;   // 0 the mouse or first finger, then further fingers
};

}  // namespace engine
