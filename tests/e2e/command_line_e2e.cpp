#include <gtest/gtest.h>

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
