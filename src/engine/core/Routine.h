#pragma once
// Timed routines: C++20 coroutines hosted by a Component, resumed by the engine once per frame at the
// routine-resume point (after the per-frame updates).
//
//   engine::Routine Blink() {
//       while (true) { co_await engine::WaitForSeconds{0.2f}; ... }
//   }
//   host.StartRoutine(Blink());
//
// - Starting runs the routine synchronously up to its first wait.
// - co_await WaitForSeconds{d} resumes in the first frame in which the scaled time since the wait began
//   is at least d; at time scale 0 no wait advances. Wait objects are plain values and can be shared
//   (awaiting one does not change it), so a fixed table of waits serves every routine.
// - co_await NextFrame{} resumes at the next frame's resume point.
// - A routine belongs to its host: it ends when the host's object is deactivated or destroyed, or on
//   StopRoutine / StopAllRoutines of that host. A stopped routine's frame is destroyed, running the
//   destructors of its locals; it never resumes.
// - Coroutine frames come from recycled storage (size classes, never returned to the heap), so once a
//   routine of a given size has run, starting another allocates nothing.

#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/core/Coroutine.h"
#include "engine/core/Handle.h"

namespace engine {

using RoutineId = std::uint64_t;

struct WaitForSeconds {
    float seconds = 0.f;
};
struct NextFrame {};

class Routine {
  public:
    struct promise_type {
        double resumeAt = 0.0;     // scaled clock value at which the wait ends
        long long readyFrame = 0;  // for NextFrame: not before this frame

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        struct WaitAwaiter {
            promise_type& promise;
            double until;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) noexcept { promise.resumeAt = until; }
            void await_resume() const noexcept {}
        };
        struct FrameAwaiter {
            promise_type& promise;
            long long frame;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) noexcept { promise.readyFrame = frame; }
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(const WaitForSeconds& w) noexcept;
        FrameAwaiter await_transform(NextFrame) noexcept;

        static void* operator new(std::size_t size);
        static void operator delete(void* p, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Gives up ownership of the frame (the scheduler takes it).
    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

  private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

class Component;

// The engine's list of running routines. One per process; the World drives it.
class RoutineScheduler {
  public:
    static RoutineScheduler& Get();

    RoutineId Start(Component& host, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& host);
    // Resumes every routine whose wait is over. Called once per frame after the updates.
    void ResumeReady();
    void Clear();  // ends every routine (tests, shutdown)
    int RunningCount() const;
    // Reserves room for this many routines, so starting them allocates nothing.
    void Reserve(std::size_t count);

  private:
    struct Entry {
        Routine::Handle handle;
        ComponentHandle host;  // a routine whose host is gone is ended, never resumed
        RoutineId id = 0;
        bool running = false;        // being resumed right now
        bool stopRequested = false;  // stopped while running: destroy when it suspends
    };
    bool ResumeEntry(std::size_t index);  // false when the routine is finished or stopped
    void Compact();
    void DestroyFrame(Routine::Handle h);
    template <class Match>
    void StopWhere(Match match);

    Entry* entries_ = nullptr;
    std::size_t size_ = 0, capacity_ = 0;
    RoutineId nextId_ = 1;
    int resumeDepth_ = 0;
    bool needsCompact_ = false;
};

// Allocation counters of the recycled frame storage (for benchmarks and tests).
struct RoutineFrameStats {
    std::size_t heapAllocations = 0;  // frames that had to come from the heap
    std::size_t reused = 0;           // frames served from the free lists
};
RoutineFrameStats GetRoutineFrameStats();

}  // namespace engine
