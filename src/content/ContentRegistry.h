#pragma once
// Owner of every authored data asset for the whole run. Scenes, builders and the save record hold
// non-owning pointers into it, so it must outlive them all; its assets never move once loaded (moving
// the registry itself keeps every asset where it is).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/ReferenciaSprite.h"
#include "content/TablasDeTipos.h"
#include "core/Textos.h"
#include "progression/MisionesSo.h"
#include "progression/PaseDeBatallaSo.h"
#include "world/BloquesSo.h"
#include "world/ContenedorDatos.h"
#include "world/GlobosSo.h"
#include "world/LevelManagerSO.h"
#include "world/ObjectosExtrasSo.h"
#include "world/PerfilTerreno.h"
#include "world/TiposDeEnemigosSo.h"
#include "world/TiposDeGrassInteractive.h"

namespace content {

inline constexpr int kJuegos = 2;  // Juego1 = 0, Juego2 = 1, as TipoDeJuego numbers them

// One map's card on the map screen (mapas.json, botonesMenuMapas).
struct MapaMenu {
    std::string spriteGrassUI;           // the ground strip on the card
    engine::Vec2 posicionUIEnemigoRamo;  // where the mascot's bouquet sits on the card
    int requisitoStarts = 0;             // the game's star total that opens the map
    int tipoDeEnemigo = 0;               // the mascot: an enemy type of TiposDeEnemigosSo
};

class ContentRegistry {
  public:
    ContentRegistry(ContentRegistry&&) noexcept = default;
    ContentRegistry& operator=(ContentRegistry&&) noexcept = default;
    ContentRegistry(const ContentRegistry&) = delete;
    ContentRegistry& operator=(const ContentRegistry&) = delete;

    // The level catalogue of game `juego` (0 or 1).
    const Juego1::LevelManagerSO& LevelManager(int juego) const { return _juegos[Slot(juego)]->levelManager; }
    Juego1::LevelManagerSO& LevelManager(int juego) { return _juegos[Slot(juego)]->levelManager; }
    // The spline shape profiles of game `juego`; its levels and maps point at these.
    const std::vector<Juego1::PerfilTerreno>& PerfilesTerreno(int juego) const {
        return _juegos[Slot(juego)]->perfiles;
    }
    // The map cards of game `juego`, one per map.
    const std::vector<MapaMenu>& MapasMenu(int juego) const { return _juegos[Slot(juego)]->mapasMenu; }
    // The battle pass and the missions of game `juego`.
    const Juego1::PaseDeBatallaSo& PaseDeBatalla(int juego) const {
        return _juegos[Slot(juego)]->paseDeBatalla;
    }
    Juego1::PaseDeBatallaSo& PaseDeBatalla(int juego) { return _juegos[Slot(juego)]->paseDeBatalla; }
    const Juego1::MisionesSo& Misiones(int juego) const { return _juegos[Slot(juego)]->misiones; }
    Juego1::MisionesSo& Misiones(int juego) { return _juegos[Slot(juego)]->misiones; }
    const Juego1::ContenedorDatos& ContenedorDatos() const { return *_contenedorDatos; }
    const TablasDeTipos& Tablas() const { return *_tablas; }
    // The world's types in table order: what the builders' _contenedorSO hold. The assets are
    // the run's; builders may wire their run-time references (the missions asset) through these.
    std::vector<Juego1::BloquesSo*> TablaBloques() const { return Punteros(_bloquesSo); }
    std::vector<Juego1::TiposDeEnemigosSo*> TablaEnemigos() const { return Punteros(_tiposDeEnemigosSo); }
    std::vector<Juego1::GlobosSo*> TablaGlobos() const { return Punteros(_globosSo); }
    std::vector<Juego1::ObjectosExtrasSo*> TablaColeccionables() const { return Punteros(_objectosExtrasSo); }
    std::vector<Juego1::TiposDeGrassInteractive*> TablaGrass() const { return Punteros(_tiposDeGrass); }
    // The text tables (textos/es.json, textos/en.json): the same keys in both.
    const Juego1::TablaTextos& TextosEspanol() const { return _textos[0]; }
    const Juego1::TablaTextos& TextosIngles() const { return _textos[1]; }
    // Every sprite path the content names, with the file and field that name it, in load order.
    const std::vector<ReferenciaSprite>& Sprites() const { return _sprites; }

  private:
    friend class Cargador;

    struct Juego {
        std::vector<Juego1::PerfilTerreno> perfiles;
        Juego1::LevelManagerSO levelManager;
        std::vector<MapaMenu> mapasMenu;
        Juego1::PaseDeBatallaSo paseDeBatalla;
        Juego1::MisionesSo misiones;
    };

    ContentRegistry();
    static std::size_t Slot(int juego) { return juego == 1 ? 1 : 0; }

    std::array<std::unique_ptr<Juego>, kJuegos> _juegos;
    std::unique_ptr<Juego1::ContenedorDatos> _contenedorDatos;
    std::unique_ptr<TablasDeTipos> _tablas;
    std::vector<ReferenciaSprite> _sprites;
    std::array<Juego1::TablaTextos, 2> _textos;
    std::vector<std::unique_ptr<Juego1::BloquesSo>> _bloquesSo;
    std::vector<std::unique_ptr<Juego1::TiposDeEnemigosSo>> _tiposDeEnemigosSo;
    std::vector<std::unique_ptr<Juego1::GlobosSo>> _globosSo;
    std::vector<std::unique_ptr<Juego1::ObjectosExtrasSo>> _objectosExtrasSo;
    std::vector<std::unique_ptr<Juego1::TiposDeGrassInteractive>> _tiposDeGrass;

    template <class T>
    static std::vector<T*> Punteros(const std::vector<std::unique_ptr<T>>& v) {
        std::vector<T*> p;
        p.reserve(v.size());
        for (const auto& t : v) p.push_back(t.get());
        return p;
    }
};

}  // namespace content
