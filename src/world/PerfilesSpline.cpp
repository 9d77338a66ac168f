/*
 * Turns authored paths and profiles into engine objects, keeping converted profiles in a list
 * searched by address. Two profiles with equal contents but different addresses are therefore
 * converted separately.
 */
#include "world/PerfilesSpline.h"

#include "engine/render/Sprite.h"

namespace Juego1 {

const engine::Sprite* CargarSprite(const std::filesystem::path& assets, const std::string& ruta) {
    if (ruta.empty()) return nullptr;
    return engine::Sprite::Load((assets / ruta).string());
}

const engine::SplineShapeProfile* PerfilesSpline::De(const PerfilTerreno* perfil) {
    if (!perfil) return nullptr;
    for (const auto& [autor, hecho] : _hechos)
        if (autor == perfil) return hecho.get();
    auto p = std::make_unique<engine::SplineShapeProfile>();
    p->fill = CargarSprite(_assets, perfil->relleno);
    // A sprite that fails to load still takes its place as nullptr, so the later edges keep their
    // index.
    for (const std::string& borde : perfil->bordes) p->edges.push_back(CargarSprite(_assets, borde));
    p->edgeHeight = perfil->alturaBorde;
    p->edgeOutside = 0.5f;  // the art puts the ground line on the strip's middle
    // Growing the vector moves the owning pointers but not the profiles, so addresses handed out
    // earlier stay valid.
    _hechos.emplace_back(perfil, std::move(p));
    return _hechos.back().second.get();
}

}  // namespace Juego1
