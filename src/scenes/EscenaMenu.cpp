/*
 * Builds the whole menu scene out of code: the canvas, scenery, wallet bar, main menu and the
 * screens that open from it. ConstruirEscenaMenu is the entry point and hands one MenuEscena from
 * builder to builder; the early ones fill in its pointers (main menu, menu component, entry panel,
 * shop) and the later ones read them, so the order of calls matters. It also settles what covers
 * what, since siblings created or moved later are drawn on top. Screens start hidden and register
 * a closing action with the menu component, while the shop keeps a list of the other screens.
 * Buttons outlive the builders, so their listeners hold pointers or references to scene objects
 * and not to the builders' locals.
 */
#include "scenes/EscenaMenu.h"

#include <array>
#include <string>

#include "audio/UIMenuOpciones.h"
#include "content/ContentLoader.h"
#include "core/Textos.h"
#include "core/TipoDeJuego.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FitInCanvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIBuilder.h"
#include "hud/HudCoins.h"
#include "menus/AmbientMenuPrincipal.h"
#include "menus/BotonMapas.h"
#include "menus/BotonNiveles.h"
#include "menus/PlantillasMejoras.h"
#include "menus/UIMenu.h"
#include "menus/UIMenuJuegos.h"
#include "menus/UIMenuMapas.h"
#include "menus/UIMenuNiveles.h"
#include "menus/UIMenuPoderes.h"
#include "menus/UIMenuPrivacidad.h"
#include "menus/UIMenuTiendaShop.h"
#include "progression/Misiones.h"
#include "progression/PaseDeBatalla.h"
#include "progression/PlantillasProgresion.h"
#include "scenes/ActivosMenu.h"
#include "scenes/EscenaEditor.h"
#include "scenes/Escenas.h"
#include "scenes/UIMenuComun.h"

