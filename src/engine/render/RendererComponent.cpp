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

// Renderer components that exist, enabled or not.
std::size_t& Existing() {
    static std::size_t existing = 0;
    return existing;
}

}  // namespace

RendererComponent::RendererComponent() : serial_(NextSerial()) {
    // Room in the live list for every renderer that exists, made while objects are built (pools fill at
    // a scene's start), so that enabling one mid-level takes nothing from the heap.
    const std::size_t existing = ++Existing();
    if (Live().Handles().capacity() < existing) Live().Reserve(2 * existing);
}

RendererComponent::~RendererComponent() {
    if (registered_) RendererComponent::OnDisable();
    --Existing();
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
