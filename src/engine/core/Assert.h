#pragma once
// A debug check: RESORTERA_ASSERT(cond, msg) hands a failed condition to the current handler. In a
// build with checks (debug and sanitizer builds: RESORTERA_CHECKS) the default handler prints one line
// naming the place and the message, and aborts; in a release build the check compiles to nothing and
// its condition is not evaluated. A test sets its own handler to see a check fail.

#ifndef RESORTERA_CHECKS
#define RESORTERA_CHECKS 0
#endif

namespace engine {

// Where a check failed and why; `condition` is the condition's source text.
struct AssertFailure {
    const char* condition;
    const char* message;
    const char* file;
    int line;
};

using AssertHandler = void (*)(const AssertFailure&);

// Replaces the handler and returns the one it replaces; nullptr restores the default.
AssertHandler SetAssertHandler(AssertHandler handler);
// Whether this build evaluates checks.
constexpr bool kAssertsEnabled = RESORTERA_CHECKS != 0;

namespace detail {
void AssertFailed(const AssertFailure& failure);
}  // namespace detail

}  // namespace engine

#if RESORTERA_CHECKS
#define RESORTERA_ASSERT(cond, msg) \
    ((cond) ? (void)0 : ::engine::detail::AssertFailed({#cond, (msg), __FILE__, __LINE__}))
#else
#define RESORTERA_ASSERT(cond, msg) ((void)0)
#endif
