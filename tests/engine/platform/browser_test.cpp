/*
 * Checks that OpenWebPage turns down other schemes, an empty string and addresses holding a space
 * or newline, with an error that starts with a fixed phrase.
 */
#include <gtest/gtest.h>

#include "engine/platform/Browser.h"

namespace {

TEST(Browser, RefusesAnythingButAWebAddress) {
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "https://x.example/a b", "ftp://x",
                            "", "https://x.example/\nrm"}) {
        const engine::Result<> opened = engine::OpenWebPage(url);
        EXPECT_FALSE(opened) << url;
        EXPECT_EQ(opened.error.rfind("not a web address", 0), 0u) << url;
    }
}

}  // namespace
