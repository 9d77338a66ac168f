/*
 * Checks the command line parser from both sides: argument lists it must refuse, each with its
 * exact message, and lists it must accept, with the fields they fill. Everything goes through
 * Parse, which returns either the options or an error, so each test first asserts which of the two
 * it holds and only then reads it.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "app/CommandLine.h"

namespace {

// Builds what main would receive: the program name goes in front, so {"--frames", "30"} becomes
// three arguments with the first option at index 1. The vector is taken by value, so the insertion
// does not touch the caller's list, but the pointers in it are borrowed and their text must live
// through the call.
std::variant<app::Options, app::ParseError> Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "resortera");
    return app::ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, RejectsBadInputWithOneLineNamingTheProblem) {
    // The arguments are raw pointers while the expected text is an owned string, since some rows
    // join it from pieces. Rows that use longName point into it, so it has to be declared before
    // the table and outlive it.
    struct Case {
        std::vector<const char*> args;
        std::string expected;
    };
    // Longer than a file name may be: the checks say "cannot read", they do not throw.
    const std::string longName(5000, 'x');
    // A row meant to show one problem carries whatever else its options need: the bad .wav name
    // and the bad sizes for --resolution come with --headless, so that the missing flag is not
    // what gets reported. Rows with two problems pin which one wins: "--resolution 2400x1080" is a
    // valid size and fails only for want of --headless, while "--window 200x200" fails on its
    // size, as 200 is below 320. A new option that conflicts with others needs a row here for each
    // message it adds.
    const Case cases[] = {
        {{"--script", longName.c_str()}, "--script: cannot read '" + longName + "'"},
        {{"--content-dir", longName.c_str()}, "--content-dir: '" + longName + "' is not a folder"},
        {{"--headless", "--batch", longName.c_str(), "--results", "o.jsonl"},
         "--batch: cannot read '" + longName + "'"},
        {{"--level", "0"}, "--level needs --game 1|2"},
        {{"--screenshot", "s.png"}, "--screenshot needs --screenshot-at S"},
        {{"--bogus"}, "unknown option '--bogus' (see --help)"},
        {{"--frames"}, "option --frames needs a value"},
        {{"--frames", "ten"}, "option --frames: 'ten' is not a number of frames"},
        {{"--frames", "-1"}, "option --frames: '-1' is not a number of frames"},
        {{"--seconds", "nan"}, "option --seconds: 'nan' is not a number of seconds"},
        {{"--game", "3"}, "option --game: '3' is not 1 or 2"},
        {{"--level", "-2"}, "option --level: '-2' is not a level number (0 or more)"},
        {{"--seed", "1x"}, "option --seed: '1x' is not a whole number"},
        {{"--screenshot-at", "2"}, "--screenshot-at needs --screenshot FILE"},
        {{"--audio-out", "x.mp3", "--headless"}, "option --audio-out: 'x.mp3' is not a .wav file name"},
        {{"--audio-out", "x.wav"}, "--audio-out works only with --headless"},
        {{"--resolution", "1920", "--headless"},
         "option --resolution: '1920' is not WxH (320 to 8192 pixels a side)"},
        {{"--resolution", "100x1080", "--headless"},
         "option --resolution: '100x1080' is not WxH (320 to 8192 pixels a side)"},
        {{"--resolution", "2400x1080"}, "--resolution works only with --headless"},
        {{"--window"}, "option --window needs a value"},
        {{"--window", "800"}, "option --window: '800' is not WxH (320 to 8192 pixels a side)"},
        {{"--window", "200x200"}, "option --window: '200x200' is not WxH (320 to 8192 pixels a side)"},
        {{"--window", "800x600", "--headless"}, "--window needs a window: not with --headless"},
        {{"--headless", "--fullscreen"}, "--fullscreen needs a window: not with --headless"},
        {{"--script", "/nonexistent/script.txt"}, "--script: cannot read '/nonexistent/script.txt'"},
        {{"--content-dir", "/nonexistent"}, "--content-dir: '/nonexistent' is not a folder"},
        {{"--assets-dir", "/nonexistent"}, "--assets-dir: '/nonexistent' is not a folder"},
        {{"--honda-level", "5"}, "option --honda-level: '5' is not a slingshot level from 1 to 4"},
        {{"--headless", "--batch", "j.jsonl"}, "--batch and --results go together"},
        {{"--batch", "j.jsonl", "--results", "o.jsonl"}, "--batch works only with --headless"},
        {{"--headless", "--batch", "j.jsonl", "--results", "o.jsonl", "--level", "2"},
         "--batch takes the game, level, shots and seconds from each job"},
        {{"--headless", "--batch", "/nonexistent/j.jsonl", "--results", "o.jsonl"},
         "--batch: cannot read '/nonexistent/j.jsonl'"},
        {{"--check-level", "a.json", "--play-level", "b.json"},
         "--check-level, --solve, --play-level, --batch and the my-levels options go one at a time"},
        {{"--import-level", "a.json", "--my-levels"},
         "--check-level, --solve, --play-level, --batch and the my-levels options go one at a time"},
        {{"--export-level", "torre"}, "--export-level and --to go together"},
        {{"--replace"}, "--replace goes with --import-level"},
        {{"--solve", "--game", "2"}, "--solve needs --level N"},
        {{"--check-level", "a.json", "--level", "3"}, "--check-level takes the level from its file"},
        {{"--check-level", "a.json", "--seconds", "3"}, "--check-level and --solve play their own jobs"},
        {{"--play-level", "a.json", "--level", "3"}, "--play-level takes the level from its file"},
        {{"--solutions", "d"}, "--solutions goes with --check-level or --solve"},
        {{"--check-level", "a.json", "--workers", "0"},
         "option --workers: '0' is not a number of workers from 1 to 256"},
    };
    // Rows are independent: each is parsed from scratch, so their order does not matter.
    for (const Case& c : cases) {
        auto r = Parse(c.args);
        // An assertion, because std::get on the wrong alternative throws; it ends the test at the
        // first row that is accepted. The label is cut to 80 characters to keep the rows with the
        // 5000-character name readable.
        ASSERT_TRUE(std::holds_alternative<app::ParseError>(r)) << c.expected.substr(0, 80);
        // The whole message is compared, so any change of wording in the parser has to be made in
        // the table too. A mismatch here lets the remaining rows run.
        EXPECT_EQ(std::get<app::ParseError>(r).message, c.expected);
    }
}

TEST(CommandLine, ParsesEveryOption) {
    // The options are chosen to be valid together: --level has its --game, --screenshot its
    // --screenshot-at, and --audio-out and --resolution have --headless. Dropping one of a pair
    // turns the list into an error. The numbers all differ, so a value stored in the wrong field
    // shows up.
    auto r = Parse({"--headless",
                    "--frames",
                    "30",
                    "--seconds",
                    "2.5",
                    "--data-dir",
                    "/tmp/d",
                    "--game",
                    "2",
                    "--level",
                    "4",
                    "--seed",
                    "7",
                    "--report",
                    "r.json",
                    "--screenshot",
                    "s.png",
                    "--screenshot-at",
                    "1.5",
                    "--audio-out",
                    "a.wav",
                    "--print-records",
                    "--resolution",
                    "2400x1080"});
    ASSERT_TRUE(std::holds_alternative<app::Options>(r));
    const auto& o = std::get<app::Options>(r);
    EXPECT_TRUE(o.headless);
    // The fields read through * are optional, holding a value only when their option was given.
    EXPECT_EQ(*o.frames, 30);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(*o.game, 2);
    EXPECT_EQ(*o.level, 4);
    // The unsigned literal matches the seed's type and avoids a signed and unsigned comparison.
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_EQ(o.reportFile, "r.json");
    EXPECT_EQ(o.screenshotFile, "s.png");
    EXPECT_DOUBLE_EQ(*o.screenshotAt, 1.5);
    EXPECT_EQ(o.audioOut, "a.wav");
    EXPECT_TRUE(o.printRecords);
    // The text is split at the x: "2400x1080" gives width 2400 and height 1080, both within 320 to
    // 8192.
    EXPECT_EQ(o.width, 2400);
    EXPECT_EQ(o.height, 1080);
}

TEST(CommandLine, TheWindowsSizeAndFullScreenForThisRun) {
    // No --headless here: the table above has both of these options refused beside it.
    auto r = Parse({"--window", "1280x720", "--fullscreen"});
    ASSERT_TRUE(std::holds_alternative<app::Options>(r));
    const auto& o = std::get<app::Options>(r);
    EXPECT_EQ(o.windowWidth, 1280);
    EXPECT_EQ(o.windowHeight, 720);
    EXPECT_TRUE(o.fullScreen);
    // Copied rather than bound to a reference, since the variant it comes from is a temporary that
    // ends with this statement. An empty list is valid and leaves the defaults.
    const auto defaults = std::get<app::Options>(Parse({}));
    EXPECT_EQ(defaults.windowWidth, 0) << "no size asked: the stored or fitted one";
    EXPECT_FALSE(defaults.fullScreen);
}

TEST(CommandLine, ParsesTheLevelFileOptions) {
    // --game is allowed beside --check-level, whereas --level is refused, as the level comes from
    // the file.
    auto r = Parse({"--check-level", "n.json", "--game", "2", "--workers", "3", "--solutions", "out"});
    // The streamed message is evaluated only when the assertion fails, which is when the variant
    // does hold an error; on success that std::get would throw.
    ASSERT_TRUE(std::holds_alternative<app::Options>(r)) << std::get<app::ParseError>(r).message;
    const auto& o = std::get<app::Options>(r);
    EXPECT_EQ(o.checkLevel, "n.json");
    EXPECT_EQ(*o.workers, 3);
    EXPECT_EQ(o.solutionsDir, "out");
    // --solve names a built-in level, so it needs --level as well as --game; without it the parser
    // refuses.
    auto s = Parse({"--solve", "--game", "2", "--level", "7"});
    ASSERT_TRUE(std::holds_alternative<app::Options>(s));
    EXPECT_TRUE(std::get<app::Options>(s).solve);
    // The script has to be a real file from the test folder, because the parser checks that it can
    // be read. Unlike --batch, --play-level accepts a script.
    auto p = Parse({"--play-level", "n.json", "--headless", "--script",
                    RESORTERA_TEST_DIR "/e2e/soluciones/juego1_000.txt"});
    ASSERT_TRUE(std::holds_alternative<app::Options>(p)) << std::get<app::ParseError>(p).message;
    EXPECT_EQ(std::get<app::Options>(p).playLevel, "n.json");
}

}  // namespace
