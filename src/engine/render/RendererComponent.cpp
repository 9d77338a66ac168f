#include "engine/render/RendererComponent.h"

#include "engine/render/Material.h"

namespace engine {
namespace {

HandleList<RendererComponent>& Live() {
    static HandleList<RendererComponent> live;
    return live;
}

std::uint64_t NextSerial() {
    static std::uint64_t next = 0;
    return next++;
}

}  // namespace

RendererComponent::RendererComponent() : serial_(NextSerial()) {}

RendererComponent::~RendererComponent() {
    if (registered_) RendererComponent::OnDisable();
}

const HandleList<RendererComponent>& RendererComponent::All() {
    return Live();
}

void RendererComponent::OnEnable() {
    if (registered_) return;
    registered_ = true;
    Live().Add(*this);
}

void RendererComponent::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    Live().Remove(*this);
}

Color RendererComponent::MaterialTint() const {
    return material_ ? material_->DrawTint() : Color{};
}

}  // namespace engine
