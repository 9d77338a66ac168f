#include "engine/core/Routine.h"

#include <array>
#include <cstdlib>
#include <new>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Frames are served from per-size-class free lists: 64, 128, ..., 8192 bytes. Larger frames (rare) go to
// the heap directly.
constexpr std::size_t kMinClassShift = 6;
constexpr std::size_t kClassCount = 8;

struct FreeNode {
    FreeNode* next;
};
std::array<FreeNode*, kClassCount> gFree{};
RoutineFrameStats gStats;
// Frames made at start, per class: the first routines of a level reuse these instead of allocating.
constexpr int kFramesIniciales = 4;

// Rounds up to the next power of two: 64 bytes give class 0, 65 give class 1, and 8193 give 8,
// which equals kClassCount and means the heap.
std::size_t ClassOf(std::size_t size) {
    std::size_t cls = 0;
    while ((std::size_t{1} << (cls + kMinClassShift)) < size) ++cls;
    return cls;
}

const bool gPoolInicial = [] {
    for (std::size_t cls = 0; cls < kClassCount; ++cls)
        for (int i = 0; i < kFramesIniciales; ++i) {
            auto* n = static_cast<FreeNode*>(::operator new (std::size_t{1} << (cls + kMinClassShift)));
            n->next = gFree[cls];
            gFree[cls] = n;
        }
    return true;
}();

}  // namespace

RoutineFrameStats GetRoutineFrameStats() {
    return gStats;
}

void* Routine::promise_type::operator new(std::size_t size) {
    const std::size_t cls = ClassOf(size);
    if (cls >= kClassCount) {
        ++gStats.heapAllocations;
        return ::operator new(size);
    }
    if (FreeNode* n = gFree[cls]) {
        gFree[cls] = n->next;
        ++gStats.reused;
        return n;
    }
    ++gStats.heapAllocations;
    // Allocates the full class size, not just the requested size, so the block can later serve any
    // frame of its class.
    return ::operator new (std::size_t{1} << (cls + kMinClassShift));
}

// The size must match the one given to operator new, as it alone decides which list gets the
// block.
void Routine::promise_type::operator delete(void* p, std::size_t size) noexcept {
    const std::size_t cls = ClassOf(size);
    if (cls >= kClassCount) {
        ::operator delete(p);
        return;
    }
    auto* n = static_cast<FreeNode*>(p);
    n->next = gFree[cls];
    gFree[cls] = n;
}

