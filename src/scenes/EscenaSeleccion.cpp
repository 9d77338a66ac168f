/*
 * Builds the game selection scene and offers a second way in that skips it.
 * ConstruirEscenaSeleccion first creates the boot object and the event system, then one canvas
 * whose UIMenuSeleccion component is given the pieces the helpers return. Each helper builds its
 * part of the canvas and hands back the element that the component is to hold. The exit helpers
 * also register listeners that call back into that component, so it has to exist before they run.
 * ElegirDesdeLineaDeOrdenes needs none of these widgets: it sets the game, loads the data and asks
 * the world for the next scene.
 */
#include "scenes/EscenaSeleccion.h"

#include "audio/UIMenuOpciones.h"
#include "content/ContentLoader.h"
#include "core/EstadoPartida.h"
#include "core/Textos.h"
#include "core/TipoDeJuego.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "menus/BotonSeleccionJuegoBase.h"
#include "menus/UIMenuSeleccion.h"
#include "scenes/Escenas.h"
#include "scenes/PlantillasPersistentes.h"
#include "scenes/SingletonManager.h"
#include "scenes/UIMenuComun.h"
#include "world/LevelManagerSO.h"

namespace escenas {
namespace {

using ui::Sprite;

constexpr engine::Color kTinta{0.27f, 0.17f, 0.09f, 1.f};

// `juego` is 1 or 2 here, and anything other than 2 is treated as game 1. The result is the
// button's own rectangle, not the frame's: the framed landscape is a separate child of the canvas,
// so moving or hiding the returned element leaves the picture where it is.
engine::RectTransform& BotonJuego(engine::GameObject& canvas, int juego, float x, const char* vista) {
    const std::string numero = std::to_string(juego);
    engine::RectTransform& marco = ui::Panel(
        canvas, "Vista" + numero, {.position = {x, 90}, .size = {660, 400}}, "sprites/ui/panel_menu.svg");
    // The frame is decoration and takes no presses; the button created below is the control.
    marco.gameObject().GetComponent<engine::Image>()->SetRaycastTarget(false);
    ui::Imagen(marco.gameObject(), "Paisaje", {.position = {0, 6}, .size = {512, 288}}, Sprite(vista), false);
    engine::Button& b = ui::BotonConTexto(
        canvas, "BotonJuego" + numero, {.position = {x, -170}, .size = {420, 150}},
        juego == 2 ? "sprites/ui/boton_alargado_naranja.svg" : "sprites/ui/boton_alargado_verde.svg",
        Juego1::Tx("seleccion.juego", {{"n", numero}}), 60);
    // The two branches create different component types, and the conditional operator needs a
    // common one. Casting the first to the base lets the second convert to it as well, so the
    // shared fields below are filled once for both games.
    Juego1::BotonSeleccionJuegoBase& boton =
        juego == 2 ? static_cast<Juego1::BotonSeleccionJuegoBase&>(
                         b.gameObject().AddComponent<Juego1::BotonSeleccionJuego2>())
                   : b.gameObject().AddComponent<Juego1::BotonSeleccionJuego1>();
    boton._botonSeleccionJuego = &b;
    boton._sceneIndex = kMenu;
    boton._tipoDeJuegoEnum = juego == 2 ? Juego1::TipoDeJuegoEnum::Juego2 : Juego1::TipoDeJuegoEnum::Juego1;
    return *b.gameObject().GetComponent<engine::RectTransform>();
}

// Bottom right: the two volume rows, as on the options screen.
engine::RectTransform& MusicaYSonido(engine::GameObject& canvas, RecursosJuego& r) {
    engine::RectTransform& panel =
        ui::Panel(canvas, "MusicaYSonido",
                  {.anchor = {1, 0}, .pivot = {1, 0}, .position = {-20, 16}, .size = {660, 270}},
                  "sprites/ui/panel_menu.svg");
    // No separate options screen exists in this scene, so the component gets this same panel as
    // its menu object. It works on the run's shared configuration rather than on a copy.
    auto& opciones = panel.gameObject().AddComponent<Juego1::UIMenuOpciones>();
    opciones._menuOpciones = &panel.gameObject();
    opciones._configuracionSo = &r.configuracion;
    ui::ControlesVolumen(panel.gameObject(), opciones, kTinta, {-4, 48}, 0.64f);
    return panel;
}

// Bottom left: the exit, which asks first.
engine::RectTransform& Salir(engine::GameObject& canvas, Juego1::UIMenuSeleccion& seleccion) {
    engine::RectTransform& panel = ui::Elemento(
        canvas, "PanelSalir", {.anchor = {0, 0}, .pivot = {0, 0}, .position = {0, 20}, .size = {220, 220}});
    // The listener keeps a reference to `seleccion`, which lives on the same canvas as the button.
    // Pressing only asks; the red button of the confirmation is the one that calls BotoneSalir.
    ui::Boton(panel.gameObject(), "BotonSalir", {.size = {170, 170}}, Sprite("sprites/ui/boton_salir.svg"))
        .onClick.AddListener([&seleccion] { seleccion.PreguntarSalir(); });
    return panel;
}

// The question's panel and both answers hang from the stretched veil, so switching that one object
// on or off shows or hides the whole dialog.
engine::GameObject& ConfirmarSalir(engine::GameObject& canvas, Juego1::UIMenuSeleccion& seleccion) {
    engine::RectTransform& velo = engine::CreateStretchedElement(canvas, "ConfirmarSalir");
    engine::AddImage(velo, nullptr, false).SetColor({0.02f, 0.05f, 0.12f, 0.6f});  // takes every other press
    engine::RectTransform& panel =
        ui::Panel(velo.gameObject(), "Panel", {.size = {1000, 520}}, "sprites/ui/panel_menu.svg");
    ui::Etiqueta(panel.gameObject(), "Pregunta", {.position = {0, 110}, .size = {900, 120}},
                 Juego1::Tx("seleccion.salir_pregunta"), 72, kTinta);
    ui::BotonConTexto(panel.gameObject(), "BotonConfirmarSalir",
                      {.position = {-230, -110}, .size = {400, 143}}, "sprites/ui/boton_alargado_rojo.svg",
                      Juego1::Tx("seleccion.salir"), 60)
        .onClick.AddListener([&seleccion] { seleccion.BotoneSalir(); });
    ui::BotonConTexto(panel.gameObject(), "BotonCancelarSalir", {.position = {230, -110}, .size = {400, 143}},
                      "sprites/ui/boton_alargado_verde.svg", Juego1::Tx("seleccion.seguir"), 60)
        .onClick.AddListener([&seleccion] { seleccion.CancelarSalir(); });
    // Hidden once its contents are complete, so the scene opens without the question.
    velo.gameObject().SetActive(false);
    return velo.gameObject();
}

}  // namespace

// The steps depend on their order: game first, then its data, then the scene. For example, game 2
// with level 5 selects Juego2, loads the data, stores 5 as the current level and requests kJuego;
// game 2 with no level stops at kMenu and leaves the level untouched.
void ElegirDesdeLineaDeOrdenes(int juego, std::optional<int> nivel) {
    Juego1::TipoDeJuego::TipoDeJuegoSet(juego == 2 ? Juego1::TipoDeJuegoEnum::Juego2
                                                   : Juego1::TipoDeJuegoEnum::Juego1);
    // This call is given no game, so the choice above has to be made before it.
    Juego1::DatosSO::CargarDatos2Datos3();
    if (!nivel) {
        engine::World::Get().LoadSceneAsync(kMenu);
        return;
    }
    // Set before the scene is requested. The level catalogue handed to Datos3Juegos reads the
    // current level from this same field. The number is stored as given, with no range check here.
    Juego1::EstadoPartida::Actual().nivel = *nivel;
    engine::Physics::SetSimulationMode(engine::SimulationMode::Script);
    engine::World::Get().LoadSceneAsync(kJuego);
}

void ConstruirEscenaSeleccion(RecursosJuego& r) {
    engine::World& world = engine::World::Get();
    // The boot component receives pointers into `r` and two templates, so `r` has to outlive it.
    // The templates create nothing yet; they build their objects when called.
    auto& boot = world.CreateObject("SingletonManager").AddComponent<Juego1::SingletonManager>();
    boot._datosSO = r.datos.get();
    boot._audioManagerSO = &r.audioManager;
    boot._configuracionSo = &r.configuracion;
    boot._prefapTransicionScena =
        PlantillaTransicion(r.tweenIDSoGeneric, content::DefaultAssetsDir().string());
    boot._ads = PlantillaAnuncios(r.rewardID, content::DefaultAssetsDir().string());

    world.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    engine::GameObject& canvas = world.CreateObject("CanvasSeleccion");
    canvas.AddComponent<engine::Canvas>();
    auto& seleccion = canvas.AddComponent<Juego1::UIMenuSeleccion>();
    ui::Fondo(canvas, Sprite("sprites/fondos/pradera.svg"));
    // The game's name, centred over the two games (no back button beside it here).
    ui::Etiqueta(canvas, "Titulo", {.anchor = {0.5f, 1}, .position = {0, -90}, .size = {1200, 130}},
                 Juego1::Tx("juego.nombre"), 100, {1.f, 0.85f, 0.25f, 1.f})
        .SetOutline(ui::kContorno, 6);
    // Stored in game order, game 1 at index 0. The centres are 760 apart and each frame is 660
    // wide, which leaves a gap of 100 between them.
    seleccion._juegosUI = {&BotonJuego(canvas, 1, -380, "sprites/fondos/pradera.svg"),
                           &BotonJuego(canvas, 2, 380, "sprites/fondos/canon_desierto.svg")};
    seleccion._musicaYsonido = &MusicaYSonido(canvas, r);
    seleccion._salir = &Salir(canvas, seleccion);
    // Created after the other elements because its veil is meant to cover them all.
    seleccion._confirmarSalir = &ConfirmarSalir(canvas, seleccion);
}

}  // namespace escenas
