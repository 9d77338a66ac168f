#pragma once
// The shared selector of the map and level screens: every call goes to the current game's pair of
// assets (TipoDeJuego), so one menu scene serves both games.

#include <array>
#include <functional>

#include "core/TipoDeJuego.h"
#include "engine/core/Asset.h"
#include "menus/MenuUIMapasSO.h"
#include "menus/MenuUINivelesSO.h"

namespace Juego1 {

class MenuUIMapasNivelesSO : public engine::Asset {
  public:
    std::array<MenuUIMapasSO*, 2> _menuUIMapasSOs{};  // by game index
    std::array<MenuUINivelesSO*, 2> _menuUINivelesSO{};

    MenuUIMapasSO& Mapas() const { return *_menuUIMapasSOs[Indice()]; }
    MenuUINivelesSO& Niveles() const { return *_menuUINivelesSO[Indice()]; }

    int IndexMapaPagina() const { return Mapas()._indexMapaPagina; }
    void IndexMapaPagina(int pagina) const { Mapas()._indexMapaPagina = pagina; }
    int IndexNivelesPagina() const { return Niveles()._indexNivelPagina; }
    void IndexNivelesPagina(int pagina) const { Niveles()._indexNivelPagina = pagina; }
    engine::GameObject* ParentBotonesMapas() const { return Mapas().parentBotonesMapas; }
    engine::GameObject* ParentBotonesNiveles() const { return Niveles().parentBotonesNiveles; }
    int NumeroDeInstanciasMapas() const { return Mapas().NumeroDeInstancias(); }
    int LengthBotonesMenuMapas() const { return Mapas().LengthBotonesMenuMapas(); }
    int EstrellasTotalesActual() const { return Mapas().EstrellasTotalesActual(); }
    int NumeroDeInstanciasNiveles() const { return Niveles().NumeroDeInstancias(); }
    int LengthTotalNivelesPorMapa() const { return Niveles().LengthTotalNivelesPorMapa(); }

    // Stores `action` as the current game's map-chosen callback and builds its map screen.
    void IniciarBotonesMapas(engine::GameObject& menuNivelesMapas, engine::GameObject& menuNiveles,
                             std::function<void()> action) const {
        Mapas()._evento = std::move(action);
        Mapas().Iniciar(menuNivelesMapas, menuNiveles);
    }
    void ActualizarBotonesMapas() const { Mapas().ActualizarBotonesMapas(); }
    void IniciarBotonesNiveles(engine::GameObject& menuNiveles) const { Niveles().Iniciar(menuNiveles); }
    void ActualizarBotonesNiveles() const { Niveles().ActualizarBotonesNiveles(); }
    // Every game's assets forget the menu scene.
    void Limpiar() const {
        for (MenuUIMapasSO* m : _menuUIMapasSOs)
            if (m) m->Limpiar();
        for (MenuUINivelesSO* n : _menuUINivelesSO)
            if (n) n->Limpiar();
    }

  private:
    static std::size_t Indice() { return TipoDeJuego::TipoDeJuegoIndex() == 1 ? 1 : 0; }
};

}  // namespace Juego1
