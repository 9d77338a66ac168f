#pragma once
// Owner of every GameObject, the scene registry and the frame's object passes.
//
// Scenes are registered by build index with a builder function that creates the scene's objects.
// LoadSceneAsync(i) takes effect at the next frame boundary: every object that is not persistent is
// destroyed, the builder runs, and the creation steps of what it built run in execution order.
// Destroy() is deferred to the end of the frame, so a walk over objects never sees one vanish.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class World {
  public:
    static World& Get();

    // Creates an active object under `parent` (nullptr = a root of the current scene).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Destroys the object and its children at the end of the frame.
    void Destroy(GameObject& object);
    // Destroys now. Not for use inside a walk over the objects.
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

    // Everything gone, scenes kept (tests, shutdown).
    void Clear();
    int ObjectCount() const { return static_cast<int>(objects_.size()); }
    // Roots of the world, persistent ones included, in creation order.
    std::vector<GameObject*> Roots() const;

    // Bookkeeping called by GameObject/Component.
    void QueueAwake(Component& c);
    void QueueStart(Component& c);
    void Register(Component& c);
    void Unregister(Component& c);

  private:
    struct Scene {
        std::string name;
        SceneBuilder builder;
    };
    void DestroyTree(GameObject& object);
    void RunAwakeAndEnable(Component& c);
    void FlushAwakeQueue();
    void SortByOrder(std::vector<Component*>& list);
    void ReserveSortScratch(const std::vector<Component*>& queue);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::optional<Scene>> scenes_;
    std::optional<int> pendingScene_;
    int activeScene_ = -1;
    bool building_ = false;
    std::vector<Component*> awakeQueue_;
    std::vector<Component*> startQueue_;
    std::vector<Component*> updateList_;   // sorted by execution order, stable
    std::vector<Component*> pendingAdds_;  // joined to updateList_ at the next update pass
    std::vector<GameObject*> destroyQueue_;
    std::vector<std::pair<Component*, size_t>> sortScratch_;  // SortByOrder's, sized with the queues
    int updating_ = 0;
    bool updateHoles_ = false;
};

}  // namespace engine
