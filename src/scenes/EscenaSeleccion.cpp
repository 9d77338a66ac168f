#include "scenes/EscenaSeleccion.h"

#include "content/ContentLoader.h"
#include "core/SingletonManager.h"
#include "core/TipoDeJuego.h"
#include "core/TransicionEscenas.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"
#include "scenes/Escenas.h"
#include "scenes/PlantillasPersistentes.h"

namespace escenas {
namespace {

engine::Sprite* Sprite(const std::string& relativo) {
    return engine::Sprite::Load((content::DefaultAssetsDir() / relativo).string());
}

void BotonJuego(engine::GameObject& canvas, int juego, float x, const char* fondo) {
    const std::string nombre = "BotonJuego" + std::to_string(juego);
    engine::Button& b = engine::CreateButton(canvas, nombre, {.position = {x, -140}, .size = {420, 150}},
                                             Sprite("sprites/ui/boton_alargado_verde.svg"));
    engine::RectTransform& etiqueta =
        engine::CreateUIElement(b.gameObject(), "Texto", {.position = {0, 6}, .size = {380, 100}});
    engine::AddLabel(etiqueta, "Juego " + std::to_string(juego), 60);
    engine::RectTransform& vista = engine::CreateUIElement(canvas, "Vista" + std::to_string(juego),
                                                           {.position = {x, 170}, .size = {640, 360}});
    engine::AddImage(vista, Sprite(fondo));
    b.onClick.AddListener([juego] { ElegirJuego(juego); });
}

}  // namespace

void ElegirJuego(int juego) {
    Juego1::TipoDeJuego::TipoDeJuegoSet(juego == 2 ? Juego1::TipoDeJuegoEnum::Juego2
                                                   : Juego1::TipoDeJuegoEnum::Juego1);
    Juego1::DatosSO::CargarDatos2Datos3();
    Juego1::LevelManagerSO::nivel = 0;
    engine::Physics::SetSimulationMode(engine::SimulationMode::Script);
    if (Juego1::TransicionEscenas::transicionEscenas)
        Juego1::TransicionEscenas::transicionEscenas->TransicionEntrada(kJuego);
}

void ElegirDesdeLineaDeOrdenes(int juego, std::optional<int> nivel) {
    Juego1::TipoDeJuego::TipoDeJuegoSet(juego == 2 ? Juego1::TipoDeJuegoEnum::Juego2
                                                   : Juego1::TipoDeJuegoEnum::Juego1);
    Juego1::DatosSO::CargarDatos2Datos3();
    if (!nivel) return;
    Juego1::LevelManagerSO::nivel = *nivel;
    engine::Physics::SetSimulationMode(engine::SimulationMode::Script);
    engine::World::Get().LoadSceneAsync(kJuego);
}

void ConstruirEscenaSeleccion(RecursosJuego& r) {
    engine::World& world = engine::World::Get();
    auto& boot = world.CreateObject("SingletonManager").AddComponent<Juego1::SingletonManager>();
    boot._datosSO = r.datos.get();
    boot._audioManagerSO = &r.audioManager;
    boot._configuracionSo = &r.configuracion;
    boot._prefapTransicionScena =
        PlantillaTransicion(r.tweenIDSoGeneric, content::DefaultAssetsDir().string());
    boot._ads = PlantillaAnuncios(r.rewardID);

    world.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    engine::GameObject& canvas = world.CreateObject("CanvasSeleccion");
    canvas.AddComponent<engine::Canvas>();
    engine::RectTransform& fondo = engine::CreateStretchedElement(canvas, "Fondo");
    engine::AddImage(fondo, Sprite("sprites/fondos/pradera.svg"), false);
    // A soft drop shadow keeps the title readable over the clouds.
    engine::RectTransform& sombra = engine::CreateUIElement(
        canvas, "TituloSombra", {.anchor = {0.5f, 1}, .position = {8, -128}, .size = {1200, 160}});
    engine::AddLabel(sombra, "Resortera", 130).SetColor({0.05f, 0.2f, 0.4f, 0.55f});
    engine::RectTransform& titulo = engine::CreateUIElement(
        canvas, "Titulo", {.anchor = {0.5f, 1}, .position = {0, -120}, .size = {1200, 160}});
    engine::AddLabel(titulo, "Resortera", 130).SetColor({1.f, 0.85f, 0.25f, 1.f});
    BotonJuego(canvas, 1, -400, "sprites/fondos/pradera.svg");
    BotonJuego(canvas, 2, 400, "sprites/fondos/canon_desierto.svg");
}

}  // namespace escenas
