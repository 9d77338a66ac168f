#pragma once
// The table of every asset the synthesiser makes, grouped as the game's audio manager plays them: one
// group per clip array, the clip's index being its position in the group.

#include <string_view>
#include <vector>

#include "Dsp.h"

namespace synth {

// What an asset is decides its rate and its allowed length.
enum class Kind { Effect, Call, Music };

struct Limits {
    int rate;
    double minSeconds;
    double maxSeconds;
    bool loops;
};
Limits LimitsOf(Kind kind);

struct Asset {
    std::string_view path;    // relative to the assets folder, e.g. "sounds/ui/confirmar.wav"
    std::string_view nombre;  // a short name for the clip table and the logs
    Kind kind;
    Signal (*render)();
};

struct Group {
    std::string_view field;  // the audio manager's clip array this group fills
    std::string_view play;   // the operation that plays it, for the docs and the listing
    std::vector<Asset> clips;
};

// Built once, lives for the whole program.
const std::vector<Group>& Catalogue();

}  // namespace synth
