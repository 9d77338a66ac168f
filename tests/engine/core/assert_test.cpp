// The debug check: a failed condition reaches the handler a test sets, with its message and place; the
// default handler prints one line and aborts; a release build neither checks nor evaluates.

#include "engine/core/Assert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<engine::AssertFailure> vistas;

void Anotar(const engine::AssertFailure& f) {
    vistas.push_back(f);
}

TEST(Assert, AFailedCheckReachesTheSetHandlerWithItsMessageAndPlace) {
    if (!engine::kAssertsEnabled) GTEST_SKIP() << "checks are compiled out of this build";
    vistas.clear();
    const engine::AssertHandler antes = engine::SetAssertHandler(Anotar);
    int evaluaciones = 0;
    RESORTERA_ASSERT(++evaluaciones == 1, "holds");
    const int linea = __LINE__ + 1;
    RESORTERA_ASSERT(evaluaciones == 2, "evaluated once");
    EXPECT_EQ(engine::SetAssertHandler(antes), &Anotar);

    EXPECT_EQ(evaluaciones, 1);
    ASSERT_EQ(vistas.size(), 1u) << "only the failed check is reported";
    EXPECT_STREQ(vistas[0].message, "evaluated once");
    EXPECT_STREQ(vistas[0].condition, "evaluaciones == 2");
    EXPECT_TRUE(std::string(vistas[0].file).ends_with("assert_test.cpp")) << vistas[0].file;
    EXPECT_EQ(vistas[0].line, linea);
}

TEST(AssertDeathTest, TheDefaultHandlerPrintsOneLineAndAborts) {
    if (!engine::kAssertsEnabled) GTEST_SKIP() << "checks are compiled out of this build";
    engine::SetAssertHandler(Anotar);
    engine::SetAssertHandler(nullptr);  // back to the default
    EXPECT_DEATH(RESORTERA_ASSERT(1 + 1 == 3, "arithmetic"),
                 "assert_test.cpp:[0-9]+: check failed: arithmetic");
}

TEST(Assert, AReleaseBuildNeitherChecksNorEvaluates) {
    if (engine::kAssertsEnabled) GTEST_SKIP() << "this build checks";
    vistas.clear();
    const engine::AssertHandler antes = engine::SetAssertHandler(Anotar);
    int evaluaciones = 0;
    RESORTERA_ASSERT(++evaluaciones == 2, "never seen");
    engine::SetAssertHandler(antes);
    EXPECT_EQ(evaluaciones, 0);
    EXPECT_TRUE(vistas.empty());
}

}  // namespace
