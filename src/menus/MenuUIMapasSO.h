#pragma once
// The map screen of one game (a data asset of the run): the authored map records and mascots, the
// page of map buttons built in the menu scene, and the star and collectible tallies counted from the
// game's level records each time the screen is built. The built buttons live with the menu scene;
// Limpiar drops every reference into it.

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/tween/Sequence.h"
#include "menus/BotonesMenuMapas.h"
#include "world/IMapaElegido.h"

namespace Juego1 {

class BotonMapas;
class MenuUINivelesSO;
class TiposDeEnemigosSo;

class MenuUIMapasSO : public engine::Asset, public IMapaElegido {
  public:
    static constexpr int kEstrellasPorMapa = 126;  // 3 x 42, fixed
    static constexpr engine::Color _colorGris{178 / 255.f, 178 / 255.f, 178 / 255.f, 1.f};

    // Authored.
    std::vector<BotonesMenuMapas> _botonesMenuMapas;           // one per map
    std::vector<const TiposDeEnemigosSo*> _tiposDeEnemigosSo;  // the mascot of each map
    engine::Template _prefapsBotonMapa;                        // carries a BotonMapas
    engine::Template _prefapsParentBotones;                    // the container of the buttons
    MenuUINivelesSO* _menuUINivelesSO = nullptr;               // the same game's levels asset
    int _numeroDeInstancias = 3;                               // map buttons per page

    // Built with the screen.
    engine::GameObject* parentBotonesMapas = nullptr;
    std::vector<BotonMapas*> _botonesMapas;
    std::vector<engine::Sequence> _secuenciasMapas;  // each slot's mascot blink
    std::function<void()> _evento;                   // run when a map is chosen

    int _indexMapaPagina = 0;
    int _indexBoton = 0;      // 1-based slot of the last map button pressed
    int _indexMapaBoton = 0;  // 0-based map index of the last map chosen
    std::vector<int> _estrellasPorMapa;
    int _estrellasTotalesActual = 0;
    std::vector<int> _coleccionablesComidoPorMapa, _coleccionablesTotalPorMapa;

    int LengthBotonesMenuMapas() const { return static_cast<int>(_botonesMenuMapas.size()); }
    int NumeroDeInstancias() const { return _numeroDeInstancias; }
    int IndexBoton() const { return _indexBoton; }
    int IndexMapaBoton() const override { return _indexMapaBoton; }
    int EstrellasTotalesActual() const { return _estrellasTotalesActual; }

    // Counts the current game's stars and collectibles per map and builds one page of map buttons in
    // a container under `menuNivelesMapas` (its second child). `menuNiveles` is the level screen the
    // buttons open.
    void Iniciar(engine::GameObject& menuNivelesMapas, engine::GameObject& menuNiveles);
    // Fills the page's buttons for the current page.
    void ActualizarBotonesMapas();
    // A map button of 1-based slot `boton` was pressed: the level screen opens on that map.
    void ElegirMapa(int boton);
    // Forgets what belongs to the menu scene.
    void Limpiar();

  private:
    void Contar();
    void Parpadeo(int slot, const TiposDeEnemigosSo& mascota);

    engine::GameObject* _menuNivelesMapas = nullptr;
    engine::GameObject* _menuNiveles = nullptr;
};

}  // namespace Juego1