namespace escenas {
namespace {

using engine::Vec2;
using ui::Barra;
using ui::Boton;
using ui::Caja;
using ui::Etiqueta;
using ui::Imagen;
using ui::Panel;
using ui::Sprite;

// One visual theme per row, filled in by position, so a new field in EstiloMenu must be added at
// the same place in both rows. The last string is the suffix passed on to the upgrades, pass and
// missions builders. The button templates keep references into this array, which is why it has
// static storage.
constexpr EstiloMenu kEstilos[2] = {
    {"sprites/ui/panel_menu.svg",
     "sprites/ui/tarjeta_mapa.svg",
     "sprites/ui/boton_nivel.svg",
     "sprites/ui/boton_nivel_bloqueado.svg",
     "sprites/ui/boton_alargado_verde.svg",
     "sprites/ui/boton_alargado_azul.svg",
     "sprites/ui/boton_redondo_azul.svg",
     "sprites/ui/nubes_menu.svg",
     {0.27f, 0.17f, 0.09f, 1.f},
     {1.f, 0.86f, 0.25f, 1.f},
     ""},
    {"sprites/ui/panel_desierto.svg",
     "sprites/ui/tarjeta_mapa_desierto.svg",
     "sprites/ui/boton_nivel_desierto.svg",
     "sprites/ui/boton_nivel_desierto_bloqueado.svg",
     "sprites/ui/boton_alargado_naranja.svg",
     "sprites/ui/boton_alargado_terracota.svg",
     "sprites/ui/boton_redondo_terracota.svg",
     "sprites/ui/nubes_menu_desierto.svg",
     {0.35f, 0.13f, 0.05f, 1.f},
     {1.f, 0.78f, 0.45f, 1.f},
     "_desierto"},
};

// Cards 500 wide at a pitch of 560 leave a gap of 60 between neighbours.
constexpr float kAnchoTarjeta = 500, kAltoTarjeta = 720, kPasoTarjeta = 560;
// Buttons 210 wide at a pitch of 240 stand 30 apart. The 50 left between rows (290 - 240) is where
// the candy count hangs below its button.
constexpr float kAnchoNivel = 210, kAltoNivel = 240, kPasoNivelX = 240, kPasoNivelY = 290;
// Seven columns at a pitch of 240 make 1680, the same width as three map cards at 560, so both
// pages take up the same width.
constexpr int kNivelesPorFila = 7;
// The main menu's side panels: the back and options buttons on the left, the entries on the right.
constexpr float kAnchoIzquierda = 260, kAnchoDerecha = 540;
constexpr float kAltoBarraMonedas = 120;  // the wallet bar along the top right
constexpr float kMargenTitulo = 180;      // a screen's title and back button along the top
constexpr float kMargenFlechas = 180;     // the page arrows along the bottom

// A page with fewer maps than slots keeps its cards centred: the shown children stand in one row.
class FilaCentrada : public engine::Component {
  public:
    // Distance between the centres of neighbouring cards, in canvas units. Contenedor sets it
    // right after adding the component; left at 0, all the cards would pile up in the middle.
    float paso = 0;
    // Recomputed on each update rather than on a signal, so whoever shows or hides a card need not
    // tell the row. Only x is written; a card keeps the height its template gave it.
    void Update() override {
        std::vector<engine::RectTransform*> visibles;
        for (engine::Transform* t : gameObject().transform().Children())
            if (t->Owner().ActiveSelf())
                if (auto* r = t->Owner().GetComponent<engine::RectTransform>()) visibles.push_back(r);
        // The offsets are symmetric about zero: with a pitch of 560, two cards land at -280 and
        // 280, three at -560, 0 and 560. The size() - 1 would wrap around on an empty list, but it
        // is evaluated inside the loop, which an empty list does not enter.
        for (std::size_t i = 0; i < visibles.size(); ++i)
            visibles[i]->SetAnchoredPositionX((static_cast<float>(i) - (visibles.size() - 1) / 2.f) * paso);
    }
};

// A map card; the slot it takes is the number of cards already in the container.
engine::Template PlantillaBotonMapa(const EstiloMenu& e) {
    // The style is captured by reference and read each time a card is made, so it must outlive the
    // template. ConstruirEscenaMenu passes one from EstiloDe, which lives in the static array.
    return [&e](engine::GameObject* padre) -> engine::GameObject& {
        // Counted before this card is added, so the first one gets 0. The slot gives the object
        // its name and a starting x of -560, 0 or 560 for the first three; FilaCentrada then
        // overrides that x according to how many cards are showing.
        const int slot = static_cast<int>(padre->transform().Children().size());
        engine::Button& b =
            Boton(*padre, "BotonMapa" + std::to_string(slot),
                  {.position = {(slot - 1) * kPasoTarjeta, -30}, .size = {kAnchoTarjeta, kAltoTarjeta}},
                  Sprite(e.tarjeta));
        engine::GameObject& o = b.gameObject();
        auto& c = o.AddComponent<Juego1::BotonMapas>();
        c.boton = &b;
        // The scenery window, the ground strip and the mascot standing on it.
        c.imageFondo = &Imagen(o, "Paisaje", {.position = {0, 168}, .size = {436, 332}}, nullptr, false);
        // The pictures on top of the button stop being raycast targets so that they do not catch
        // the press meant for the card beneath them.
        c.grassUI = &Imagen(o, "Cesped", {.position = {0, 22}, .size = {436, 50}}, nullptr, false);
        c.grassUI->SetRaycastTarget(false);
        // The mascot's images get no sprite here, because the template knows the slot but not
        // which map the card will stand for.
        c.imageUIEnemigo = &Imagen(o, "Mascota", {.position = {0, 110}, .size = {200, 200}}, nullptr);
        c.imageUIEnemigo->SetRaycastTarget(false);
        engine::GameObject& cuerpo = c.imageUIEnemigo->gameObject();
        // The eyes stretch over the body and the bouquet is its child too, so moving or resizing
        // the body takes both along.
        c.imageUIEnemigoOjos = &engine::AddImage(engine::CreateStretchedElement(cuerpo, "Ojos"), nullptr);
        c.imageUIEnemigoOjos->SetRaycastTarget(false);
        c.imageUIEnemigoRamo = &Imagen(cuerpo, "Ramo", {.size = {80, 108}}, nullptr);
        c.imageUIEnemigoRamo->SetRaycastTarget(false);

        // Progress and lock are two separate groups laid over the same lower part of the card,
        // roughly y -80 to -325. Keeping each under its own parent lets the component switch a
        // whole group with one object instead of piece by piece.
        engine::GameObject& datos = engine::World::Get().CreateObject("EstrellasYColeccionables", &o);
        c.estrellasYColeccionable = &datos;
        engine::GameObject& estrellas =
            ui::Elemento(datos, "Estrellas", {.position = {0, -120}, .size = {440, 80}}).gameObject();
        Imagen(estrellas, "Estrella", {.position = {-150, 0}, .size = {76, 76}},
               Sprite("sprites/ui/estrella_llena.svg"));
        c.textStarts = &Etiqueta(estrellas, "TextoEstrellas", {.position = {40, 0}, .size = {300, 70}},
                                 "0/126", 52, e.tinta);
        c.sliderEstrellas = &Barra(datos, "BarraEstrellas", {.position = {0, -185}, .size = {400, 26}},
                                   {1.f, 0.78f, 0.1f, 1});
        Imagen(datos, "Caramelo", {.position = {-150, -250}, .size = {64, 64}},
               Sprite("sprites/coleccionables/caramelo_rosa.svg"));
        c.textoColeccionables = &Etiqueta(datos, "TextoColeccionables",
                                          {.position = {40, -250}, .size = {300, 60}}, "0/0", 42, e.tinta);
        c.sliderColeccionables = &Barra(datos, "BarraColeccionables",
                                        {.position = {0, -305}, .size = {400, 20}}, {1.f, 0.45f, 0.7f, 1});

        engine::GameObject& block = engine::World::Get().CreateObject("Bloqueo", &o);
        c.block = &block;
        Imagen(block, "Candado", {.position = {0, -118}, .size = {124, 124}},
               Sprite("sprites/ui/candado.svg"));
        // The lock says what opens it: the game's stars, so many of them.
        Etiqueta(block, "TextoAbrir", {.position = {0, -206}, .size = {420, 44}},
                 Juego1::Tx("mapas.se_abre_con"), 30, e.tinta);
        Imagen(block, "EstrellaRequisito", {.position = {-110, -262}, .size = {60, 60}},
               Sprite("sprites/ui/estrella_llena.svg"));
        c.textStartsBlock = &Etiqueta(block, "TextoRequisito", {.position = {30, -262}, .size = {260, 60}},
                                      "0/0", 44, e.tinta);
        c.sliderBlock = &Barra(block, "BarraRequisito", {.position = {0, -315}, .size = {400, 22}},
                               {0.55f, 0.6f, 0.7f, 1});
        return o;
    };
}

// Builds one level button and places it in a fixed grid. Unlike the map cards, nothing moves these
// afterwards: their container is made with a pitch of 0 and so has no FilaCentrada.
engine::Template PlantillaBotonNivel(const EstiloMenu& e) {
    return [&e](engine::GameObject* padre) -> engine::GameObject& {
        const int slot = static_cast<int>(padre->transform().Children().size());
        // Slots fill row by row. Slot 9 is row 1, column 2, which gives x = (2 - 3) * 240 = -240
        // and y = 150 - 290 = -140.
        const int fila = slot / kNivelesPorFila, columna = slot % kNivelesPorFila;
        const Vec2 p{(columna - (kNivelesPorFila - 1) / 2.f) * kPasoNivelX, 150 - fila * kPasoNivelY};
        engine::Button& b = Boton(*padre, "BotonNivel" + std::to_string(slot),
                                  {.position = p, .size = {kAnchoNivel, kAltoNivel}}, Sprite(e.botonNivel));
        engine::GameObject& o = b.gameObject();
        auto& c = o.AddComponent<Juego1::BotonNiveles>();
        c.boton = &b;
        // The cast is unchecked: it relies on Boton making an Image the button's target graphic.
        // Change that in Boton and this pointer is wrong without any compile error.
        c.spriteBoton = static_cast<engine::Image*>(b.TargetGraphic());
        c.textoNivel =
            &Etiqueta(o, "TextoNivel", {.position = {0, 30}, .size = {180, 110}}, "", 84, {1, 1, 1, 1});
        c.textoNivel->SetOutline(ui::kContorno, 5);
        // A dark plate behind the stars, made from the panel sprite tinted black at 28% opacity.
        // It is an object of its own, apart from the stars image, so that the component can hide
        // it separately.
        engine::RectTransform& fondo =
            ui::Elemento(o, "FondoEstrellas", {.position = {0, -60}, .size = {180, 64}});
        auto& placa = engine::AddImage(fondo, Sprite(e.panel), false);
        placa.SetColor({0, 0, 0, 0.28f});
        placa.SetRaycastTarget(false);
        c.fondoEstrellas = &fondo.gameObject();
        c.spriteEstrellas = &Imagen(o, "Estrellas", {.position = {0, -60}, .size = {170, 60}}, nullptr);
        c.spriteEstrellas->SetRaycastTarget(false);
        // The candies taken, beside a candy so the count says what it counts.
        Imagen(o, "Caramelo", {.position = {-54, -152}, .size = {52, 52}},
               Sprite("sprites/coleccionables/caramelo_rosa.svg"));
        // Left-aligned so the number starts next to the candy however many digits it has: the box
        // begins at 32 - 50 = -18 and the candy ends at -54 + 26 = -28, a gap of 10.
        c.textoColeccionables =
            &Etiqueta(o, "TextoColeccionables", {.position = {32, -150}, .size = {100, 44}}, "", 34,
                      {1, 1, 1, 1}, engine::TextAlignment::MiddleLeft);
        c.textoColeccionables->SetOutline(ui::kContorno, 4);
        // The component receives the padlock as an object rather than an image, so that it can be
        // switched on and off whole. It is added last and therefore covers the number.
        engine::RectTransform& candado =
            ui::Elemento(o, "Candado", {.position = {0, 10}, .size = {120, 120}});
        engine::AddImage(candado, Sprite("sprites/ui/candado.svg")).SetRaycastTarget(false);
        c.block = &candado.gameObject();
        return o;
    };
}

// A page of buttons laid out for 1920x1080 in `tamano`, scaled down to stay whole on narrower screens:
// clear of the title and back button above and of the page arrows below.
engine::Template Contenedor(const char* nombre, float paso, Vec2 tamano) {
    // The name is captured as a bare pointer, not copied, so callers must pass text that outlives
    // the template; the two calls here use string literals.
    return [nombre, paso, tamano](engine::GameObject* padre) -> engine::GameObject& {
        engine::GameObject& o = ui::Elemento(*padre, nombre, {.size = tamano}).gameObject();
        // A pitch of 0 means the children keep the places their own template gave them, as the
        // level grid needs. With FilaCentrada added, all the levels would be pulled into one row's
        // x positions.
        if (paso > 0) o.AddComponent<FilaCentrada>().paso = paso;
        auto& ajuste = o.AddComponent<engine::FitInCanvas>();
        ajuste.left = ajuste.right = 20;
        ajuste.top = kMargenTitulo;
        ajuste.bottom = kMargenFlechas;
        // Called after the four margins are set, since the scale is worked out from them.
        ajuste.Fit();
        return o;
    };
}

// The screens share one shape: a full-screen object, its title first and its content second (the map
// and level screens put their button containers there), then the back button.
engine::GameObject& Pantalla(MenuEscena& m, const std::string& nombre, const std::string& titulo,
                             engine::Button*& atras, ui::TituloUI* tituloUI = nullptr) {
    // Builds the shared frame and leaves the wiring to the caller: the back button comes out
    // through atras with no listener on it. CrearPantalla relies on the title being child 0 and
    // the back button child 1 when it slips its content in between.
    engine::RectTransform& p = engine::CreateStretchedElement(m.canvas, nombre);
    const ui::TituloUI t = ui::Titulo(p.gameObject(), titulo, m.estilo.titulo);
    // Handed out for screens whose title changes later, such as the level screen, which shows the
    // number of the chosen map.
    if (tituloUI) *tituloUI = t;
    atras =
        &Boton(p.gameObject(), "BotonAtras", {.anchor = {0, 1}, .position = {110, -100}, .size = {160, 160}},
               Sprite("sprites/ui/boton_atras.svg"));
    // Hidden once its frame is built. Callers go on adding children to the hidden object, and
    // anything that must be ready earlier goes on the canvas instead.
    p.gameObject().SetActive(false);
    return p.gameObject();
}

// The two arrows mirror each other in the bottom corners. Centred 100 above the edge and 150 tall,
// they reach up to 175, which stays within the 180 that kMargenFlechas keeps free under a page.
engine::Button& Flecha(engine::GameObject& padre, const std::string& nombre, bool derecha) {
    return Boton(
        padre, nombre,
        {.anchor = {derecha ? 1.f : 0.f, 0}, .position = {derecha ? -110.f : 110.f, 100}, .size = {150, 150}},
        Sprite(derecha ? "sprites/ui/boton_flecha_derecha.svg" : "sprites/ui/boton_flecha_izquierda.svg"));
}

// The wallet bar over every screen: coins and diamonds with their pulsing icons, and the button to the
// coin shop.
engine::RectTransform& BarraMonedas(MenuEscena& m) {
    // Anchor and pivot are both the top right corner, so the bar hugs it on any screen shape
    // without an offset.
    engine::RectTransform& barra = ui::Elemento(
        m.canvas, "MonedasYDiamantes", {.anchor = {1, 1}, .pivot = {1, 1}, .size = {600, kAltoBarraMonedas}});
    // The panel sprite tinted to a translucent blue. It takes no raycasts, so the strip does not
    // block what lies under it even though the bar ends up above the other screens.
    auto& placa = engine::AddImage(barra, Sprite(m.estilo.panel), false);
    placa.SetColor({0.08f, 0.16f, 0.3f, 0.55f});
    placa.SetRaycastTarget(false);
    auto& hud = barra.gameObject().AddComponent<Juego1::HudCoins>();
    hud._imagenCoin = &Imagen(barra.gameObject(), "Moneda", {.position = {-220, 0}, .size = {90, 90}},
                              Sprite("sprites/ui/moneda.svg"));
    hud._coinsText = &Etiqueta(barra.gameObject(), "TextoMonedas", {.position = {-60, 0}, .size = {200, 80}},
                               "0", 56, {1, 1, 1, 1}, engine::TextAlignment::MiddleLeft);
    hud._imagenDiamantes = &Imagen(barra.gameObject(), "Diamante", {.position = {70, 0}, .size = {90, 90}},
                                   Sprite("sprites/ui/diamante.svg"));
    hud._diamanteText =
        &Etiqueta(barra.gameObject(), "TextoDiamantes", {.position = {220, 0}, .size = {180, 80}}, "0", 56,
                  {1, 1, 1, 1}, engine::TextAlignment::MiddleLeft);
    // The way to the coin shop from every screen the bar shows over (wired once the shop exists).
    m.botonMasMonedas = &ui::BotonConTexto(barra.gameObject(), "BotonMasMonedas",
                                           {.position = {-345, -4}, .size = {100, 100}},
                                           "sprites/ui/boton_redondo_verde.svg", "+", 72);
    return barra;
}

// Lays down the scenery and the clouds, and returns the scenery image through paisaje so that the
// map screen can change its sprite later. It has to run before the other builders: whatever is
// added to the canvas first is drawn furthest back.
void Fondo(MenuEscena& m, ActivosMenu& a, engine::Image*& paisaje, const std::string& fondoMapa0) {
    paisaje = &ui::Fondo(m.canvas, Sprite(fondoMapa0));
    engine::GameObject& fondo = paisaje->gameObject();
    // Two copies of the cloud layer side by side; they drift left by one copy per period.
    engine::RectTransform& capa =
        ui::Elemento(m.canvas, "Nubes", {.anchor = {0, 1}, .pivot = {0, 1}, .size = {5000, 420}});
    // The copies start at x 0 and 2500 and fill the layer's 5000. After a drift of 2500 the second
    // stands exactly where the first began, so the return to the start shows no jump.
    for (int i = 0; i < 2; ++i)
        Imagen(capa.gameObject(), "Nubes" + std::to_string(i),
               {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {i * 2500.f, 0}, .size = {2500, 420}},
               Sprite(m.estilo.nubes), false)
            .SetRaycastTarget(false);
    auto& ambiente = fondo.AddComponent<Juego1::AmbientMenuPrincipal>();
    ambiente._shadersSo = &a.fondo;
    ambiente.tiempo = 1;
    ambiente.longitud = ActivosMenu::kPeriodoFondo;
    // Gets the same period as the ambience component above, and the same background assets, so
    // that clouds and background keep to one cycle. Changing the length in one place only would
    // set them apart.
    auto& capas = fondo.AddComponent<Juego1::CapasMenuPrincipal>();
    capas._material = &a.materialFondo;
    capas._propiedad = engine::Material::PropertyToId(ActivosMenu::kPropiedadFondo);
    capas.longitud = ActivosMenu::kPeriodoFondo;
    capas._capas = {&capa};
}

// Builds the main menu and fills in m.menuPrincipal, m.uiMenu and m.entradas. CrearPantalla,
// AgregarEntrada and AbrirPantalla read those, so this must run before any of them.
void MenuPrincipal(MenuEscena& m, ActivosMenu& a, engine::RectTransform& barra) {
    engine::RectTransform& menu = engine::CreateStretchedElement(m.canvas, "MenuPrincipal");
    m.menuPrincipal = &menu.gameObject();
    // On the canvas, not the main menu: the back key must be heard while a screen hides the main menu.
    auto& uiMenu = m.canvas.AddComponent<Juego1::UIMenu>();
    m.uiMenu = &uiMenu;
    uiMenu._menuPrincipal = &menu.gameObject();
    uiMenu._tweenIDSo = &m.r.tweenIDSoGeneric;
    uiMenu._sceneIndexSeleccion = kSeleccion;
    uiMenu._monedasYDiamantes = &barra;

    engine::RectTransform& izquierda =
        ui::Elemento(menu.gameObject(), "PanelIzquierda",
                     {.anchor = {0, 0.5f}, .pivot = {0, 0.5f}, .size = {kAnchoIzquierda, 1080}});
    uiMenu._panelIzquierda = &izquierda;
    // Capturing a reference variable by reference binds the listener to the component itself and
    // not to this function's local, so it still works after the builder returns, for as long as
    // the component exists. The other listeners in these builders rely on the same thing.
    Boton(izquierda.gameObject(), "BotonAtras",
          {.anchor = {0.5f, 1}, .position = {0, -100}, .size = {160, 160}},
          Sprite("sprites/ui/boton_atras.svg"))
        .onClick.AddListener([&uiMenu] { uiMenu.BotonAtras(); });

    // Pivoted on its outer edge, so it stays flush with the right side at any width. It also
    // becomes m.entradas, the parent of the play button and of everything AgregarEntrada adds.
    engine::RectTransform& derecha =
        ui::Elemento(menu.gameObject(), "PanelDerecha",
                     {.anchor = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {kAnchoDerecha, 1080}});
    uiMenu._panelDerecha = &derecha;
    m.entradas = &derecha.gameObject();

    // The mascot and the star total in the middle of what the side panels leave, whatever the shape.
    engine::RectTransform& medio = engine::CreateStretchedElement(menu.gameObject(), "Centro");
    // On a stretched element the size delta is added to the parent's size. With a canvas 1920 wide
    // this leaves 1920 - 800 = 1120, and the shift of (260 - 540) / 2 = -140 puts it from 260 to
    // 1380, exactly between the two panels.
    medio.SetSizeDelta({-(kAnchoIzquierda + kAnchoDerecha), 0});
    medio.SetAnchoredPosition({(kAnchoIzquierda - kAnchoDerecha) / 2, 0});
    engine::RectTransform& cuerpo =
        ui::Elemento(medio.gameObject(), "Mascota", {.position = {0, 70}, .size = {400, 400}});
    // Sits on the main menu itself, unlike UIMenu, because what it drives (the mascot and the star
    // total) is part of that menu. It gets pointers to the shared characters and selector, not
    // copies of its own.
    auto& juegos = menu.gameObject().AddComponent<Juego1::UIMenuJuegos>();
    juegos._personajeImage = &engine::AddImage(cuerpo, Sprite("sprites/personajes/0_cuerpo.svg"));
    juegos._personajeImage->SetRaycastTarget(false);
    juegos._personajeImageOjos =
        &engine::AddImage(engine::CreateStretchedElement(cuerpo.gameObject(), "Ojos"),
                          Sprite("sprites/personajes/0_ojos_idle.svg"));
    juegos._personajeImageOjos->SetRaycastTarget(false);
    juegos._personajes = &m.r.escenaJuego->personajes;
    juegos._menuUIMapasNivelesSO = &a.selector;
    engine::RectTransform& total =
        ui::Elemento(medio.gameObject(), "EstrellasTotales", {.position = {0, -260}, .size = {560, 200}});
    Panel(total.gameObject(), "Placa", {.size = {560, 200}}, m.estilo.panel);
    Imagen(total.gameObject(), "Estrella", {.position = {-180, 22}, .size = {100, 100}},
           Sprite("sprites/ui/estrella_llena.svg"));
    juegos._textoEstrellasTotales =
        &Etiqueta(total.gameObject(), "TextoEstrellasTotales", {.position = {50, 22}, .size = {340, 90}},
                  "0/0", 64, m.estilo.tinta);
    juegos._sliderEstrellas = &Barra(total.gameObject(), "BarraEstrellas",
                                     {.position = {0, -46}, .size = {420, 24}}, {1.f, 0.78f, 0.1f, 1});
}

// The two screens, returned so that ConstruirEscenaMenu can add them to the shop's list, which
// does not exist yet when they are built.
struct Pantallas {
    engine::GameObject* mapas = nullptr;
    engine::GameObject* niveles = nullptr;
};

// Creates both screens before either component, because each component holds both: choosing a map
// leads on to the levels, and going back from the levels leads to the maps.
Pantallas MapasYNiveles(MenuEscena& m, ActivosMenu& a, engine::GameObject& barra, engine::Image& paisaje,
                        const std::vector<const engine::Sprite*>& fondos) {
    engine::Button* atrasMapas = nullptr;
    engine::GameObject& mapas = Pantalla(m, "PantallaMapas", Juego1::Tx("mapas.titulo"), atrasMapas);
    engine::Button* atrasNiveles = nullptr;
    ui::TituloUI titulo;
    engine::GameObject& niveles =
        Pantalla(m, "PantallaNiveles", Juego1::Tx("niveles.titulo"), atrasNiveles, &titulo);

    // On the canvas: the screens start hidden, and the buttons (and the star total) must be ready at once.
    auto& uiMapas = m.canvas.AddComponent<Juego1::UIMenuMapas>();
    uiMapas._botonAtras = atrasMapas;
    uiMapas._botonAtrasMapas = &Flecha(mapas, "BotonAtrasMapas", false);
    uiMapas._botonAdelanteMapas = &Flecha(mapas, "BotonAdelanteMapas", true);
    uiMapas._menuPrincipal = m.menuPrincipal;
    // Despite the field's name, this is the wallet bar's object. The shop screen has not been
    // built at this point.
    uiMapas._tiendaShop = &barra;
    uiMapas._menuNivelesMapas = &mapas;
    uiMapas._menuNiveles = &niveles;
    uiMapas._menuUIMapasNivelesSO = &a.selector;
    // The level screen shows the chosen map's scenery; back on the map screen, the first map's again.
    uiMapas._eventos = [&a, &paisaje, fondos, titulo] {
        // Runs long after this function has returned, so the sprite list and the title handle are
        // captured by value; the list belongs to the caller's stack. The scenery image and the
        // assets are captured by reference because they last as long as the scene.
        const auto mapa = static_cast<std::size_t>(a.selector.Mapas().IndexMapaBoton());
        // The index counts from 0 and the title from 1: index 2 takes fondos[2] and shows 3. A map
        // without a background of its own leaves the current scenery in place, while the title
        // still changes.
        if (mapa < fondos.size()) paisaje.SetSprite(fondos[mapa]);
        titulo.Poner(Juego1::Tx("niveles.mapa", {{"n", std::to_string(mapa + 1)}}));
    };
    auto& uiNiveles = m.canvas.AddComponent<Juego1::UIMenuNiveles>();
    uiNiveles._botonAtras = atrasNiveles;
    uiNiveles._botonAtrasNiveles = &Flecha(niveles, "BotonAtrasNiveles", false);
    uiNiveles._botonAdelanteNiveles = &Flecha(niveles, "BotonAdelanteNiveles", true);
    uiNiveles._menuNivelesMapas = &mapas;
    uiNiveles._menuNiveles = &niveles;
    uiNiveles._menuUIMapasNivelesSO = &a.selector;
    uiNiveles._eventos = [&paisaje, fondos] {
        // The check is needed because front() on an empty vector is undefined.
        if (!fondos.empty()) paisaje.SetSprite(fondos.front());
    };
    // Ties the back key to the same BotonAtras methods of the two components. These screens do not
    // use CrearPantalla, whose closing action goes straight to the main menu, because the level
    // screen has the map screen behind it.
    m.uiMenu->AgregarPantalla(mapas, [&uiMapas] { uiMapas.BotonAtras(); });
    m.uiMenu->AgregarPantalla(niveles, [&uiNiveles] { uiNiveles.BotonAtras(); });
    return {&mapas, &niveles};
}

// Must run after Opciones, whose screen it takes, and before anything that adds to m.tienda's
// list. The options screen was built while m.tienda was still null and so did not enter that list;
// it reaches the shop through _menuOpciones instead.
void Tienda(MenuEscena& m, engine::GameObject& pantallaOpciones) {
    engine::Button* atras = nullptr;
    engine::GameObject& pantalla = Pantalla(m, "PantallaTienda", Juego1::Tx("tienda.titulo"), atras);
    auto& tienda = m.canvas.AddComponent<Juego1::UIMenuTiendaShop>();  // registers the buttons that open it
    m.tienda = &tienda;
    tienda._botonAtras = atras;
    tienda._tiendaMonedas = &pantalla;
    tienda._menuPrincipal = m.menuPrincipal;
    tienda._menuOpciones = &pantallaOpciones;
    engine::Button& pestana =
        Boton(pantalla, "BotonMonedas", {.anchor = {0, 1}, .position = {110, -300}, .size = {160, 160}},
              Sprite(m.estilo.botonRedondo));
    tienda._botonMonedas = &pestana;
    tienda._imageMoneda =
        &Imagen(pestana.gameObject(), "Moneda", {.size = {96, 96}}, Sprite("sprites/ui/moneda.svg"));

    engine::GameObject& cambio =
        ui::Elemento(pantalla, "TiendaCambioCoins", {.position = {0, -40}, .size = {1800, 820}}).gameObject();
    auto& ajuste = cambio.AddComponent<engine::FitInCanvas>();
    // The tab is centred 110 from the left and is 160 wide, so it ends at 190; a margin of 200
    // keeps the scaled page off it.
    ajuste.left = 200;  // the coin tab on the left
    ajuste.right = ajuste.bottom = 20;
    ajuste.top = kMargenTitulo;
    ajuste.Fit();
    tienda._tiendaCambioCoins = &cambio;
    // Three offers a row, two rows. Offer 4 stands in column 1, row 1: x = -560 + 380 = -180, y =
    // 190 - 400 = -210. The same index picks the amount, the price and the button slot, so those
    // three arrays need at least six entries in matching order.
    for (int i = 0; i < 6; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const Vec2 centro{-560.f + (i % 3) * 380.f, 190.f - (i / 3) * 400.f};
        engine::RectTransform& tarjeta = Panel(cambio, "Oferta" + std::to_string(i),
                                               {.position = centro, .size = {350, 370}}, m.estilo.panel);
        Imagen(tarjeta.gameObject(), "Monedas", {.position = {0, 90}, .size = {130, 130}},
               Sprite("sprites/ui/moneda.svg"));
        // _precioCoins holds the coins received, hence the plus sign. The cost, in diamonds, comes
        // from _preciosCoinsDiamantes on the button below.
        Etiqueta(tarjeta.gameObject(), "Cantidad", {.position = {0, -10}, .size = {300, 70}},
                 std::string("+").append(std::to_string(Juego1::UIMenuTiendaShop::_precioCoins[k])), 58,
                 m.estilo.tinta);
        engine::Button& b = Boton(tarjeta.gameObject(), "BotonComprarCoins" + std::to_string(i),
                                  {.position = {0, -115}, .size = {300, 107}}, Sprite(m.estilo.botonAcento));
        Imagen(b.gameObject(), "Diamante", {.position = {-70, 4}, .size = {64, 64}},
               Sprite("sprites/ui/diamante.svg"));
        Etiqueta(b.gameObject(), "Precio", {.position = {30, 6}, .size = {160, 70}},
                 std::to_string(Juego1::UIMenuTiendaShop::_preciosCoinsDiamantes[k]), 48, {1, 1, 1, 1});
        tienda._botonesOfertas[k] = &b;
    }
    // Starts at x 620 - 200 = 420, just right of the last offers, which end at 200 + 175 = 375.
    engine::RectTransform& anuncio =
        Panel(cambio, "Anuncio", {.position = {620, -10}, .size = {400, 770}}, m.estilo.panel);
    Etiqueta(anuncio.gameObject(), "Titulo", {.position = {0, 270}, .size = {270, 80}},
             Juego1::Tx("tienda.ver_anuncio"), 36, m.estilo.tinta);
    Imagen(anuncio.gameObject(), "Monedas", {.position = {-70, 120}, .size = {110, 110}},
           Sprite("sprites/ui/moneda.svg"));
    // This amount is fixed text, whereas the offers read theirs from the shop's tables, so a
    // change to the reward does not show up here by itself.
    Etiqueta(anuncio.gameObject(), "Cantidad", {.position = {60, 120}, .size = {140, 80}}, "+50", 52,
             m.estilo.tinta);
    tienda._botonRecompensa =
        &Boton(anuncio.gameObject(), "BotonRecompensa", {.position = {0, -130}, .size = {220, 220}},
               Sprite("sprites/ui/boton_anuncio.svg"));
    m.uiMenu->AgregarPantalla(pantalla, [&tienda] { tienda.BotonAtras(); });
}

// Returns the hidden screen because three places need it: the shop, the options button and the
// reopening after a language change.
engine::GameObject& Opciones(MenuEscena& m) {
    PantallaMenu p = CrearPantalla(m, "PantallaOpciones", Juego1::Tx("opciones.titulo"));
    auto& opciones = p.objeto->AddComponent<Juego1::UIMenuOpciones>();
    opciones._menuOpciones = p.objeto;
    opciones._configuracionSo = &m.r.configuracion;
    engine::RectTransform& panel = Panel(p.contenido->gameObject(), "PanelOpciones",
                                         {.position = {0, -70}, .size = {1200, 900}}, m.estilo.panel);
    ui::ControlesVolumen(panel.gameObject(), opciones, m.estilo.tinta, {0, 335}, 1.f, m.estilo.botonRedondo);
    Etiqueta(panel.gameObject(), "TextoFrameRate", {.position = {0, 95}, .size = {900, 70}},
             Juego1::Tx("opciones.fotogramas"), 46, m.estilo.tinta);
    const std::string etiquetas[3] = {"30", "60", Juego1::Tx("opciones.fotogramas_max")};
    // The index links the label, the button and its check mark, so the three lists must keep the
    // same order. The buttons stand at x -320, 0 and 320.
    for (int i = 0; i < 3; ++i) {
        engine::Button& b =
            Boton(panel.gameObject(), "BotonFramesRate" + std::to_string(i),
                  {.position = {(i - 1) * 320.f, -5}, .size = {280, 100}}, Sprite(m.estilo.botonAcento));
        // Clear of the check mark at the top right.
        Etiqueta(b.gameObject(), "Texto", {.position = {-20, 6}, .size = {180, 80}}, etiquetas[i], 48,
                 {1, 1, 1, 1})
            .SetOutline(ui::kContorno, 3);
        // Covers x 70 to 150 on a button that ends at 140, so it pokes out slightly at the corner;
        // the label ends at 70, where the mark begins. It takes no raycasts, so pressing on the
        // mark still presses the button.
        engine::RectTransform& check =
            ui::Elemento(b.gameObject(), "Marca", {.position = {110, 40}, .size = {80, 80}});
        engine::AddImage(check, Sprite("sprites/ui/marca.svg")).SetRaycastTarget(false);
        opciones._togglesBotones[static_cast<std::size_t>(i)] = &b;
        opciones._checkToggles[static_cast<std::size_t>(i)] = &check.gameObject();
    }
    Juego1::ConstruirComodidad(panel.gameObject(), opciones, content::DefaultAssetsDir().string(), -105.f);
    return *p.objeto;
}

// The powers shop (built by its entry component on the first frame) and the upgrades screen, each opened
// from its button on the main menu.
void PoderesYMejoras(MenuEscena& m) {
    // Left empty here and handed over as the root of the powers shop. Creating it now fixes its
    // place among the canvas's children, below the wallet bar and the consent panel.
    engine::RectTransform& raiz = engine::CreateStretchedElement(m.canvas, "TiendaPoderes");
    auto& poderes = m.canvas.AddComponent<Juego1::UIMenuPoderes>();
    poderes._menuPrincipal = m.menuPrincipal;
    poderes._tiendaJuegos = &raiz.gameObject();
    poderes.menuUIPoderesSO = &m.r.tiendaPoderes;
    poderes._uiMenu = m.uiMenu;
    AgregarEntrada(m, {"BotonPoderes", "menu.poderes", "sprites/ui/boton_poderes.svg",
                       [&poderes] { poderes.BotonComprarPoderes(); }});

    PantallaMenu p = CrearPantalla(m, "PantallaMejoras", Juego1::Tx("mejoras.titulo"));
    // Below the screen's title: the tabs stand on the panel's top edge.
    engine::RectTransform& cuerpo = engine::CreateStretchedElement(p.contenido->gameObject(), "Cuerpo");
    // Cuts 130 off the top only: the height shrinks by 130 and the centre moves down 65, so the
    // bottom edge stays where it was.
    cuerpo.SetSizeDelta({0, -130});
    cuerpo.SetAnchoredPosition({0, -65});
    Juego1::ConstruirMejoras(cuerpo.gameObject(), content::DefaultAssetsDir().string(),
                             m.r.escenaJuego->personajes, m.r.contenido.ContenedorDatos(), m.estilo.sufijo);
    AgregarEntrada(
        m, {"BotonMejoras", "menu.mejoras", "sprites/ui/boton_mejoras.svg", AbrirPantalla(m, *p.objeto)});
}

// The current game's battle pass and missions: each entry button carries the badge of rewards waiting
// and opens its screen; the back key closes the open one.
void PaseYMisiones(MenuEscena& m, engine::RectTransform& jugar) {
    const int juego = Juego1::TipoDeJuego::TipoDeJuegoIndex();
    engine::RectTransform& raiz = engine::CreateStretchedElement(m.canvas, "Progresion");
    // One config serves both builders in turn. The fields that differ, the entry button and
    // botonPlay, are reassigned between the two calls, so each assignment has to stay ahead of the
    // call it is meant for.
    Juego1::ConfigPantallaProgresion config{content::DefaultAssetsDir().string(),
                                            &m.r.contenido.ContenedorDatos(),
                                            nullptr,
                                            m.menuPrincipal,
                                            &jugar,
                                            m.estilo.sufijo,
                                            kAltoBarraMonedas};
    // No opening action is given, so AgregarEntrada adds no listener; the button goes to the pass
    // builder through the config instead.
    config.botonEntrada =
        &AgregarEntrada(m, {"BotonPase", "menu.pase", "sprites/ui/boton_pase.svg", nullptr});
    Juego1::PaseDeBatalla& pase =
        Juego1::ConstruirPaseDeBatalla(raiz.gameObject(), m.r.contenido.PaseDeBatalla(juego), config);
    // The builder may leave this pointer null, and then there is no screen for the back key to
    // close.
    if (pase._menuPaseDeBatalla)
        m.uiMenu->AgregarPantalla(*pase._menuPaseDeBatalla, [&pase] { pase.Botonsalir(); });
    config.botonEntrada =
        &AgregarEntrada(m, {"BotonMisiones", "menu.misiones", "sprites/ui/boton_misiones.svg", nullptr});
    // Cleared so that the missions builder does not receive the play button that was meant for the
    // pass.
    config.botonPlay = nullptr;
    Juego1::Misiones& misiones =
        Juego1::ConstruirMisiones(raiz.gameObject(), m.r.contenido.Misiones(juego), config);
    if (misiones._menuMisiones)
        m.uiMenu->AgregarPantalla(*misiones._menuMisiones, [&misiones] { misiones.BotonSalir(); });
    // Adds both screens to the shop's list by hand, as they are not made by CrearPantalla. Null
    // ones are skipped, and so is the step as a whole when there is no shop.
    for (engine::GameObject* o : {pase._menuPaseDeBatalla, misiones._menuMisiones})
        if (o && m.tienda) m.tienda->_otrasPantallas.push_back(o);
}

// Builds the consent panel straight on the canvas, without a screen frame or back button, and does
// not register it with UIMenu. Its three buttons call the component, which also holds the main
// menu and the addresses of the two texts.
void Privacidad(MenuEscena& m) {
    engine::RectTransform& panel =
        Panel(m.canvas, "PanelPrivacidad", {.position = {0, -40}, .size = {1300, 800}}, m.estilo.panel);
    auto& privacidad = panel.gameObject().AddComponent<Juego1::UIMenuPrivacidad>();
    privacidad._panelPrivacidad = &panel.gameObject();
    privacidad._menuPrinciapl = m.menuPrincipal;
    privacidad._urlTerminos = m.r.urlTerminos;
    privacidad._urlPrivacidad = m.r.urlPrivacidad;
    engine::GameObject& o = panel.gameObject();
    Etiqueta(o, "Titulo", {.position = {0, 270}, .size = {1100, 100}}, Juego1::Tx("privacidad.titulo"), 72,
             m.estilo.tinta);
    engine::Text& texto = Etiqueta(o, "Texto", {.position = {0, 90}, .size = {1100, 240}},
                                   Juego1::Tx("privacidad.texto"), 40, m.estilo.tinta);
    // The text is longer than one line of the 1100-wide box, so it has to wrap.
    texto.SetWrap(true);
    ui::BotonConTexto(o, "BotonTerminosDeServicios", {.position = {-280, -90}, .size = {540, 150}},
                      m.estilo.botonAcento, Juego1::Tx("privacidad.terminos"), 30)
        .onClick.AddListener([&privacidad] { privacidad.BotonTerminosDeServicios(); });
    ui::BotonConTexto(o, "BotonPrivacidad", {.position = {280, -90}, .size = {540, 150}},
                      m.estilo.botonAcento, Juego1::Tx("privacidad.politica"), 30)
        .onClick.AddListener([&privacidad] { privacidad.BotonPrivacidad(); });
    ui::BotonConTexto(o, "BotonAceptarPrivacidad", {.position = {0, -260}, .size = {480, 160}},
                      m.estilo.botonPrincipal, Juego1::Tx("privacidad.aceptar"), 64)
        .onClick.AddListener([&privacidad] { privacidad.BotonAceptarPrivacidad(); });
}

}  // namespace

// Any index other than 1 falls back to the first style, so an unexpected game cannot read past the
// array. The reference points to static storage, which the templates that capture it depend on.
const EstiloMenu& EstiloDe(int juego) {
    return kEstilos[juego == 1 ? 1 : 0];
}

// Adds an icon button with its label to the main menu's right panel and returns the button for
// callers that wire it themselves. Position depends on the order of the calls: the shop comes
// first, then powers, upgrades, pass and missions.
engine::Button& AgregarEntrada(MenuEscena& m, const EntradaMenu& entrada) {
    // Slot 0 lands at x = -172 - 10 = -182, y = 400; slot 4 is column 1 of the second row, at x =
    // -10, y = 640. The counter lives in MenuEscena, so the separate builders share one grid.
    const int i = m.cuantasEntradas++;
    // Three a row across the right panel, rows upwards from above "Jugar".
    const Vec2 p{(i % 3 - 1) * 172.f - 10.f, 400.f + (i / 3) * 240.f};
    engine::Button& b =
        Boton(*m.entradas, entrada.boton, {.anchor = {0.5f, 0}, .position = p, .size = {170, 170}},
              Sprite(entrada.icono));
    Etiqueta(*m.entradas, entrada.boton + "Texto",
             {.anchor = {0.5f, 0}, .position = {p.x, p.y - 105}, .size = {172, 50}},
             Juego1::Tx(entrada.etiqueta), 32, {1, 1, 1, 1})
        .SetOutline(ui::kContorno, 3);
    // An entry without an action is allowed. Adding the empty function as a listener would make
    // the press throw std::bad_function_call.
    if (entrada.abrir) b.onClick.AddListener(entrada.abrir);
    return b;
}

// Makes a complete screen that returns to the main menu, reached from the back button or the back
// key. m.menuPrincipal and m.uiMenu must already be set. The result is hidden and its content
// empty, for the caller to fill.
PantallaMenu CrearPantalla(MenuEscena& m, const std::string& nombre, const std::string& titulo) {
    PantallaMenu p;
    p.objeto = &Pantalla(m, nombre, titulo, p.atras);
    p.contenido = &engine::CreateStretchedElement(*p.objeto, "Contenido");
    // Moves the content between the title and the back button. Left last, it would lie over the
    // button and could cover it or take its presses.
    p.contenido->transform().SetSiblingIndex(1);
    // Plain copies for the listener below: p and m are gone by the time someone presses the
    // button, whereas the objects they point to are not.
    engine::GameObject* objeto = p.objeto;
    engine::GameObject* menu = m.menuPrincipal;
    // Used for both the button and the back key, so the two ways out cannot drift apart.
    const auto cerrar = [objeto, menu] {
        objeto->SetActive(false);
        if (menu) menu->SetActive(true);
        Juego1::UIMenu::AudioUI(1);
    };
    p.atras->onClick.AddListener(cerrar);
    m.uiMenu->AgregarPantalla(*objeto, cerrar);
    // The shop is still null when the options screen is made; screens built after Tienda are added
    // here on their own.
    if (m.tienda) m.tienda->_otrasPantallas.push_back(objeto);
    return p;
}

// Runs the stored action once, on the component's first update, and does nothing from then on.
void AlPrimerCuadro::Update() {
    if (!hacer) return;
    // Moved to a local and cleared before the call. A moved-from std::function has an unspecified
    // value, so it must be emptied explicitly, and the local keeps the action alive while it runs
    // even if it replaces hacer or destroys this component.
    auto h = std::move(hacer);
    hacer = nullptr;
    h();
}

// Copies the two pointers now and reads nothing from m later, because MenuEscena lives on the
// builder's stack. For the same reason m.uiMenu must already be set when this is called, not
// merely when the button is pressed.
std::function<void()> AbrirPantalla(const MenuEscena& m, engine::GameObject& pantalla) {
    Juego1::UIMenu* menu = m.uiMenu;
    engine::GameObject* p = &pantalla;
    return [menu, p] { menu->AbrirPantalla(*p); };
}

// Assembles the scene in an order its parts depend on: main menu, map and level screens, options,
// shop, the entries, and at the end the wallet bar and the consent panel on top. Moving a step can
// leave a later one with a null pointer or change what covers what.
void ConstruirEscenaMenu(RecursosJuego& r) {
    // Leaving a test play of the editor's level goes back to the editor, not to the menu.
    if (VolverAlEditor(r)) return;
    const int juego = Juego1::TipoDeJuego::TipoDeJuegoIndex();
    ActivosMenu& a = *r.menu;
    const EstiloMenu& estilo = EstiloDe(juego);
    // Both page sizes are set to hold their buttons whole. A card runs from y 330 down to -390,
    // inside 800 / 2 = 400; two rows of levels run from 270 to about -318 with the candy count
    // included, inside 660 / 2 = 330.
    a.Preparar(juego, PlantillaBotonMapa(estilo), PlantillaBotonNivel(estilo),
               Contenedor("BotonesMapas", kPasoTarjeta, {3 * kPasoTarjeta, 800}),
               Contenedor("BotonesNiveles", 0, {kNivelesPorFila * kPasoNivelX, 660}),
               Sprite(estilo.botonNivel), Sprite(estilo.botonNivelBloqueado));

    engine::World& world = engine::World::Get();
    world.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    engine::GameObject& canvas = world.CreateObject("CanvasMenu");
    canvas.AddComponent<engine::Canvas>();
    // Lives for the length of this function only. Listeners must copy pointers out of it and not
    // capture it.
    MenuEscena m{r, estilo, canvas};

    // One background per map, in map order, because the map screen looks them up by map index.
    std::vector<const engine::Sprite*> fondos;
    for (const auto& f : r.contenido.LevelManager(juego).fondosSpritesSO) fondos.push_back(Sprite(f.fondos));
    engine::Image* paisaje = nullptr;
    // Starts with the first map's scenery, so the game needs at least one background in its list.
    Fondo(m, a, paisaje, r.contenido.LevelManager(juego).fondosSpritesSO.front().fondos);
    // The bar is created as an argument, hence before the main menu and beneath it. That is why it
    // has to be moved to the end further down.
    MenuPrincipal(m, a, BarraMonedas(m));
    // Screens are built after the main menu and before the wallet bar moves on top of them.
    engine::RectTransform& barra = *m.uiMenu->_monedasYDiamantes;
    const Pantallas pantallas = MapasYNiveles(m, a, barra.gameObject(), *paisaje, fondos);
    engine::GameObject& opciones = Opciones(m);
    Tienda(m, opciones);
    // These two were built before the shop and without CrearPantalla, so nothing else has put them
    // on its list.
    for (engine::GameObject* o : {pantallas.mapas, pantallas.niveles}) m.tienda->_otrasPantallas.push_back(o);
    m.botonMasMonedas->onClick.AddListener([t = m.tienda] { t->AbrirTienda(); });

    // MapasYNiveles returns only the screens, so the component it added is fetched from the
    // canvas.
    auto* uiMapas = canvas.GetComponent<Juego1::UIMenuMapas>();
    engine::Button& jugar = ui::BotonConTexto(*m.entradas, "BotonMapas",
                                              {.anchor = {0.5f, 0}, .position = {0, 130}, .size = {440, 157}},
                                              estilo.botonPrincipal, Juego1::Tx("menu.jugar"), 72);
    // Play opens the map screen through its component and not through AbrirPantalla, which gives
    // the component the chance to bring its page up to date first.
    jugar.onClick.AddListener([uiMapas] { uiMapas->ActualizarIniciar(); });
    // The level editor, on the map the map screen last showed: above the options, bottom left.
    ui::BotonConTexto(m.uiMenu->_panelIzquierda->gameObject(), "BotonCrear",
                      {.anchor = {0.5f, 0}, .position = {0, 290}, .size = {160, 160}},
                      "sprites/ui/boton_redondo_verde.svg", Juego1::Tx("menu.crear"), 40)
        .onClick.AddListener([&r, &a, juego] { AbrirEditor(r, juego, a.selector.Mapas().IndexMapaBoton()); });
    // The shop opens itself from its buttons (UIMenuTiendaShop registers them).
    m.tienda->_botonComprarCoins =
        &AgregarEntrada(m, {"BotonTienda", "menu.tienda", "sprites/ui/boton_tienda.svg", nullptr});
    // Wired through AbrirPantalla, which is possible here because the options screen and m.uiMenu
    // both exist by now.
    Boton(m.uiMenu->_panelIzquierda->gameObject(), "BotonOpciones",
          {.anchor = {0.5f, 0}, .position = {0, 110}, .size = {160, 160}},
          Sprite("sprites/ui/boton_opciones.svg"))
        .onClick.AddListener(AbrirPantalla(m, opciones));
    PoderesYMejoras(m);
    // Comes after the play button, whose rectangle the pass needs, and after the shop, whose list
    // receives both screens.
    PaseYMisiones(m, *jugar.gameObject().GetComponent<engine::RectTransform>());
    // Over every screen that pays or charges, so a payment shows on its counters at once; under the
    // consent panel.
    barra.transform().SetAsLastSibling();
    Privacidad(m);
    // Built anew in another language: back where the choice was made, once the scene has woken (the
    // consent panel shows the main menu as it wakes).
    if (Juego1::UIMenuOpciones::TomarReapertura())
        canvas.AddComponent<AlPrimerCuadro>().hacer = AbrirPantalla(m, opciones);
}

}  // namespace escenas
