#include <gtest/gtest.h>

#include <string>

#include "app/ErrorLine.h"

namespace {

// Text echoed into an error line keeps it one line and cannot drive the terminal.
TEST(ErrorLine, EscapesEveryByteThatCouldBreakTheLine) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"Coins\nresortera: fine", "Coins\\nresortera: fine"},
        {"a\tb\rc", "a\\tb\\x0dc"},
        {std::string("nul\0x", 5), "nul\\x00x"},
        {"\x1b[2J\x7f", "\\x1b[2J\\x7f"},
        {"m\xc3\xbasica \xe2\x82\xac", "m\xc3\xbasica \xe2\x82\xac"},  // UTF-8 stays
        {"\xc2\x9b"
         "31m",
         "\\xc2\\x9b"
         "31m"},                              // a C1 control (CSI)
        {"\xff\xc3", "\\xff\\xc3"},           // not UTF-8
        {"\xe0\x80\x8a", "\\xe0\\x80\\x8a"},  // an overlong newline
    };
    for (const auto& c : cases) EXPECT_EQ(app::EscapeLine(c.in), c.out) << c.in;
}

}  // namespace
