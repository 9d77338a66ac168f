#pragma once
// Owner of every GameObject, the scene registry and the frame's object passes.
//
// Scenes are registered by build index with a builder function that creates the scene's objects.
// LoadSceneAsync(i) takes effect at the next frame boundary: every object that is not persistent is
// destroyed, the builder runs, and the creation steps of what it built run in execution order.
// Destroy() is deferred to the end of the frame, so a walk over objects never sees one vanish.
//
// Destruction has two phases. First the whole subtree is marked dying, then its components are torn
// down (OnDisable, OnDestroy, routines stopped, queue handles dead). A dying object runs no creation,
// enable or first-frame step again, whatever its callbacks do (re-parent, activate, add components),
// and an object put under a dying one dies with it. The memory itself is freed at the frame boundary
// (the end-of-frame destruction pass, or at once outside a frame), so code that is still running on a
// destroyed object (a Start that loaded a scene) returns into live memory.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectRef.h"

namespace engine {

class World {
  public:
    static World& Get();

    // Creates an active object under `parent` (nullptr = a root of the current scene).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Destroys the object and its children at the end of the frame.
    void Destroy(GameObject& object);
    // Tears down now; the memory goes at the frame boundary.
    void DestroyImmediate(GameObject& object);

    using SceneBuilder = std::function<void()>;
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    void LoadSceneAsync(int buildIndex);
    // Loads at once (start-up and tests); the same steps as an asynchronous load.
    void LoadScene(int buildIndex);
    int ActiveSceneIndex() const { return activeScene_; }
    const std::string& ActiveSceneName() const;
    bool SceneLoadPending() const { return pendingScene_.has_value(); }
    bool Building() const { return building_; }

    // Frame passes, in the loop's order.
    void ApplyPendingSceneLoad();
    void RunStarts();
    void RunUpdates();
    void FlushDestroyed();
    // Set by the loop around a frame: inside one, torn-down objects wait for the boundary to be freed.
    void SetInFrame(bool inFrame) { inFrame_ = inFrame; }

    // Everything gone, scenes kept (tests, shutdown).
    void Clear();
    int ObjectCount() const { return static_cast<int>(objects_.size()); }
    // Roots of the world, persistent ones included, in creation order.
    std::vector<GameObject*> Roots() const;
    // The same into `roots` (cleared first), whose storage is reused.
    void Roots(std::vector<GameObject*>& roots) const;

    // Bookkeeping called by GameObject/Component.
    void QueueAwake(Component& c);
    void QueueStart(Component& c);
    // Gives the component its handle; one that updates joins the update list at the next pass.
    void Register(Component& c, bool updates);
    void Unregister(Component& c);
    Component* Resolve(ComponentHandle h) const { return slots_.Resolve(h); }
    bool Alive(ComponentHandle h) const { return slots_.Alive(h); }

  private:
    struct Scene {
        std::string name;
        SceneBuilder builder;
    };
    // A queued component with its execution order, so sorting never reads a dead component.
    struct Queued {
        ComponentHandle handle;
        int order = 0;
    };
    void DestroyTree(GameObject& object);
    static void MarkDying(GameObject& object);
    void TearDown(GameObject& object);
    void Bury();
    void FreeBuried();
    void RunAwakeAndEnable(Component& c);
    void FlushAwakeQueue();
    void SortByOrder(std::vector<Queued>& list);
    void ReserveSortScratch(const std::vector<Queued>& queue);

    template <class T>
    static std::vector<T> Reserved(std::size_t n) {
        std::vector<T> v;
        v.reserve(n);
        return v;
    }

    ComponentSlots slots_;  // declared first: outlives every component
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<GameObject>> buried_;  // torn down, freed at the frame boundary
    std::vector<std::optional<Scene>> scenes_;
    std::optional<int> pendingScene_;
    int activeScene_ = -1;
    bool building_ = false;
    std::vector<Queued> awakeQueue_;
    std::vector<Queued> startQueue_;
    std::vector<Queued> updateList_;   // sorted by execution order, stable
    std::vector<Queued> pendingAdds_;  // joined to updateList_ at the next update pass
    std::vector<ObjectRef<GameObject>> destroyQueue_ = Reserved<ObjectRef<GameObject>>(64);
    std::vector<ObjectRef<GameObject>> flushing_ = Reserved<ObjectRef<GameObject>>(64);  // FlushDestroyed's
    std::vector<std::pair<Queued, size_t>> sortScratch_;  // SortByOrder's, sized with the queues
    int updating_ = 0;
    int tearingDown_ = 0;
    bool inFrame_ = false;
    bool updateHoles_ = false;
    bool buryDue_ = false;
};

}  // namespace engine
