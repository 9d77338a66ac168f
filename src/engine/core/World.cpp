#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Routine.h"

namespace engine {
namespace {

template <class V, class T>
void NullOut(V& list, T* item) {
    for (auto& p : list)
        if (p == item) p = nullptr;
}

}  // namespace

World& World::Get() {
    static World world;
    return world;
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(std::move(name)));
    GameObject& o = *objects_.back();
    if (parent) o.transform().SetParent(&parent->transform(), false);
    return o;
}

void World::Destroy(GameObject& object) {
    if (object.destroyQueued_) return;
    object.destroyQueued_ = true;
    destroyQueue_.push_back(&object);
}

void World::DestroyImmediate(GameObject& object) {
    DestroyTree(object);
}

void World::DestroyTree(GameObject& object) {
    // Children first, from a copy: destroying one edits the list.
    const std::vector<Transform*> children = object.transform().Children();
    for (Transform* child : children) DestroyTree(child->Owner());
    for (auto it = object.components_.rbegin(); it != object.components_.rend(); ++it) {
        Component& c = **it;
        if (c.live_) {
            c.live_ = false;
            c.OnDisable();
        }
        if (c.awoken_) c.OnDestroy();
        c.StopAllRoutines();
        Unregister(c);
    }
    NullOut(destroyQueue_, &object);
    object.transform().SetParent(nullptr, false);
    auto it =
        std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == &object; });
    if (it != objects_.end()) {
        std::unique_ptr<GameObject> doomed = std::move(*it);
        objects_.erase(it);
    }
}

void World::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    if (buildIndex < 0) return;
    if (static_cast<size_t>(buildIndex) >= scenes_.size())
        scenes_.resize(static_cast<size_t>(buildIndex) + 1);
    scenes_[static_cast<size_t>(buildIndex)] = Scene{std::move(name), std::move(builder)};
}

void World::LoadSceneAsync(int buildIndex) {
    pendingScene_ = buildIndex;
}

const std::string& World::ActiveSceneName() const {
    static const std::string none;
    if (activeScene_ < 0 || static_cast<size_t>(activeScene_) >= scenes_.size() ||
        !scenes_[static_cast<size_t>(activeScene_)])
        return none;
    return scenes_[static_cast<size_t>(activeScene_)]->name;
}

void World::LoadScene(int buildIndex) {
    pendingScene_.reset();
    if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= scenes_.size() ||
        !scenes_[static_cast<size_t>(buildIndex)])
        return;  // not in the build: the author's error, nothing changes
    std::vector<GameObject*> doomed;
    for (auto& o : objects_)
        if (!o->transform().Parent() && !o->persistent_) doomed.push_back(o.get());
    for (GameObject* o : doomed) DestroyTree(*o);
    activeScene_ = buildIndex;
    building_ = true;
    // Copy: a builder may register scenes.
    const SceneBuilder builder = scenes_[static_cast<size_t>(buildIndex)]->builder;
    if (builder) builder();
    building_ = false;
    FlushAwakeQueue();
}

void World::ApplyPendingSceneLoad() {
    if (pendingScene_) LoadScene(*pendingScene_);
}

void World::QueueAwake(Component& c) {
    if (building_) {
        if (!c.awakeQueued_) {
            c.awakeQueued_ = true;
            awakeQueue_.push_back(&c);
            ReserveSortScratch(awakeQueue_);
        }
        return;
    }
    RunAwakeAndEnable(c);
}

void World::RunAwakeAndEnable(Component& c) {
    if (c.awoken_ || !c.owner_->ActiveInHierarchy()) return;
    c.awoken_ = true;
    c.Awake();
    if (c.enabled_ && !c.live_ && c.owner_->ActiveInHierarchy()) {
        c.live_ = true;
        c.OnEnable();
    }
    if (c.live_) QueueStart(c);
}

