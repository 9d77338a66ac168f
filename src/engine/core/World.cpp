#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Routine.h"

namespace engine {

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
    if (object.destroyQueued_ || object.dying_) return;
    object.destroyQueued_ = true;
    destroyQueue_.push_back(ObjectRef<GameObject>::Of(object));
}

void World::DestroyImmediate(GameObject& object) {
    DestroyTree(object);
    Bury();
    if (!inFrame_) FreeBuried();
}

void World::DestroyTree(GameObject& object) {
    if (object.dying_) return;
    MarkDying(object);
    ++tearingDown_;
    TearDown(object);
    --tearingDown_;
    buryDue_ = true;
}

void World::MarkDying(GameObject& object) {
    object.dying_ = true;
    for (Transform* child : object.transform().Children()) MarkDying(child->Owner());
}

void World::TearDown(GameObject& object) {
    if (object.tornDown_) return;
    object.tornDown_ = true;
    // Children first, from a copy: a callback may edit the list.
    const std::vector<Transform*> children = object.transform().Children();
    for (Transform* child : children) TearDown(child->Owner());
    // By index: a callback may add components (they are never woken: the object is dying).
    for (size_t i = object.components_.size(); i-- > 0;) {
        Component& c = *object.components_[i];
        if (c.live_) {
            c.live_ = false;
            c.OnDisable();
        }
        if (c.awoken_) c.OnDestroy();
        c.StopAllRoutines();
        Unregister(c);
    }
    for (auto& c : object.components_) slots_.Release(c->handle_);
    object.life_.reset();
}

void World::Bury() {
    if (!buryDue_ || tearingDown_ > 0) return;
    buryDue_ = false;
    // Unlink every dying object from a live parent (no activation runs: it is dying), then move the dead
    // out of the object list in one pass.
    ++tearingDown_;
    for (size_t i = 0; i < objects_.size(); ++i) {  // by index: callbacks may create objects
        GameObject& o = *objects_[i];
        if (!o.dying_) continue;
        TearDown(o);  // objects that joined a dying subtree after its teardown began
        const Transform* parent = o.transform().Parent();
        if (parent && !parent->Owner().dying_) o.transform().SetParent(nullptr, false);
    }
    --tearingDown_;
    size_t kept = 0;
    for (auto& o : objects_) {
        if (o->dying_)
            buried_.push_back(std::move(o));
        else
            objects_[kept++] = std::move(o);
    }
    objects_.resize(kept);
}

