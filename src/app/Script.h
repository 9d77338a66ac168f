#pragma once
// Scripted input for headless runs: one command a line, '#' starts a comment, times in seconds of
// game-loop time since the run started. Commands (docs/script.md has the examples):
//   T shoot ANGLE PULL        drag the pouch to PULL from the anchor, opposite a launch at ANGLE degrees
//   T tap                     tap the character in flight
//   T press NAME              click the UI button whose object is named NAME
//   T power N                 press power button N
//   T pointer down|move|up X Y   raw pointer at world (X, Y)
//   T back                    the back key (Escape)
//   T place KIND X Y [ROT]    the level editor places palette entry KIND at world (X, Y), turned ROT°
//   T quit

#include <string>
#include <variant>
#include <vector>

namespace app {

struct ScriptCommand {
    enum class Kind {
        Shoot,
        Tap,
        Press,
        Power,
        PointerDown,
        PointerMove,
        PointerUp,
        Back,
        Background,
        Foreground,
        Place,
        Quit
    };
    double time = 0;
    Kind kind = Kind::Quit;
    double a = 0, b = 0;  // shoot: angle, pull; pointer, place: x, y; power: index
    double c = 0;         // place: rotation
    std::string name;     // press: the button's object name; place: the palette entry
    int line = 0;         // where it was written
};

struct ScriptError {
    std::string message;  // "<file>:<line>: <what is wrong>"
};

// Parses a whole script. Commands come back sorted by time (stable for equal times).
std::variant<std::vector<ScriptCommand>, ScriptError> ParseScript(const std::string& text,
                                                                  const std::string& file);

// Reads and parses a script file.
std::variant<std::vector<ScriptCommand>, ScriptError> LoadScript(const std::string& path);

}  // namespace app
