/*
 * Feeds script text held in memory to app::ParseScript and checks both alternatives of the variant
 * it returns: the commands in time order, or an error. A valid script covers kinds, arguments and
 * ordering. A table of faulty scripts is compared by whole message, so rewording an error in the
 * parser means changing the table too.
 */
#include <gtest/gtest.h>

#include "app/Script.h"

namespace {

using app::ScriptCommand;

TEST(Script, ParsesTheDocumentedCommandsAndSortsByTime) {
    // Written out of order on purpose: the press at 16 comes before the tap at 3.0 and must end up
    // after it. The blank line and the comment line yield no command, so nine lines give seven
    // commands.
    const char* text =
        "1.6 shoot 30 2.7        # grab the pouch\n"
        "\n"
        "  # a comment line\n"
        "16 press BotonSiguiente\n"
        "3.0 tap\n"
        "20 power 1\n"
        "25 pointer down 3.5 -1\n"
        "25 pointer up 3.5 -1\n"
        "30 quit\n";
    auto r = app::ParseScript(text, "s.txt");
    // The streamed message is evaluated only when the assertion fails, so std::get does not throw
    // on success.
    ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(r))
        << std::get<app::ScriptError>(r).message;
    const auto& c = std::get<std::vector<ScriptCommand>>(r);
    ASSERT_EQ(c.size(), 7u);
    EXPECT_EQ(c[0].kind, ScriptCommand::Kind::Shoot);
    EXPECT_DOUBLE_EQ(c[0].a, 30);
    EXPECT_DOUBLE_EQ(c[0].b, 2.7);
    EXPECT_EQ(c[1].kind, ScriptCommand::Kind::Tap);
    EXPECT_EQ(c[2].kind, ScriptCommand::Kind::Press);
    EXPECT_EQ(c[2].name, "BotonSiguiente");
    EXPECT_EQ(c[3].kind, ScriptCommand::Kind::Power);
    EXPECT_EQ(c[4].kind, ScriptCommand::Kind::PointerDown);
    EXPECT_EQ(c[5].kind, ScriptCommand::Kind::PointerUp);  // same time: written order kept
    EXPECT_DOUBLE_EQ(c[4].b, -1);
    EXPECT_EQ(c[6].kind, ScriptCommand::Kind::Quit);
}

TEST(Script, ABadLineNamesFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"1 shoot 30\n", "s.txt:1: shoot takes ANGLE PULL"},
        {"\n2 fly\n", "s.txt:2: unknown command 'fly'"},
        {"x tap\n", "s.txt:1: 'x' is not a time in seconds"},
        {"-1 tap\n", "s.txt:1: '-1' is not a time in seconds"},
        {"1\n", "s.txt:1: a command must follow the time"},
        {"1 shoot 30 abc\n", "s.txt:1: 'abc' is not a number"},
        {"1 shoot 30 0\n", "s.txt:1: the pull must be positive"},
        {"1 pointer left 1 2\n", "s.txt:1: 'left' is not down, move or up"},
        {"1 power 1.5\n", "s.txt:1: '1.5' is not a button number (0 to 99)"},
        {"1 power -1\n", "s.txt:1: '-1' is not a button number (0 to 99)"},
        // Out of an int's range: refused, never converted.
        {"1 power 2147483648\n", "s.txt:1: '2147483648' is not a button number (0 to 99)"},
        {"1 power 1e300\n", "s.txt:1: '1e300' is not a button number (0 to 99)"},
        {"1 tap now\n", "s.txt:1: tap takes nothing"},
        {"1 press\n", "s.txt:1: press takes one object name"},
    };
    for (const Case& c : cases) {
        auto r = app::ParseScript(c.text, "s.txt");
        ASSERT_TRUE(std::holds_alternative<app::ScriptError>(r)) << c.text;
        EXPECT_EQ(std::get<app::ScriptError>(r).message, c.error);
    }
}

}  // namespace
