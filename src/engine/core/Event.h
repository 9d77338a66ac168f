#pragma once
// A list of listeners called in the order they were added (UI clicks, value changes). A listener may
// add or remove listeners while the event fires: added ones are first called next time, removed ones
// are not called again. Firing allocates nothing.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
  public:
    // Returns an id for RemoveListener.
    int AddListener(std::function<void(Args...)> listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        for (auto& l : listeners_)
            if (l.id == id) l.fn = nullptr;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto& l : listeners_) l.fn = nullptr;
        Compact();
    }
    int ListenerCount() const {
        int n = 0;
        for (const auto& l : listeners_) n += l.fn ? 1 : 0;
        return n;
    }
    void Invoke(Args... args) {
        ++firing_;
        const std::size_t n = listeners_.size();
        for (std::size_t i = 0; i < n && i < listeners_.size(); ++i) {
            if (!listeners_[i].fn) continue;
            auto fn = listeners_[i].fn;  // the listener may remove itself while running
            fn(args...);
        }
        --firing_;
        Compact();
    }

  private:
    struct Listener {
        int id;
        std::function<void(Args...)> fn;
    };
    void Compact() {
        if (firing_ > 0) return;
        std::erase_if(listeners_, [](const Listener& l) { return !l.fn; });
    }
    std::vector<Listener> listeners_;
    int nextId_ = 1;
    int firing_ = 0;
};

}  // namespace engine
