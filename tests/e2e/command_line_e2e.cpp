/*
 * Runs the game binary with various command-line options and checks its exit status and what it
 * prints. Success is status 0, while a bad option, level or content file gives status 2 and a
 * message on stderr. Tests that need a data folder or altered content use temporary folders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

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
    auto r = RunResortera({"--headless", "--level", "999", "--frames", "1"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("resortera: --level 999: game 1 has ", 0), 0u) << r.err;
}

TEST(Binary, BrokenContentStopsWithOneLineNamingFileAndPath) {
    testing_support::TempDir content;
    // The level is damaged in a full copy, which leaves the source tree as it was.
    std::filesystem::copy(RESORTERA_SOURCE_DIR "/content", content.Path(),
                          std::filesystem::copy_options::recursive);
    const std::string level = content.Path() + "/juego1/niveles/000.json";
    std::string text;
    {
        // The scope closes the reader before the same file is opened for writing.
        std::ifstream in(level);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const auto at = text.find("\"tipoPersonaje\"");
    ASSERT_NE(at, std::string::npos);
    const auto colon = text.find(':', at);
    const auto end = text.find_first_of(",}", colon);
    // Replaces all between the colon and the next comma or brace, so "tipoPersonaje": 0, would
    // become "tipoPersonaje": 9, and the file stays valid JSON. The error then has to come from
    // checking the value, not from parsing.
    text.replace(colon + 1, end - colon - 1, " 9");
    std::ofstream(level) << text;
    auto r = RunResortera({"--headless", "--frames", "1", "--content-dir", content.Path()});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("juego1/niveles/000.json: /posicionesPersonajes/"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
}

}  // namespace
