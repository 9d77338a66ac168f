#pragma once
// The resortera command line (docs in README.md). Parsing never exits the process: it returns either
// options or one error line, so main() decides what to print and tests can check every case.

#include <optional>
#include <string>
#include <variant>

namespace app {

struct Options {
    bool headless = false;
    bool help = false;
    bool version = false;
    bool printRecords = false;
    std::string dataDir;       // empty: the user's data folder
    std::string contentDir;    // empty: the shipped content/
    std::string assetsDir;     // empty: the shipped assets/
    std::optional<int> game;   // 1 or 2
    std::optional<int> level;  // 0-based, checked against the game's levels once content is loaded
    std::string scriptFile;
    std::string reportFile;
    std::string screenshotFile;
    std::optional<double> screenshotAt;
    std::optional<double> seconds;
    std::optional<long long> frames;
    std::optional<unsigned long long> seed;
    std::string language;  // --language es|en|xx-long: for this run only; "": as stored, or the system's
    std::string audioOut;
    std::string batchFile;  // --batch JOBS.jsonl (with --results OUT.jsonl, headless only)
    std::string resultsFile;
    std::optional<int> hondaLevel;  // 1-4: the slingshot upgrade in force instead of the saved one
    std::string checkLevel;         // --check-level FILE: validate and prove a level file, print one line
    std::string playLevel;          // --play-level FILE: open a level file in the game scene
    bool solve = false;             // --solve: prove the shipped level --game/--level
    std::string solutionsDir;       // --solutions DIR: where the proof's two scripts are written
    std::optional<int> workers;     // batch processes of a search at once
    std::string importLevel;        // --import-level FILE: into the data folder's own levels
    bool replace = false;           // --replace: an import may overwrite a level of the same name
    std::string exportLevel;        // --export-level ID (with --to FILE)
    std::string exportTo;
    std::string proveLevel;  // --prove-level ID: prove my level ID and store the proof with it
    bool myLevels = false;   // --my-levels: list the data folder's own levels, one JSON line each
    int width = 1920;        // --resolution: the headless frame's size
    int height = 1080;
    bool resolutionSet = false;
    int windowWidth = 0;  // --window WxH: the window's size for this run; 0: the stored or fitted size
    int windowHeight = 0;
    bool fullScreen = false;  // --fullscreen: open full screen for this run
};

struct ParseError {
    std::string message;  // one line, no trailing newline
};

std::variant<Options, ParseError> ParseCommandLine(int argc, const char* const* argv);

// The --help text.
std::string UsageText();

}  // namespace app
