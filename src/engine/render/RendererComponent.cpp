#include "engine/render/RendererComponent.h"

#include <algorithm>

#include "engine/render/Material.h"

namespace engine {
namespace {

std::vector<RendererComponent*>& Live() {
    static std::vector<RendererComponent*> live;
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
    if (Live().capacity() < existing) Live().reserve(2 * existing);
}

RendererComponent::~RendererComponent() {
    if (registered_) RendererComponent::OnDisable();
    --Existing();
}

const std::vector<RendererComponent*>& RendererComponent::All() {
    return Live();
}

void RendererComponent::OnEnable() {
    if (registered_) return;
    registered_ = true;
    Live().push_back(this);
}

void RendererComponent::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    auto& l = Live();
    auto it = std::find(l.begin(), l.end(), this);
    if (it != l.end()) {
        *it = l.back();
        l.pop_back();
    }
}

Color RendererComponent::MaterialTint() const {
    return material_ ? material_->DrawTint() : Color{};
}

}  // namespace engine
