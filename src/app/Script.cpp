/*
 * Turns script text into a list of commands ordered by time. LoadScript reads a bounded amount of
 * the file and passes it to ParseScript, which splits each line into words, checks the time and
 * leaves the rest to ParseCommand, where the verb picks the kind and the fields to fill. The first
 * bad line ends the parse: the caller gets either the complete list or one error, not a partial
 * script.
 */
#include "app/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/FromChars.h"

namespace app {
namespace {

constexpr std::size_t kMaxScriptBytes = 1 << 20;
constexpr int kMaxBotonPoder = 99;

// The whole word must be consumed, so "12x" is refused although it starts with a number. The
// finite check keeps infinities and NaN out of times and coordinates.
bool Number(const std::string& word, double& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = engine::FromChars(word.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    // Without a '#', find returns npos and the whole line is kept. The cut ignores word limits:
    // "A#1" leaves "A". Reading with >> also drops the '\r' of a CRLF line, which the binary read
    // in LoadScript lets through.
    std::istringstream in(line.substr(0, line.find('#')));
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Fills `c` from the words after the time; returns what is wrong, or "" when the line is good.
std::string ParseCommand(const std::vector<std::string>& w, ScriptCommand& c) {
    const std::string& verb = w[1];
    // Needs at least a time and a verb, which ParseScript checks first; with fewer words this
    // unsigned subtraction would wrap around.
    const std::size_t args = w.size() - 2;
    // Stores `count` words from index `from` into a, b and c in that order. There are three slots,
    // so `count` must not exceed 3.
    auto numbers = [&](std::size_t from, std::size_t count) -> std::string {
        double* slots[] = {&c.a, &c.b, &c.c};
        for (std::size_t i = 0; i < count; ++i)
            if (!Number(w[from + i], *slots[i])) return "'" + w[from + i] + "' is not a number";
        return "";
    };
    if (verb == "shoot") {
        if (args != 2) return "shoot takes ANGLE PULL";
        c.kind = ScriptCommand::Kind::Shoot;
        if (auto e = numbers(2, 2); !e.empty()) return e;
        if (c.b <= 0) return "the pull must be positive";
        return "";
    }
    if (verb == "tap" || verb == "quit" || verb == "back") {
        if (args != 0) return verb + " takes nothing";
        c.kind = verb == "tap" ? ScriptCommand::Kind::Tap
                               : (verb == "quit" ? ScriptCommand::Kind::Quit : ScriptCommand::Kind::Back);
        return "";
    }
    if (verb == "place") {
        if (args != 3 && args != 4) return "place takes KIND X Y [ROT]";
        c.kind = ScriptCommand::Kind::Place;
        c.name = w[2];
        // The first argument is the name, so three arguments mean two numbers and leave the
        // rotation at 0, and four fill it too.
        return numbers(3, args - 1);
    }
    if (verb == "press") {
        if (args != 1) return "press takes one object name";
        c.kind = ScriptCommand::Kind::Press;
        c.name = w[2];
        return "";
    }
    if (verb == "power") {
        if (args != 1) return "power takes a button number";
        c.kind = ScriptCommand::Kind::Power;
        // Read as a whole number, so that the runner's int always holds it.
        int boton = 0;
        const char* end = w[2].data() + w[2].size();
        auto [ptr, ec] = std::from_chars(w[2].data(), end, boton);
        // from_chars reports a value too large for int as an error, and stops at the dot of "1.5",
        // so the `ptr` test refuses that as well.
        if (ec != std::errc() || ptr != end || boton < 0 || boton > kMaxBotonPoder)
            return "'" + w[2] + "' is not a button number (0 to " + std::to_string(kMaxBotonPoder) + ")";
        c.a = boton;
        return "";
    }
    if (verb == "app") {
        // The platform's lifecycle: "app background" as when a phone switches to another app.
        if (args != 1 || (w[2] != "background" && w[2] != "foreground"))
            return "app takes background|foreground";
        c.kind = w[2] == "background" ? ScriptCommand::Kind::Background : ScriptCommand::Kind::Foreground;
        return "";
    }
    if (verb == "pointer") {
        if (args != 3) return "pointer takes down|move|up X Y";
        const std::string& phase = w[2];
        if (phase == "down")
            c.kind = ScriptCommand::Kind::PointerDown;
        else if (phase == "move")
            c.kind = ScriptCommand::Kind::PointerMove;
        else if (phase == "up")
            c.kind = ScriptCommand::Kind::PointerUp;
        else
            return "'" + phase + "' is not down, move or up";
        return numbers(3, 2);
    }
    return "unknown command '" + verb + "'";
}

}  // namespace

std::variant<std::vector<ScriptCommand>, ScriptError> ParseScript(const std::string& text,
                                                                  const std::string& file) {
    std::vector<ScriptCommand> commands;
    std::istringstream in(text);
    std::string line;
    // The counter advances on skipped lines too, so blank and comment lines count and errors name
    // the real line.
    for (int number = 1; std::getline(in, line); ++number) {
        const std::vector<std::string> w = Words(line);
        if (w.empty()) continue;
        auto fail = [&](const std::string& what) {
            return ScriptError{file + ":" + std::to_string(number) + ": " + what};
        };
        ScriptCommand c;
        c.line = number;
        if (!Number(w[0], c.time) || c.time < 0) return fail("'" + w[0] + "' is not a time in seconds");
        if (w.size() < 2) return fail("a command must follow the time");
        if (const std::string e = ParseCommand(w, c); !e.empty()) return fail(e);
        commands.push_back(std::move(c));
    }
    // Lines may be written in any order, but ScriptRunner stops at the first command still in the
    // future, so it needs them sorted. Equal times keep the order they were written in.
    std::stable_sort(commands.begin(), commands.end(),
                     [](const ScriptCommand& x, const ScriptCommand& y) { return x.time < y.time; });
    return commands;
}

std::variant<std::vector<ScriptCommand>, ScriptError> LoadScript(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return ScriptError{path + ": cannot be read"};
    std::string text;
    // One byte more than the limit tells a file of exactly 1048576 bytes, which passes, from a
    // longer one. A short read sets the stream's fail state, but gcount still gives the bytes
    // received.
    text.resize(kMaxScriptBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxScriptBytes) return ScriptError{path + ": larger than 1 MiB"};
    return ParseScript(text, path);
}

}  // namespace app
