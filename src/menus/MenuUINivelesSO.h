#pragma once
// The level screen of one game (a data asset of the run): one page of level buttons of the chosen map,
// filled from the game's level records (unlock flags, best scores, collectibles), and the start of a
// level. The built buttons live with the menu scene.

#include <array>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Template.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace Juego1 {

class BotonNiveles;
class MenuUIMapasSO;
class TweenIDSo;
struct ContenedorDatos;

class MenuUINivelesSO : public engine::Asset {
  public:
    // Authored: [0] open face, [1] 0 stars, [2] 1 star, [3] 2 stars, [4] 3 stars, [5] locked face.
    std::array<const engine::Sprite*, 6> _spritesBotones{};
    engine::Template _prefapsBotonNiveles;   // carries a BotonNiveles
    engine::Template _prefapsParentBotones;  // the container of the buttons
    int _numeroDeInstancias = 14;            // level buttons per page
    int _numeroTotalDeNivelesPorMapa = 42;
    MenuUIMapasSO* _menuUIMapasSO = nullptr;
    const ContenedorDatos* _contenedorDatos = nullptr;
    int _sceneIndex = 0;  // the game scene
    TweenIDSo* _tweenIDSoGeneric = nullptr;

    engine::GameObject* parentBotonesNiveles = nullptr;
    std::vector<BotonNiveles*> _botonesNiveles;
    int _indexNivelPagina = 0;

    int LengthTotalNivelesPorMapa() const { return _numeroTotalDeNivelesPorMapa; }
    int NumeroDeInstancias() const { return _numeroDeInstancias; }

    // Page 0, and one page of level buttons in a container under `menuNiveles` (its second child).
    void Iniciar(engine::GameObject& menuNiveles);
    // Fills the page's buttons for the chosen map and the current page.
    void ActualizarBotonesNiveles();
    // The level button of 1-based slot `boton`: input off, menu tweens gone, the level index set, the
    // game scene loading with physics held still, the level music.
    void EmpezarNivel(int boton);
    void Limpiar();

    // The star rating of a best score (0 never won).
    static int Estrellas(int score);

  private:
    int MapaElegido() const;
};

}  // namespace Juego1
