/*
 * Dresses the scene for one map: the index picks a catalogue entry, the level's place may turn it
 * into a variant, and that variant's sprites, tint, height offset and weather go to the scene's
 * renderers, materials and particle systems. The ground profile is looked up on its own, so the
 * ground and the scenery can change separately. Each update also advances the looping time that
 * the materials read.
 */
#include "world/Ambiente.h"

#include <algorithm>
#include <cmath>

#include "core/TipoDeJuego.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "world/LevelManagerSO.h"
#include "world/ShadersMaterials.h"

namespace Juego1 {

void Ambiente::Awake() {
    // The material set is started before the scenery writes its height offset into it.
    if (_shadersSo) _shadersSo->IStart();
    CambiarFondoYTerrainShape(LevelManagerSO::MapaDeNivelActual(TipoDeJuego::TipoDeJuegoIndex()));
}

void Ambiente::Update() {
    const float t = _time + engine::Time::UnscaledDeltaTime() * tiempo;
    // Wraps by taking off whole laps: with longitud 10, 10.25 becomes 0.25, and -0.5 (a negative
    // tiempo) becomes 9.5. The clamp absorbs rounding at the ends; with longitud at 0 or below the
    // time just runs on.
    _time = longitud > 0.f ? std::clamp(t - longitud * std::floor(t / longitud), 0.f, longitud) : t;
    if (_shadersSo) _shadersSo->SetFloatIndex(0, _time);
}

void Ambiente::Execute() {
    if (_menuUIMapasSO) CambiarFondoYTerrainShape(_menuUIMapasSO->IndexMapaBoton());
}

// The ground profile is left as it is; only the scenery follows the new level.
void Ambiente::Next() {
    CambiarFondo(LevelManagerSO::MapaDeNivelActual(TipoDeJuego::TipoDeJuegoIndex()));
}

void Ambiente::Back() {
    PonerPerfilSuelo(0);
    CambiarFondo(0);
}

void Ambiente::CambiarFondoYTerrainShape(int i) {
    PonerPerfilSuelo(i);
    CambiarFondo(i);
}

void Ambiente::PonerPerfilSuelo(int i) {
    if (!_terrainShapeController || !_levelManagerSO) return;
    const auto& perfiles = _levelManagerSO->terrainShapes;
    if (i < 0 || i >= static_cast<int>(perfiles.size())) return;
    _perfiles._assets = _assets;
    _terrainShapeController->SetProfile(_perfiles.De(perfiles[static_cast<size_t>(i)]));
}

const FondosSpritesSO* Ambiente::Fondo(int i) const {
    if (!_levelManagerSO || i < 0 || i >= static_cast<int>(_levelManagerSO->fondosSpritesSO.size()))
        return nullptr;
    return &_levelManagerSO->fondosSpritesSO[static_cast<size_t>(i)];
}

int Ambiente::VarianteActual(const FondosSpritesSO& mapa) const {
    if (!_variarPorNivel || LevelManagerSO::EsNivelPropio(TipoDeJuego::TipoDeJuegoIndex())) return 0;
    // The variant depends on the level's place within its map: at 42 levels a map, level 45 has
    // place 3.
    return VarianteDeLugar(EstadoPartida::Actual().nivel % LevelManagerSO::kNivelesPorMapa, mapa.Variantes());
}

void Ambiente::CambiarFondo(int i) {
    const FondosSpritesSO* mapa = Fondo(i);
    // An unknown map leaves the scenery and `_variante` as they were.
    if (!mapa) return;
    _variante = VarianteActual(*mapa);
    const FondosSpritesSO variante = mapa->EnVariante(_variante);
    const FondosSpritesSO* f = &variante;
    const engine::Sprite* grass = CargarSprite(_assets, f->grass);
    if (!_grassSprite.empty() && _grassSprite[0]) {
        _grassSprite[0]->SetSprite(grass);
        // Measured after the new sprite is set, so the strips are spaced by its width. Three
        // strips of width 10 start at x0 = -10 and lie at -10, 0 and 10. A null strip leaves its
        // gap.
        const float w = _grassSprite[0]->Bounds().width;
        const float x0 = -0.5f * w * static_cast<float>(_grassSprite.size() - 1);
        for (size_t k = 0; k < _grassSprite.size(); ++k) {
            if (!_grassSprite[k]) continue;
            _grassSprite[k]->transform().SetLocalPosition({x0 + static_cast<float>(k) * w, f->posicionY, -1});
            _grassSprite[k]->SetSprite(grass);
            _grassSprite[k]->SetColor(f->tinte);
        }
    }
    if (_fondo) _fondo->SetSprite(CargarSprite(_assets, f->fondos));
    if (_shadersSo) _shadersSo->SetFloatIndex(1, f->alturaOffset);
    ActivarTipoDeParticula(*f);
}

void Ambiente::ActivarTipoDeParticula(const FondosSpritesSO& f) {
    const int activo = static_cast<int>(f.tipoDeParticulas);
    // The leaves get the map's look before they switch on, so their first particles have it too.
    if (activo == static_cast<int>(TipoDeParticulas::ParticulaHoja) && !_particleSystems.empty() &&
        _particleSystems[0]) {
        engine::ParticleSystem& hojas = *_particleSystems[0];
        hojas.SetSprite(CargarSprite(_assets, f._spriteParticula));
        hojas.settings().startSize = {f.minMaxCurve.min, f.minMaxCurve.max};
    }
    // At most one system stays on; a type with no matching index switches them all off.
    for (size_t k = 0; k < _particleSystems.size(); ++k)
        if (engine::ParticleSystem* ps = _particleSystems[k])
            ps->gameObject().SetActive(static_cast<int>(k) == activo);
}

}  // namespace Juego1
