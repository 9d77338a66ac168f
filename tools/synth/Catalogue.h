#pragma once
// The table of every asset the synthesiser makes, grouped as the game's audio manager plays them: one
// group per clip array, the clip's index being its position in the group.

#include <string_view>
#include <vector>

#include "Dsp.h"

namespace synth {

// What an asset is decides its rate, its allowed length and its level.
// Debris: the destruction sounds, whose tails of falling pieces run past a plain effect's length.
// Sting: the short flourish at a level's last kill.
enum class Kind { Effect, Debris, Sting, Call, Jingle, Music };

struct Limits {
    int rate;
    double minSeconds;
    double maxSeconds;
    bool loops;
    double minPeakDb = -6.0, maxPeakDb = -1.0;
};

// The music is heard at two volumes: full in the menus, and at this fraction under a level (the level
// flow fades its source down while a level plays). Each loop is mastered so that it sounds as loud as
// the other where it is heard: the level loop at kLevelMusicRmsDb, the menu loop that much lower.
inline constexpr double kLevelMusicVolume = 0.3;
inline constexpr double kLevelMusicRmsDb = -13.0;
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