// An exception that escapes a routine's body ends the process.
void Routine::promise_type::unhandled_exception() noexcept {
    std::abort();
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(const WaitForSeconds& w) noexcept {
    return {*this, Time::ScaledTime() + static_cast<double>(w.seconds)};
}

Routine::promise_type::FrameAwaiter Routine::promise_type::await_transform(NextFrame) noexcept {
    return {*this, Time::FrameCount() + 1};
}

RoutineScheduler& RoutineScheduler::Get() {
    static RoutineScheduler scheduler;
    return scheduler;
}

// Entries move but the coroutine frames do not, so handles stay valid while pointers and
// references to entries do not.
void RoutineScheduler::Reserve(std::size_t count) {
    if (count <= capacity_) return;
    auto* grown = static_cast<Entry*>(::operator new(sizeof(Entry) * count));
    for (std::size_t i = 0; i < size_; ++i) new (&grown[i]) Entry(entries_[i]);
    ::operator delete(entries_);
    entries_ = grown;
    capacity_ = count;
}

RoutineId RoutineScheduler::Start(Component& host, Routine routine) {
    if (!routine.Valid()) return 0;
    if (size_ == capacity_) Reserve(capacity_ ? capacity_ * 2 : 64);
    const RoutineId id = nextId_++;
    new (&entries_[size_]) Entry{routine.Release(), host.Handle(), id, false, false};
    const std::size_t index = size_++;
    // Runs synchronously up to the first wait. It may start or stop other routines meanwhile (the
    // array may grow), so it is addressed by index.
    if (!ResumeEntry(index)) needsCompact_ = true;
    if (resumeDepth_ == 0 && needsCompact_) Compact();
    // Looked up by id, because compaction may have moved the entry or removed it.
    for (std::size_t i = 0; i < size_; ++i)
        if (entries_[i].id == id && entries_[i].handle) return id;
    return 0;  // finished without waiting
}

// The handle is copied before resuming because the routine can start others and move the array. A
// stop requested meanwhile is honoured here, once the routine has suspended.
bool RoutineScheduler::ResumeEntry(std::size_t index) {
    Entry* e = &entries_[index];
    e->running = true;
    ++resumeDepth_;
    Routine::Handle h = e->handle;
    h.resume();
    --resumeDepth_;
    e = &entries_[index];  // the array may have grown during the resume
    e->running = false;
    if (h.done() || e->stopRequested) {
        e->handle = {};
        DestroyFrame(h);
        return false;
    }
    return true;
}

// A running routine cannot have its frame destroyed beneath it, so it is only marked. Compaction
// waits until no resume or destruction is in progress, as callers further up still hold indices.
template <class Match>
void RoutineScheduler::StopWhere(Match match) {
    for (std::size_t i = 0; i < size_; ++i) {
        Entry& e = entries_[i];
        if (!e.handle || !match(e)) continue;
        if (e.running)
            e.stopRequested = true;  // destroyed when it suspends
        else
            DestroyFrame(std::exchange(e.handle, {}));
        needsCompact_ = true;
    }
    if (resumeDepth_ == 0 && needsCompact_) Compact();
}

void RoutineScheduler::Stop(RoutineId id) {
    StopWhere([id](const Entry& e) { return e.id == id; });
}

void RoutineScheduler::StopAll(const Component& host) {
    const ComponentHandle h = host.Handle();
    StopWhere([h](const Entry& e) { return e.host == h; });
}

void RoutineScheduler::ResumeReady() {
    const double now = Time::ScaledTime() + 1e-6;  // a wait that lands exactly on a frame counts as over
    const long long frame = Time::FrameCount();
    const std::size_t count = size_;  // routines started during this pass wait for the next frame
    const World& world = World::Get();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (!e.handle || e.running) continue;
        const auto& p = e.handle.promise();
        // Both conditions are tested whatever the wait was: the field the current wait did not set
        // holds 0 or an earlier, already passed value.
        if (p.resumeAt > now || p.readyFrame > frame) continue;
        if (!world.Alive(e.host)) {  // its host is gone: the routine ends unresumed
            DestroyFrame(std::exchange(e.handle, {}));
            needsCompact_ = true;
            continue;
        }
        if (!ResumeEntry(i)) needsCompact_ = true;
    }
    if (needsCompact_) Compact();
}

void RoutineScheduler::DestroyFrame(Routine::Handle h) {
    // Destroying runs the locals' destructors, which may stop other routines: no compaction meanwhile.
    ++resumeDepth_;
    h.destroy();
    --resumeDepth_;
}

// Closes the gaps in place and keeps the order, so routines continue to resume in the order they
// were started.
void RoutineScheduler::Compact() {
    std::size_t w = 0;
    for (std::size_t r = 0; r < size_; ++r)
        if (entries_[r].handle) entries_[w++] = entries_[r];
    size_ = w;
    needsCompact_ = false;
}

void RoutineScheduler::Clear() {
    for (std::size_t i = 0; i < size_; ++i)
        if (entries_[i].handle) DestroyFrame(std::exchange(entries_[i].handle, {}));
    size_ = 0;
    needsCompact_ = false;
}

// Counts routines that are waiting as well as any being resumed; emptied entries not yet compacted
// are left out.
int RoutineScheduler::RunningCount() const {
    int n = 0;
    for (std::size_t i = 0; i < size_; ++i) n += entries_[i].handle ? 1 : 0;
    return n;
}

}  // namespace engine
