#pragma once
// The eleven waits every timed routine uses. The wait objects are built once and shared, so waiting
// allocates nothing; they count scaled game time and stand still while the time scale is 0.
//
//   co_await TimeCorutines::Esperar(TimeEnum::T1s500ms);

#include <array>
#include <cstddef>

#include "engine/core/Routine.h"

namespace Juego1 {

enum class TimeEnum {
    T50ms = 0,
    T100ms = 1,
    T200ms = 2,
    T500ms = 3,
    T600ms = 4,
    T700ms = 5,
    T800ms = 6,
    T1s = 7,
    T1s500ms = 8,
    T10s = 9,
    T12s = 10,
};

class TimeCorutines {
  public:
    TimeCorutines() = delete;

    // Only the eleven TimeEnum values are valid input.
    static const engine::WaitForSeconds& Esperar(TimeEnum timeEnum) {
        return _esperar[static_cast<std::size_t>(timeEnum)];
    }

    static constexpr std::array<engine::WaitForSeconds, 11> _esperar{{
        {0.05f},
        {0.1f},
        {0.2f},
        {0.5f},
        {0.6f},
        {0.7f},
        {0.8f},
        {1.f},
        {1.5f},
        {10.f},
        {12.f},
    }};
};

}  // namespace Juego1
