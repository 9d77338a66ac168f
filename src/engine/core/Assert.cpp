/*
 * Keeps one process-wide handler pointer, unsynchronised, and passes failed checks to it.
 */
#include "engine/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

void PrintAndAbort(const AssertFailure& f) {
    std::fprintf(stderr, "%s:%d: check failed: %s (%s)\n", f.file, f.line, f.message, f.condition);
    std::abort();
}

AssertHandler gHandler = PrintAndAbort;

}  // namespace

AssertHandler SetAssertHandler(AssertHandler handler) {
    const AssertHandler before = gHandler;
    // Null is never stored, so AssertFailed can call the pointer untested.
    gHandler = handler ? handler : PrintAndAbort;
    return before;
}

namespace detail {

void AssertFailed(const AssertFailure& failure) {
    // A handler that returns lets execution continue past the failed check.
    gHandler(failure);
}

}  // namespace detail
}  // namespace engine
