/*
 * Switches a component on and off and hosts its routines, using live_ so that neither OnEnable nor
 * OnDisable fires twice in a row.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored, so a component on an inactive object gets OnEnable later, when
    // GameObject::Propagate reads enabled_.
    if (!owner_ || owner_->Dying() || !owner_->ActiveInHierarchy() || !awoken_) return;
    if (enabled && !live_) {
        // Set before the callback, so an OnEnable that disables its own component still reaches
        // the OnDisable branch.
        live_ = true;
        OnEnable();
        if (!started_) World::Get().QueueStart(*this);
    } else if (!enabled && live_) {
        live_ = false;
        OnDisable();
    }
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!owner_ || owner_->Dying() || !owner_->ActiveInHierarchy()) return 0;
    return RoutineScheduler::Get().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    RoutineScheduler::Get().Stop(id);
}

void Component::StopAllRoutines() {
    RoutineScheduler::Get().StopAll(*this);
}

}  // namespace engine
