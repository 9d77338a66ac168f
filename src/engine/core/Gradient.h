#pragma once
// Colour (with alpha) along 0..1, as trails and particles use it: keys at times, linear in between,
// the first key's colour before it and the last key's after it. No keys reads as opaque white.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };
    std::vector<Key> keys;  // sorted by time

    static Gradient Constant(Color c) { return {{{0.f, c}}}; }
    static Gradient Between(Color from, Color to) { return {{{0.f, from}, {1.f, to}}}; }

    Color Evaluate(float t) const {
        if (keys.empty()) return {};
        if (t <= keys.front().time) return keys.front().color;
        for (size_t i = 1; i < keys.size(); ++i) {
            if (t <= keys[i].time) {
                const float span = keys[i].time - keys[i - 1].time;
                const float u = span > 1e-6f ? (t - keys[i - 1].time) / span : 1.f;
                return Lerp(keys[i - 1].color, keys[i].color, u);
            }
        }
        return keys.back().color;
    }
};

}  // namespace engine
