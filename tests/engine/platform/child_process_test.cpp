#include <gtest/gtest.h>

#include "engine/platform/ChildProcess.h"

namespace {

TEST(ChildProcess, ReportsTheExitStatusAndAProgramThatCannotStart) {
    struct Caso {
        std::vector<std::string> args;
        int estado;
    };
    for (const Caso& c : std::vector<Caso>{{{"/bin/true"}, 0},
                                           {{"/bin/sh", "-c", "exit 3"}, 3},
                                           {{"/nonexistent/program"}, 127},
                                           // An argument is never a command: no shell reads it.
                                           {{"/bin/echo", "; exit 5"}, 0}}) {
        engine::ChildProcess p;
        ASSERT_TRUE(p.Start(c.args)) << c.args[0];
        EXPECT_TRUE(p.Poll(true));
        EXPECT_FALSE(p.Running());
        EXPECT_EQ(p.ExitStatus(), c.estado) << c.args[0];
    }
}

TEST(ChildProcess, KillEndsARunningChildAndLeavesNone) {
    engine::ChildProcess p;
    ASSERT_TRUE(p.Start({"/bin/sleep", "30"}));
    EXPECT_FALSE(p.Poll());
    EXPECT_TRUE(p.Running());
    p.Kill();
    EXPECT_FALSE(p.Running());
    EXPECT_EQ(p.ExitStatus(), -1);
    EXPECT_FALSE(p.Start({}));
}

}  // namespace
