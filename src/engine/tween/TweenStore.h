#pragma once
// Internal to the tween sources (Tweens.cpp, TweenStore.cpp): the recycled storage of tweens and
// sequences and the playback machinery. Game code uses engine/Tweens.h and the handles instead.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Playable.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenValue.h"

namespace engine {
class GameObject;
}

namespace engine::tween_detail {

// Slots in fixed chunks, so a slot never moves while callbacks create more (references stay valid).
template <class T>
class SlotPool {
  public:
    static constexpr std::uint32_t kChunk = 64;

    T& operator[](std::uint32_t i) { return chunks_[i / kChunk][i % kChunk]; }
    std::uint32_t Capacity() const { return static_cast<std::uint32_t>(chunks_.size()) * kChunk; }
    bool Contains(std::uint32_t i) const { return i < Capacity(); }

    void Reserve(std::uint32_t slots) {
        while (Capacity() < slots) AddChunk();
    }
    std::uint32_t Acquire() {
        if (free_.empty()) AddChunk();
        const std::uint32_t i = free_.back();
        free_.pop_back();
        return i;
    }
    void Release(std::uint32_t i) { free_.push_back(i); }

  private:
    void AddChunk() {
        const std::uint32_t first = Capacity();
        chunks_.push_back(std::make_unique<T[]>(kChunk));
        free_.reserve(Capacity());
        for (std::uint32_t i = kChunk; i-- > 0;) free_.push_back(first + i);  // lowest index pops first
    }
    std::vector<std::unique_ptr<T[]>> chunks_;
    std::vector<std::uint32_t> free_;
};

// What tweens and sequences share: the playhead, the loop state, the settings and the callbacks.
struct Anim {
    std::uint32_t generation = 1;  // bumped at every kill, so handles to the old life go dead
    std::uint32_t epoch = 0;       // bumped by every control that changes state: a running pass stops
    bool alive = false;
    bool nested = false;   // a tween driven by a sequence
    bool started = false;  // the first update after the delay has happened (start value captured)
    bool paused = false;
    bool backwards = false;
    bool complete = false;
    bool autoKill = true;
    bool unscaled = false;
    bool freshLoop = true;  // sequences: callbacks at the current pass's time 0 have not fired yet
    bool hasId = false;
    int id = 0;
    int loops = 1;  // < 0: endless
    int loopIndex = 0;
    LoopType loopType = LoopType::Restart;
    float duration = 0.f;
    float delay = 0.f;
    float delayElapsed = 0.f;
    float position = 0.f;  // within the current pass, 0..duration
    const GameObject* target = nullptr;
    std::weak_ptr<const void> life;  // the target's life token; empty for target-less animations
    TweenCallback onComplete, onUpdate, onLoop;

    bool TargetGone() const { return target && life.expired(); }
    void ResetAnim();  // back to the defaults of a new animation, generation kept
};

enum class TweenMode : std::uint8_t { Plain, ShortestAngles, Shake, Punch };

struct TweenSlot : Anim {
    TweenAccessor accessor;
    float start[4] = {};
    float to[4] = {};   // resolved end (relative and shortest-angle applied)
    float end[4] = {};  // end as given; for shake and punch the strength / punch vector
    Ease ease = kDefaultEase;
    TweenMode mode = TweenMode::Plain;
    bool relative = false;
    bool fadeOut = true;
    int vibrato = 10;
    float spread = 0.f;  // shake: randomness in degrees; punch: elasticity 0..1
    std::uint64_t seed = 0;
};

struct SeqItem {
    float at = 0.f;
    float length = 0.f;  // tweens: delay + all passes; callbacks: 0
    float last = -1.f;   // tween's local time at its last placement (-1: never placed)
    bool isCallback = false;
    Ref tween;
    TweenCallback callback;
};

struct SeqSlot : Anim {
    SeqSlot() { items.reserve(kItemsReserved); }
    static constexpr std::size_t kItemsReserved = 8;
    std::vector<SeqItem> items;  // sorted by `at`, stable; cleared (capacity kept) when recycled
};

class Store {
  public:
    static Store& Get();

    Ref CreateTween(const GameObject* target, const TweenAccessor& accessor, const float* end, float duration,
                    TweenMode mode);
    Ref CreateSequence();
    TweenSlot* Tween(Ref r);
    SeqSlot* Sequence(Ref r);
    Anim* Resolve(Ref r);

    void Update(float scaledDelta, float unscaledDelta);
    void Reserve(int tweens, int sequences);
    void Clear();
    int KillAll(bool complete, std::span<const int> spare);
    int KillTarget(const GameObject* target, bool complete);
    int ActiveCount();

    void Pause(Ref r);
    void Play(Ref r);
    void PlayForward(Ref r);
    void PlayBackwards(Ref r);
    void Flip(Ref r);
    void Restart(Ref r, bool includeDelay, bool paused);
    void Complete(Ref r);
    void Kill(Ref r, bool complete);

    void Insert(Ref sequence, float at, Ref tween);  // at < 0: append
    void InsertCallback(Ref sequence, float at, TweenCallback&& callback);
    void AppendInterval(Ref sequence, float seconds);

  private:
    // Held by every operation that may run user code (callbacks, setters). Slots killed meanwhile are
    // recycled when the outermost one ends, so nothing runs on freed storage.
    class Busy {
      public:
        explicit Busy(Store& s) : s_(s) { ++s_.busy_; }
        ~Busy() {
            if (--s_.busy_ == 0) s_.FlushFreed();
        }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

      private:
        Store& s_;
    };

    void Advance(Ref r, Anim& a, float dt);
    void StepBackwards(Ref r, Anim& a, float dt);
    void Segment(Ref r, Anim& a, int loop, float from, float to, bool callbacks);
    void Sweep(Ref r, SeqSlot& s, float time, bool callbacks, float from, bool inclusive);
    void PlaceChild(SeqItem& item, float local);
    void Capture(Ref r, Anim& a);
    void JumpToStart(Ref r, Anim& a);
    void JumpToEnd(Ref r, Anim& a);
    void CompleteNow(Ref r, Anim& a);
    void KillNow(Ref r, Anim& a);
    bool Fire(Ref r, Anim& a, std::uint32_t epoch, TweenCallback Anim::*which);
    static bool Same(Ref r, const Anim& a, std::uint32_t epoch) {
        return a.alive && a.generation == r.generation && a.epoch == epoch;
    }
    void FlushFreed();
    void Compact();

    SlotPool<TweenSlot> tweens_;
    SlotPool<SeqSlot> sequences_;
    std::vector<Ref> active_;  // creation order; stale entries skipped, removed after each update
    std::vector<Ref> freed_;   // killed, waiting to be recycled
    int busy_ = 0;
    bool updating_ = false;
};

// Used by every applied value.
void ApplyAt(TweenSlot& t, int loop, float position);

}  // namespace engine::tween_detail
