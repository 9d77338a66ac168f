#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/RunBinary.h"

namespace {

using testing_support::RunResortera;

TEST(Binary, HelpAndVersion) {
    auto help = RunResortera({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: resortera"), std::string::npos);
    auto version = RunResortera({"--version"});
    EXPECT_EQ(version.status, 0);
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
    EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
}

TEST(Binary, LevelPastTheLastIsAnError) {
    auto r = RunResortera({"--headless", "--level", "999", "--frames", "1"});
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
    text.replace(colon + 1, end - colon - 1, " 9");
    std::ofstream(level) << text;
    auto r = RunResortera({"--headless", "--frames", "1", "--content-dir", content.Path()});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("juego1/niveles/000.json: /posicionesPersonajes/"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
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
