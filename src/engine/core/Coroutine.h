#pragma once
// The standard coroutine support, or the experimental one where the library has only that (the browser
// build's libc++ 13, whose compiler accepts either). Engine code names the std:: types as usual.

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
