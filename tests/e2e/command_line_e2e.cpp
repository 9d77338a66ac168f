#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunBinary.h"

namespace {

using testing_support::RunResortera;

TEST(Binary, HelpAndVersion) {
    auto help = RunResortera({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: resortera"), std::string::npos);
    auto version = RunResortera({"--version"});
    EXPECT_EQ(version.status, 0);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(version.out.rfind("resortera ", 0), 0u);
}

TEST(Binary, BadOptionIsOneLineOnStderrAndStatusTwo) {
    auto r = RunResortera({"--frames", "x"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "resortera: option --frames: 'x' is not a number of frames\n");
    EXPECT_TRUE(r.out.empty());
}

TEST(Binary, HeadlessRunStopsAfterTheFramesAsked) {
    auto r = RunResortera({"--headless", "--frames", "30"});
    EXPECT_EQ(r.status, 0) << r.err;
}

// Bytes from the command line or a file cannot end the error line or fake a second one.
TEST(Binary, AnEchoedValueStaysOnTheErrorLine) {
    testing_support::TempDir dir;
    auto opcion = RunResortera({"--game", "1\nresortera: fine"});
    EXPECT_EQ(opcion.status, 2);
    EXPECT_EQ(opcion.err, "resortera: option --game: '1\\nresortera: fine' is not 1 or 2\n");
    // A path longer than a file name may be is a file that cannot be read, not a crash.
    auto largo = RunResortera({"--headless", "--script", std::string(5000, 'x')});
    EXPECT_EQ(largo.status, 2) << largo.err.substr(0, 200);
}

// With no quit, --seconds or --frames a headless run ends once its script is played and the game is at
// rest; its report is written. Here the shot wins and the win's routines run out before the end.
TEST(Binary, AHeadlessRunWithNoEndStopsOnceTheScriptIsDoneAndTheGameRests) {
    testing_support::TempDir dir;
    const std::string script = dir.Path() + "/s.txt", report = dir.Path() + "/r.json";
    std::ofstream(script) << "6.8 shoot 15 2.4\n";
    auto r = RunResortera({"--headless", "--game", "1", "--level", "0", "--script", script, "--report",
                           report, "--data-dir", dir.Path()},
                          60);
    ASSERT_EQ(r.status, 0) << r.err;
    std::ifstream in(report);
    const auto levels = nlohmann::json::parse(in)["levels"];
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0]["result"], "won");
    EXPECT_EQ(levels[0]["stars"], 3);

    // A last press that changes the screen: the run waits for the new one.
    std::ofstream(script) << "0.5 press BotonJuego1\n";
    r = RunResortera({"--headless", "--script", script, "--report", report, "--data-dir", dir.Path()}, 60);
    ASSERT_EQ(r.status, 0) << r.err;
    std::ifstream menu(report);
    EXPECT_EQ(nlohmann::json::parse(menu)["scenes"], (nlohmann::json{"seleccion", "menu"}));
}

// Windowed on a machine without a sound card (ALSA finds none here), the game says so in one line and
// the audio libraries say nothing.
TEST(Binary, WindowedWithoutASoundCardSaysSoInOneLine) {
    testing_support::TempDir dir;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    // Under the sanitizer: the window's graphics libraries are unloaded before the leak report, so their
    // one-time allocations cannot be suppressed by name (headless runs check the game's own memory).
    const char* asan = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
    auto r = RunResortera({"--frames", "5", "--data-dir", dir.Path()}, 60, {"ALSOFT_LOGLEVEL"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "resortera: no sound device: playing without sound\n");
    for (const char* v : {"SDL_VIDEODRIVER", "ALSOFT_DRIVERS", "ALSA_CONFIG_PATH"}) unsetenv(v);
}

// A run that never comes to rest (here a level paused for good) stops at the cap, says so in one line
// and still writes its report.
TEST(Binary, AHeadlessRunThatNeverRestsStopsAtTheCapWithOneLine) {
    testing_support::TempDir dir;
    const std::string script = dir.Path() + "/s.txt", report = dir.Path() + "/r.json";
    std::ofstream(script) << "2.0 app background\n";
    auto r = RunResortera({"--headless", "--game", "1", "--level", "0", "--script", script, "--report",
                           report, "--data-dir", dir.Path()},
                          60);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err,
              "resortera: the game did not come to rest in 600 s of game-loop time: stopped there (end a run "
              "with quit, --seconds or --frames)\n");
    EXPECT_TRUE(std::filesystem::is_regular_file(report));
}

// SIGTERM and SIGINT end the run as its end would: the report is written, the status is 128 + N.
TEST(Binary, AStopSignalWritesTheReportAndExitsWith128PlusIt) {
    for (int senal : {SIGTERM, SIGINT}) {
        testing_support::TempDir dir;
        const std::string report = dir.Path() + "/r.json";
        auto r = RunResortera(
            {"--headless", "--game", "1", "--level", "0", "--report", report, "--data-dir", dir.Path()}, 60,
            {}, senal);
        EXPECT_EQ(r.status, 128 + senal) << senal << ": " << r.err;
        std::ifstream in(report);
        EXPECT_TRUE(nlohmann::json::parse(in, nullptr, false).contains("levels")) << senal;
    }
}

}  // namespace

namespace {

TEST(Binary, PrintRecordsOnAnEmptyFolderPrintsDefaultsAndWritesNothing) {
    testing_support::TempDir data;
    auto r = RunResortera({"--print-records", "--data-dir", data.Path()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("{\"wallet\":{\"Coins\":0,\"Diamantes\":0},\"games\":[{\"game\":1,", 0), 0u)
        << r.out;
    EXPECT_NE(r.out.find("{\"game\":2,"), std::string::npos);
    // Reading the records of a new player must not create a save file.
    EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
}

TEST(Binary, LevelPastTheLastIsAnError) {
    auto r = RunResortera({"--headless", "--game", "1", "--level", "999", "--frames", "1"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("resortera: --level 999: game 1 has ", 0), 0u) << r.err;
}

TEST(Binary, BrokenContentStopsWithOneLineNamingFileAndPath) {
    testing_support::TempDir content;
    std::filesystem::copy(RESORTERA_SOURCE_DIR "/content", content.Path(),
                          std::filesystem::copy_options::recursive);
    const std::string level = content.Path() + "/juego1/niveles/000.json";
    std::string text;
    {
        std::ifstream in(level);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const auto at = text.find("\"tipoPersonaje\"");
    ASSERT_NE(at, std::string::npos);
    const auto colon = text.find(':', at);
    const auto end = text.find_first_of(",}", colon);
    const std::string intacto = text;
    text.replace(colon + 1, end - colon - 1, " 9");
    std::ofstream(level) << text;
    auto r = RunResortera(
        {"--headless", "--frames", "1", "--content-dir", content.Path(), "--game", "1", "--level", "0"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("juego1/niveles/000.json: /posicionesPersonajes/"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
    // A level is read in full when it is played: a run that plays another, or none, is not stopped.
    for (const std::vector<std::string>& otra :
         {std::vector<std::string>{"--game", "1", "--level", "1"}, std::vector<std::string>{},
          std::vector<std::string>{"--print-records"}}) {
        testing_support::TempDir data;
        std::vector<std::string> args = {"--headless",   "--frames",   "1",        "--content-dir",
                                         content.Path(), "--data-dir", data.Path()};
        args.insert(args.end(), otra.begin(), otra.end());
        r = RunResortera(args);
        EXPECT_EQ(r.status, 0) << r.err;
    }
    // The same fault in the next level stops the run when the win panel's buttons open it.
    {
        testing_support::TempDir data;
        const std::string guion = data.Path() + "/siguiente.txt";
        std::ofstream(guion) << "2.0 shoot 15 2.4\n6.0 press BotonSiguiente\n9.0 press BotonSiguienteNivel\n";
        std::ofstream(level) << intacto;
        std::ofstream(content.Path() + "/juego1/niveles/001.json") << text;
        r = RunResortera({"--headless", "--seconds", "12", "--content-dir", content.Path(), "--data-dir",
                          data.Path() + "/datos", "--game", "1", "--level", "0", "--script", guion});
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("juego1/niveles/001.json: /posicionesPersonajes/"), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }

    // A key echoed from the file cannot break the line.
    std::ofstream(level) << "{\"\\n\":1}";
    r = RunResortera({"--headless", "--frames", "1", "--content-dir", content.Path()});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("\\n"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// A copy of the binary in a folder of its own, outside the source tree: it finds the data only where an
// installation puts it, or where the options say.
class BinaryElsewhere : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(dir.Path() + "/games");
        fs::copy_file(RESORTERA_BINARY, binary);
    }
    testing_support::TempDir dir;
    const std::string binary = dir.Path() + "/games/resortera";
    const std::string data = dir.Path() + "/data";
};

TEST_F(BinaryElsewhere, WithoutDataSaysWhereItLookedAndWhatToPass) {
    struct Caso {
        std::vector<std::string> args;
        const char* pass;
    };
    for (const Caso& c :
         {Caso{{}, "pass --content-dir DIR and --assets-dir DIR ("},
          Caso{{"--content-dir", RESORTERA_SOURCE_DIR "/content"}, "pass --assets-dir DIR ("},
          Caso{{"--assets-dir", RESORTERA_SOURCE_DIR "/assets"}, "pass --content-dir DIR ("}}) {
        std::vector<std::string> args = {"--headless", "--frames", "1", "--data-dir", data};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto r = testing_support::RunProgram(binary, args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(
            r.err.rfind("resortera: cannot find the game's data: no content/ajustes.json in " + dir.Path() +
                            "/share/resortera, then " + dir.Path() + "/games and each folder above it;",
                        0),
            0u)
            << r.err;
        EXPECT_NE(r.err.find(c.pass), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
        EXPECT_FALSE(fs::exists(data)) << "nothing is written before the data is found";
    }
}

TEST_F(BinaryElsewhere, PlaysFromTheFoldersGivenOrFromAnInstalledLayout) {
    auto given = testing_support::RunProgram(
        binary,
        {"--headless", "--data-dir", data, "--game", "1", "--level", "0", "--seconds", "2", "--content-dir",
         RESORTERA_SOURCE_DIR "/content", "--assets-dir", RESORTERA_SOURCE_DIR "/assets"});
    EXPECT_EQ(given.status, 0) << given.err;

    fs::create_directories(dir.Path() + "/share/resortera");
    fs::create_directory_symlink(RESORTERA_SOURCE_DIR "/content", dir.Path() + "/share/resortera/content");
    fs::create_directory_symlink(RESORTERA_SOURCE_DIR "/assets", dir.Path() + "/share/resortera/assets");
    auto installed =
        testing_support::RunProgram(binary, {"--headless", "--data-dir", data, "--frames", "30"});
    EXPECT_EQ(installed.status, 0) << installed.err;
}

}  // namespace