void World::SortByOrder(std::vector<Component*>& list) {
    // Destroyed entries (null) go last; the rest by execution order, queue order within one order.
    // Through the reserved scratch: a stable sort would take a buffer from the heap on a scene's first
    // frame.
    const auto before = [](const Component* a, const Component* b) {
        if (!a || !b) return a && !b;
        return a->order_ < b->order_;
    };
    if (std::is_sorted(list.begin(), list.end(), before)) return;
    sortScratch_.clear();
    for (size_t i = 0; i < list.size(); ++i) sortScratch_.push_back({list[i], i});
    std::sort(sortScratch_.begin(), sortScratch_.end(), [&](const auto& a, const auto& b) {
        if (before(a.first, b.first)) return true;
        return !before(b.first, a.first) && a.second < b.second;
    });
    for (size_t i = 0; i < list.size(); ++i) list[i] = sortScratch_[i].first;
}

void World::ReserveSortScratch(const std::vector<Component*>& queue) {
    if (sortScratch_.capacity() < queue.capacity()) sortScratch_.reserve(queue.capacity());
}

void World::FlushAwakeQueue() {
    std::vector<Component*> queue;
    queue.swap(awakeQueue_);
    SortByOrder(queue);
    for (Component* c : queue) {
        if (!c) continue;
        c->awakeQueued_ = false;
        RunAwakeAndEnable(*c);
    }
}

void World::QueueStart(Component& c) {
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.push_back(&c);
    ReserveSortScratch(startQueue_);
}

void World::RunStarts() {
    if (startQueue_.empty()) return;
    std::vector<Component*> queue;
    queue.swap(startQueue_);
    SortByOrder(queue);
    for (Component* c : queue) {
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || !c->live_) continue;  // queued again when it becomes enabled and active
        c->started_ = true;
        c->Start();
    }
    // Components queued by those Start calls start next frame; reuse the buffer when nothing was queued.
    if (startQueue_.empty()) {
        queue.clear();
        startQueue_.swap(queue);
    }
}

void World::Register(Component& c) {
    pendingAdds_.push_back(&c);
    // Room for it in the update list now (while the scene is built), not when it joins at the next frame.
    const size_t joined = updateList_.size() + pendingAdds_.size();
    if (updateList_.capacity() < joined) updateList_.reserve(2 * joined);
}

void World::Unregister(Component& c) {
    NullOut(updateList_, &c);
    updateHoles_ = true;
    pendingAdds_.erase(std::remove(pendingAdds_.begin(), pendingAdds_.end(), &c), pendingAdds_.end());
    NullOut(startQueue_, &c);
    NullOut(awakeQueue_, &c);
}

void World::RunUpdates() {
    if (updateHoles_ && updating_ == 0) {
        updateList_.erase(std::remove(updateList_.begin(), updateList_.end(), nullptr), updateList_.end());
        updateHoles_ = false;
    }
    for (Component* c : pendingAdds_) {
        auto at = std::upper_bound(updateList_.begin(), updateList_.end(), c,
                                   [](Component* a, Component* b) { return b && a->order_ < b->order_; });
        updateList_.insert(at, c);
    }
    pendingAdds_.clear();
    ++updating_;
    for (size_t i = 0; i < updateList_.size(); ++i) {
        Component* c = updateList_[i];
        if (c && c->started_ && c->live_) c->Update();
    }
    --updating_;
}

void World::FlushDestroyed() {
    while (!destroyQueue_.empty()) {
        std::vector<GameObject*> queue;
        queue.swap(destroyQueue_);
        for (GameObject* o : queue)
            if (o) DestroyTree(*o);
    }
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_)
        if (!o->transform().Parent()) roots.push_back(o.get());
    return roots;
}

void World::Clear() {
    for (GameObject* root : Roots()) DestroyTree(*root);
    objects_.clear();
    awakeQueue_.clear();
    startQueue_.clear();
    updateList_.clear();
    pendingAdds_.clear();
    destroyQueue_.clear();
    updateHoles_ = false;
    pendingScene_.reset();
    activeScene_ = -1;
    building_ = false;
    RoutineScheduler::Get().Clear();
}

}  // namespace engine
