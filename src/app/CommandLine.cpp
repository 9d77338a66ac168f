/*
 * Turns argv into one Options value or one error line. ParseCommandLine walks the words from left
 * to right and hands each option to ParseOption, which looks it up in three tables (flags, named
 * values, whole numbers) and then in a chain of special cases. The tables hold pointers to members
 * of Options, so one loop serves each kind. Only when the whole line has been read does
 * CheckCombinations test how the options fit together, so their order does not matter. The first
 * error stops the work, and the half-filled Options is dropped with it.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/core/FromChars.h"

namespace app {
namespace {

// The whole text has to be the number: for "12x" the parser stops at the x, ptr differs from end
// and the result is false. Callers use `out` only after a true result.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = engine::FromChars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// The finite test keeps out infinity and NaN, which a floating-point parser can accept as words.
// Zero passes.
bool ParseSeconds(std::string_view text, double& out) {
    return ParseNumber(text, out) && std::isfinite(out) && out >= 0.0;
}

// "WxH" with both sides between 320 and 8192 pixels.
bool ParseResolution(std::string_view text, int& ancho, int& alto) {
    // The split is at the first lowercase x. In "1280x720x2" the second part is "720x2", which
    // ParseNumber refuses, so a third number cannot slip in. The sides are stored before their
    // range is tested, so a false result can leave them changed.
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    if (!ParseNumber(text.substr(0, x), ancho) || !ParseNumber(text.substr(x + 1), alto)) return false;
    return ancho >= 320 && alto >= 320 && ancho <= 8192 && alto <= 8192;
}

// The non-throwing checks: a path too long or behind a folder that cannot be searched is simply not
// there, not an exception.
bool IsFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

// The size test comes first because a longer suffix would make the subtraction wrap round and
// substr throw. The comparison is case-sensitive: "OUT.WAV" does not end with ".wav".
bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

}  // namespace

// Written by hand, not built from the tables below, so a new option has to be added here as well
// as to the parser.
std::string UsageText() {
    return "usage: resortera [options]\n"
           "  --headless              run without a window or sound device, 60 fixed frames per second\n"
           "  --data-dir DIR          saves and preferences go to DIR instead of the user's data folder\n"
           "  --content-dir DIR       authored data from DIR instead of the shipped content/\n"
           "  --assets-dir DIR        art, sounds and pages from DIR instead of the shipped assets/\n"
           "  --game 1|2              choose that game, as its selection button does (its menu opens)\n"
           "  --level N               start level N (0-based) of the --game at once\n"
           "  --script FILE           scripted input (script.md)\n"
           "  --report FILE           write a JSON report when the run ends\n"
           "  --seconds S             stop after S seconds of game-loop time\n"
           "  --frames N              stop after N frames\n"
           "  --screenshot FILE       render one frame to a PNG file (with --screenshot-at S)\n"
           "  --screenshot-at S       the game-loop time of that frame\n"
           "  --print-records         print the records the game would load, as JSON (only reads), exit\n"
           "  --seed N                seed of the random source\n"
           "  --language es|en        the texts' language for this run (xx-long: the long test language)\n"
           "  --audio-out FILE.wav    headless: render the mixed audio of the run into a WAV file\n"
           "  --batch JOBS.jsonl      headless: play each shot job of the file (solver.md)\n"
           "  --results OUT.jsonl     where --batch writes one result line per job\n"
           "  --honda-level N         slingshot upgrade 1-4 instead of the saved one\n"
           "  --resolution WxH        headless: the frame's size in pixels (default 1920x1080)\n"
           "  --window WxH            the window's size for this run (default: as last left, or fitted)\n"
           "  --fullscreen            open the window full screen for this run (F11 switches)\n"
           "  --check-level FILE      validate a level file and search a win and three stars, one line\n"
           "  --play-level FILE       open a level file in the game scene\n"
           "  --solve                 search a win and three stars for --game/--level, one line\n"
           "  --solutions DIR         --check-level, --solve: write the two solutions as scripts in DIR\n"
           "  --workers N             --check-level, --solve: batch processes at once (default: cores)\n"
           "  --import-level FILE     check a level file and add it to my levels in the data folder\n"
           "  --replace               --import-level: overwrite a level of the same name\n"
           "  --export-level ID       write my level ID as one file (with --to FILE)\n"
           "  --to FILE               where --export-level writes\n"
           "  --my-levels             list my levels in the data folder, one JSON line each\n"
           "  --prove-level ID        search my level ID and store the proof with it, one line\n"
           "  --help, --version\n"
           "Scripts and batch jobs: /usr/share/doc/resortera/script.md and "
           "/usr/share/doc/resortera/solver.md\n"
           "(docs/ of the source tree).\n";
}

namespace {

// Options that take no value.
struct Flag {
    std::string_view name;
    // A pointer to member, so one loop can set whichever bool the matching row names.
    bool Options::*field;
};
constexpr Flag kFlags[] = {
    {"--help", &Options::help},
    {"-h", &Options::help},
    {"--version", &Options::version},
    {"--headless", &Options::headless},
    {"--print-records", &Options::printRecords},
    {"--solve", &Options::solve},
    {"--replace", &Options::replace},
    {"--my-levels", &Options::myLevels},
    {"--fullscreen", &Options::fullScreen},
};

// Options whose value, a path or a name, is kept as written; it may not be empty.
struct Named {
    std::string_view name;
    std::string Options::*field;
    // Completes the error line after "is not": an empty --to gives "option --to: '' is not a file
    // name".
    const char* what;
};
// A new path or name option needs a field in Options and a row here; ParseOption finds it by
// walking the table.
constexpr Named kNamed[] = {
    {"--data-dir", &Options::dataDir, "a folder"},
    {"--content-dir", &Options::contentDir, "a folder"},
    {"--assets-dir", &Options::assetsDir, "a folder"},
    {"--import-level", &Options::importLevel, "a file name"},
    {"--to", &Options::exportTo, "a file name"},
    {"--export-level", &Options::exportLevel, "a level id"},
    {"--prove-level", &Options::proveLevel, "a level id"},
    {"--check-level", &Options::checkLevel, "a file name"},
    {"--play-level", &Options::playLevel, "a file name"},
    {"--solutions", &Options::solutionsDir, "a folder"},
    {"--script", &Options::scriptFile, "a file name"},
    {"--batch", &Options::batchFile, "a file name"},
    {"--results", &Options::resultsFile, "a file name"},
    {"--report", &Options::reportFile, "a file name"},
    {"--screenshot", &Options::screenshotFile, "a file name"},
    {"--audio-out", &Options::audioOut, "a file name"},
};

// Options whose value is a whole number in [min, max].
struct Whole {
    std::string_view name;
    // Optional, so that "not given" stays distinct from a real 0: --level 0 is the first level.
    std::optional<int> Options::*field;
    int min, max;
    const char* what;
};
// --level has no real upper bound here because parsing knows nothing of the content; for --solve,
// ComprobarNivel compares it with the game's level count.
constexpr Whole kWhole[] = {
    {"--game", &Options::game, 1, 2, "1 or 2"},
    {"--level", &Options::level, 0, std::numeric_limits<int>::max(), "a level number (0 or more)"},
    {"--workers", &Options::workers, 1, 256, "a number of workers from 1 to 256"},
    {"--honda-level", &Options::hondaLevel, 1, 4, "a slingshot level from 1 to 4"},
};

// The option at argv[i] into `o`, moving i past its value.
std::optional<ParseError> ParseOption(int argc, const char* const* argv, int& i, Options& o) {
    // Names are matched as whole words, so "--game=1" matches no row and ends as an unknown
    // option; the value has to be the next word.
    const std::string_view arg = argv[i];
    for (const Flag& f : kFlags)
        if (arg == f.name) {
            o.*f.field = true;
            return std::nullopt;
        }
    // Takes the next word whatever it looks like, so "--script --headless" names a file
    // "--headless". Since i is the caller's loop counter, the increment also keeps that word from
    // being read as an option.
    auto value = [&](std::string_view& out) -> bool {
        if (i + 1 >= argc) return false;
        out = argv[++i];
        return true;
    };
    auto missing = [&] { return ParseError{"option " + std::string(arg) + " needs a value"}; };
    auto bad = [&](std::string_view v, const char* what) {
        return ParseError{"option " + std::string(arg) + ": '" + std::string(v) + "' is not " + what};
    };
    std::string_view v;
    for (const Named& n : kNamed)
        if (arg == n.name) {
            if (!value(v)) return missing();
            if (v.empty()) return bad(v, n.what);
            // Tested by name because a table row carries no rule beyond "not empty".
            if (arg == "--audio-out" && !EndsWith(v, ".wav")) return bad(v, "a .wav file name");
            // A repeated option overwrites the earlier value, so the last one wins.
            o.*n.field = std::string(v);
            return std::nullopt;
        }
    for (const Whole& w : kWhole)
        if (arg == w.name) {
            int n = 0;
            if (!value(v)) return missing();
            // The order matters: n is compared with the limits only once it has parsed. --workers
            // 0 and --workers 257 both parse and are then refused by the range 1 to 256.
            if (!ParseNumber(v, n) || n < w.min || n > w.max) return bad(v, w.what);
            o.*w.field = n;
            return std::nullopt;
        }
    // Both options hold seconds and share one parse. The conditional expression below yields the
    // field itself, not a copy, so the assignment lands in the right one.
    if (arg == "--seconds" || arg == "--screenshot-at") {
        double s = 0;
        if (!value(v)) return missing();
        if (!ParseSeconds(v, s)) return bad(v, "a number of seconds");
        (arg == "--seconds" ? o.seconds : o.screenshotAt) = s;
    } else if (arg == "--frames") {
        long long n = 0;
        if (!value(v)) return missing();
        if (!ParseNumber(v, n) || n < 0) return bad(v, "a number of frames");
        o.frames = n;
    } else if (arg == "--resolution") {
        if (!value(v)) return missing();
        // Writes straight over the default 1920x1080. A failed parse may change one side, but the
        // error makes ParseCommandLine drop the whole Options.
        if (!ParseResolution(v, o.width, o.height)) return bad(v, "WxH (320 to 8192 pixels a side)");
        // Needed because width and height hold a size even without the option: an explicit
        // 1920x1080 would look like the default, and CheckCombinations could not refuse it without
        // --headless.
        o.resolutionSet = true;
    } else if (arg == "--window") {
        if (!value(v)) return missing();
        // No extra flag is needed here: an accepted side is at least 320, so a windowWidth of 0
        // means the option was not given.
        if (!ParseResolution(v, o.windowWidth, o.windowHeight))
            return bad(v, "WxH (320 to 8192 pixels a side)");
    } else if (arg == "--language") {
        if (!value(v)) return missing();
        if (v != "es" && v != "en" && v != "xx-long") return bad(v, "es, en or xx-long");
        o.language = std::string(v);
    } else if (arg == "--seed") {
        unsigned long long n = 0;
        if (!value(v)) return missing();
        if (!ParseNumber(v, n)) return bad(v, "a whole number");
        o.seed = n;
    } else {
        return ParseError{"unknown option '" + std::string(arg) + "' (see --help)"};
    }
    return std::nullopt;
}

// The options that need, exclude or go with others, and the files and folders that must exist.
std::optional<ParseError> CheckCombinations(const Options& o) {
    // Together with the next test this makes the pair all or nothing.
    if (o.screenshotAt && o.screenshotFile.empty())
        return ParseError{"--screenshot-at needs --screenshot FILE"};
    if (!o.screenshotFile.empty() && !o.screenshotAt)
        return ParseError{"--screenshot needs --screenshot-at S"};
    if (!o.audioOut.empty() && !o.headless) return ParseError{"--audio-out works only with --headless"};
    // Unequal emptiness means exactly one of the two was given; with both or neither the sides are
    // equal and the test passes.
    if (o.batchFile.empty() != o.resultsFile.empty()) return ParseError{"--batch and --results go together"};
    if (!o.batchFile.empty()) {
        if (!o.headless) return ParseError{"--batch works only with --headless"};
        // --seed and --honda-level are not in this list, so they can accompany a batch.
        if (o.game || o.level || !o.scriptFile.empty() || !o.reportFile.empty() ||
            !o.screenshotFile.empty() || !o.audioOut.empty() || o.seconds || o.frames)
            return ParseError{"--batch takes the game, level, shots and seconds from each job"};
        if (!IsFile(o.batchFile)) return ParseError{"--batch: cannot read '" + o.batchFile + "'"};
    }
    // Each bool counts as 0 or 1, so the sums count the options given. --check-level with --solve
    // makes busquedas 2, which the test below refuses; past that test, busquedas is 0 or 1 and at
    // most one of these modes is active.
    const int busquedas = !o.checkLevel.empty() + o.solve;
    const int misNiveles =
        !o.importLevel.empty() + !o.exportLevel.empty() + !o.proveLevel.empty() + o.myLevels;
    if (busquedas + misNiveles + !o.playLevel.empty() + !o.batchFile.empty() > 1)
        return ParseError{
            "--check-level, --solve, --play-level, --batch and the my-levels options go one at a time"};
    if (o.exportLevel.empty() != o.exportTo.empty()) return ParseError{"--export-level and --to go together"};
    if (o.replace && o.importLevel.empty()) return ParseError{"--replace goes with --import-level"};
    if (busquedas) {
        // --game is not asked for here: "--solve --level 3" passes this block and is stopped
        // further down by the rule that --level needs --game.
        if (o.solve && !o.level) return ParseError{"--solve needs --level N"};
        if (!o.checkLevel.empty() && o.level)
            return ParseError{"--check-level takes the level from its file"};
        if (!o.scriptFile.empty() || !o.reportFile.empty() || !o.screenshotFile.empty() ||
            !o.audioOut.empty() || o.seconds || o.frames)
            return ParseError{"--check-level and --solve play their own jobs"};
    } else if (!o.solutionsDir.empty()) {
        return ParseError{"--solutions goes with --check-level or --solve"};
    }
    if (!o.playLevel.empty() && o.level) return ParseError{"--play-level takes the level from its file"};
    // A number alone does not say which of the two games it belongs to. The modes that take their
    // level from a file have already refused --level above.
    if (o.level && !o.game) return ParseError{"--level needs --game 1|2"};
    if (o.resolutionSet && !o.headless) return ParseError{"--resolution works only with --headless"};
    if (o.headless && o.windowWidth > 0) return ParseError{"--window needs a window: not with --headless"};
    if (o.headless && o.fullScreen) return ParseError{"--fullscreen needs a window: not with --headless"};
    // From here on only the presence of a regular file or a folder is tested, not its contents.
    // Options left empty are skipped.
    if (!o.scriptFile.empty() && !IsFile(o.scriptFile))
        return ParseError{"--script: cannot read '" + o.scriptFile + "'"};
    if (!o.contentDir.empty() && !IsFolder(o.contentDir))
        return ParseError{"--content-dir: '" + o.contentDir + "' is not a folder"};
    if (!o.assetsDir.empty() && !IsFolder(o.assetsDir))
        return ParseError{"--assets-dir: '" + o.assetsDir + "' is not a folder"};
    return std::nullopt;
}

}  // namespace

// --help and --version are plain flags here, so a line holding them must still parse and pass
// CheckCombinations before the caller gets to see them.
std::variant<Options, ParseError> ParseCommandLine(int argc, const char* const* argv) {
    Options o;
    // Starts at 1 to skip the program's name. ParseOption moves i past a value, so the loop step
    // lands on the next option.
    for (int i = 1; i < argc; ++i)
        if (auto error = ParseOption(argc, argv, i, o)) return *std::move(error);
    if (auto error = CheckCombinations(o)) return *std::move(error);
    return o;
}

}  // namespace app