void World::FreeBuried() {
    if (tearingDown_ > 0) return;
    // Freeing runs destructors, which may destroy or bury more: take the list first.
    while (!buried_.empty()) {
        std::vector<std::unique_ptr<GameObject>> dead;
        dead.swap(buried_);
        dead.clear();
        if (buried_.empty()) buried_.swap(dead);  // keep the capacity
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
    Bury();
    if (!inFrame_) FreeBuried();
    activeScene_ = buildIndex;
    building_ = true;
    // Copy: a builder may register scenes.
    const SceneBuilder builder = scenes_[static_cast<size_t>(buildIndex)]->builder;
    if (builder) builder();
    building_ = false;
    FlushAwakeQueue();
}

void World::ApplyPendingSceneLoad() {
    if (!pendingScene_) return;
    LoadScene(*pendingScene_);
    FreeBuried();  // the frame's user code has not run yet: nothing can still point into the old scene
}

void World::QueueAwake(Component& c) {
    if (c.owner_->dying_) return;
    if (building_) {
        if (!c.awakeQueued_) {
            c.awakeQueued_ = true;
            awakeQueue_.push_back({c.handle_, c.order_});
            ReserveSortScratch(awakeQueue_);
        }
        return;
    }
    RunAwakeAndEnable(c);
}

void World::RunAwakeAndEnable(Component& c) {
    if (c.awoken_ || c.owner_->dying_ || !c.owner_->ActiveInHierarchy()) return;
    c.awoken_ = true;
    c.Awake();
    if (c.enabled_ && !c.live_ && !c.owner_->dying_ && c.owner_->ActiveInHierarchy()) {
        c.live_ = true;
        c.OnEnable();
    }
    if (c.live_) QueueStart(c);
}

void World::SortByOrder(std::vector<Queued>& list) {
    // By execution order, queue order within one order. Through the reserved scratch: a stable sort would
    // take a buffer from the heap on a scene's first frame.
    const auto before = [](const Queued& a, const Queued& b) { return a.order < b.order; };
    if (std::is_sorted(list.begin(), list.end(), before)) return;
    sortScratch_.clear();
    for (size_t i = 0; i < list.size(); ++i) sortScratch_.push_back({list[i], i});
    std::sort(sortScratch_.begin(), sortScratch_.end(), [](const auto& a, const auto& b) {
        if (a.first.order != b.first.order) return a.first.order < b.first.order;
        return a.second < b.second;
    });
    for (size_t i = 0; i < list.size(); ++i) list[i] = sortScratch_[i].first;
}

void World::ReserveSortScratch(const std::vector<Queued>& queue) {
    if (sortScratch_.capacity() < queue.capacity()) sortScratch_.reserve(queue.capacity());
}

void World::FlushAwakeQueue() {
    std::vector<Queued> queue;
    queue.swap(awakeQueue_);
    SortByOrder(queue);
    for (const Queued& q : queue) {
        Component* c = slots_.Resolve(q.handle);
        if (!c) continue;  // torn down since it was queued
        c->awakeQueued_ = false;
        RunAwakeAndEnable(*c);
    }
}

void World::QueueStart(Component& c) {
    if (c.started_ || c.startQueued_ || c.owner_->dying_) return;
    c.startQueued_ = true;
    startQueue_.push_back({c.handle_, c.order_});
    ReserveSortScratch(startQueue_);
}

void World::RunStarts() {
    if (startQueue_.empty()) return;
    std::vector<Queued> queue;
    queue.swap(startQueue_);
    SortByOrder(queue);
    for (const Queued& q : queue) {
        Component* c = slots_.Resolve(q.handle);
        if (!c) continue;  // torn down since it was queued
        c->startQueued_ = false;
        if (c->started_ || !c->live_ || c->owner_->dying_) continue;  // queued again when it becomes ready
        c->started_ = true;
        c->Start();
    }
    // Components queued by those Start calls start next frame; reuse the buffer when nothing was queued.
    if (startQueue_.empty()) {
        queue.clear();
        startQueue_.swap(queue);
    }
}

void World::Register(Component& c, bool updates) {
    c.handle_ = slots_.Acquire(c);
    if (!updates || c.owner_->dying_) return;
    pendingAdds_.push_back({c.handle_, c.order_});
    // Room for it in the update list now (while the scene is built), not when it joins at the next frame.
    const size_t joined = updateList_.size() + pendingAdds_.size();
    if (updateList_.capacity() < joined) updateList_.reserve(2 * joined);
}

void World::Unregister(Component&) {
    // Its handles are dead from now on: the queues skip them; the update list drops them at its next pass.
    updateHoles_ = true;
}

void World::RunUpdates() {
    if (updateHoles_ && updating_ == 0) {
        std::erase_if(updateList_, [this](const Queued& q) { return !slots_.Resolve(q.handle); });
        updateHoles_ = false;
    }
    for (const Queued& q : pendingAdds_) {
        if (!slots_.Resolve(q.handle)) continue;
        auto at = std::upper_bound(updateList_.begin(), updateList_.end(), q,
                                   [](const Queued& a, const Queued& b) { return a.order < b.order; });
        updateList_.insert(at, q);
    }
    pendingAdds_.clear();
    ++updating_;
    for (size_t i = 0; i < updateList_.size(); ++i) {
        Component* c = slots_.Resolve(updateList_[i].handle);
        if (c && c->started_ && c->live_) c->Update();
    }
    --updating_;
}

void World::FlushDestroyed() {
    // The two queues trade storage, so that a frame that destroys something allocates nothing.
    while (!destroyQueue_.empty()) {
        flushing_.swap(destroyQueue_);
        for (const auto& ref : flushing_)
            if (GameObject* o = ref.Get()) DestroyTree(*o);
        flushing_.clear();
    }
    Bury();
    FreeBuried();
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> roots;
    Roots(roots);
    return roots;
}

void World::Roots(std::vector<GameObject*>& roots) const {
    roots.clear();
    for (const auto& o : objects_)
        if (!o->transform().Parent() && !o->dying_) roots.push_back(o.get());
}

void World::Clear() {
    for (GameObject* root : Roots()) DestroyTree(*root);
    Bury();
    FreeBuried();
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
