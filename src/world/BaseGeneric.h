#pragma once
// Common configuration of every pool: the template each instance is built from and the parent object
// all instances hang from. Pools are data assets: they fill themselves when their scene starts and only
// forget their instances when it ends (the instances belong to the scene and die with it).

#include <string>
#include <type_traits>

#include "engine/core/Asset.h"
#include "engine/core/SceneRef.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"

namespace Juego1 {

struct LevelManagerSO;

template <class T>
class BaseGeneric : public engine::Asset {
  public:
    engine::Template _prefap;                      // its root must carry a T
    engine::SceneRef<engine::Transform> _respawn;  // parent of all instances, set by Init (weak)
    bool _activarParent = true;
    std::string _nombreParent = "Parent";
    engine::Vec3 _positionRespawn{};                  // world position of the parent (list form only)
    const LevelManagerSO* _levelManagerSO = nullptr;  // the level catalogue; outlives the pool

  protected:
    // Makes the parent object when _activarParent is set; instances go to the scene root otherwise.
    void CrearParent() {
        if (!_activarParent) {
            _respawn = nullptr;
            return;
        }
        _respawn = &engine::World::Get().CreateObject(_nombreParent).transform();
    }
    engine::GameObject* ParentObject() const { return _respawn ? &_respawn->Owner() : nullptr; }

    // Builds one instance under the parent, inactive, and returns what the pool keeps of it.
    T* Instanciar() {
        engine::GameObject& instance = _prefap(ParentObject());
        T* kept = Extraer(instance);
        instance.SetActive(false);
        return kept;
    }
    static T* Extraer(engine::GameObject& instance) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return &instance;
        else
            return instance.GetComponent<T>();
    }
    static engine::GameObject& ObjetoDe(T& kept) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return kept;
        else
            return kept.gameObject();
    }
};

}  // namespace Juego1
