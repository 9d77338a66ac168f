/*
 * Fills the menu's data records in two stages. One pass over the loaded content creates the map
 * cards and links the map, level and selector records of both games; later, before a menu is
 * built, the templates and button pictures of a single game are replaced. The records point at one
 * another and at the material inside the same object, so that object must stay at one address once
 * they are linked.
 */
#include "scenes/ActivosMenu.h"

#include "content/ContentLoader.h"
#include "engine/render/Sprite.h"
#include "scenes/Escenas.h"
#include "scenes/RecursosJuego.h"

namespace escenas {
namespace {

const engine::Sprite* Sprite(const std::string& relativo) {
    return engine::Sprite::Load((content::DefaultAssetsDir() / relativo).string());
}

}  // namespace

void ActivosMenu::Iniciar(RecursosJuego& r) {
    const std::vector<Juego1::TiposDeEnemigosSo*> enemigos = r.contenido.TablaEnemigos();
    // The card and sprite lists are appended to and not cleared first, so a second call would
    // double them.
    for (int juego = 0; juego < 2; ++juego) {
        const auto g = static_cast<std::size_t>(juego);
        Juego1::MenuUIMapasSO& m = mapas[g];
        Juego1::MenuUINivelesSO& n = niveles[g];
        const auto& fondos = r.contenido.LevelManager(juego).fondosSpritesSO;
        for (std::size_t i = 0; i < r.contenido.MapasMenu(juego).size(); ++i) {
            const content::MapaMenu& registro = r.contenido.MapasMenu(juego)[i];
            // Background i belongs to map i, so a game needs at least as many backgrounds as maps.
            m._botonesMenuMapas.push_back({Sprite(registro.spriteGrassUI), Sprite(fondos[i].fondos),
                                           registro.posicionUIEnemigoRamo, registro.requisitoStarts});
            // The record's enemy type is used directly as an index into the enemy table and is not
            // range-checked.
            m._tiposDeEnemigosSo.push_back(enemigos[static_cast<std::size_t>(registro.tipoDeEnemigo)]);
        }
        m._menuUINivelesSO = &n;
        n._menuUIMapasSO = &m;
        n._contenedorDatos = &r.contenido.ContenedorDatos();
        n._sceneIndex = kJuego;
        n._tweenIDSoGeneric = &r.tweenIDSoGeneric;
        selector._menuUIMapasSOs[g] = &m;
        selector._menuUINivelesSO[g] = &n;
    }
    Juego1::ShadersMaterials::Shaders fase;
    fase._material = &materialFondo;
    fase._nombreVariable = kPropiedadFondo;
    fase._initializeZero = true;
    fondo._shaders.push_back(std::move(fase));
}

void ActivosMenu::Preparar(int juego, engine::Template botonMapa, engine::Template botonNivel,
                           engine::Template contenedorMapas, engine::Template contenedorNiveles,
                           const engine::Sprite* caraAbierta, const engine::Sprite* caraBloqueada) {
    // Any value other than 1 selects game 0.
    const auto g = static_cast<std::size_t>(juego == 1 ? 1 : 0);
    mapas[g]._prefapsBotonMapa = std::move(botonMapa);
    mapas[g]._prefapsParentBotones = std::move(contenedorMapas);
    Juego1::MenuUINivelesSO& n = niveles[g];
    n._prefapsBotonNiveles = std::move(botonNivel);
    n._prefapsParentBotones = std::move(contenedorNiveles);
    // The order is the meaning: position 0 is the open face, 1 to 4 are the pictures for zero to
    // three stars, and 5 is the locked face.
    n._spritesBotones = {caraAbierta,
                         Sprite("sprites/ui/estrellas_0.svg"),
                         Sprite("sprites/ui/estrellas_1.svg"),
                         Sprite("sprites/ui/estrellas_2.svg"),
                         Sprite("sprites/ui/estrellas_3.svg"),
                         caraBloqueada};
}

}  // namespace escenas
