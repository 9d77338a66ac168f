/*
 * Assembles the upgrades screen in code and hands its working parts to the two components on its
 * root. ConstruirMejoras makes the root and the components first, then the frame, the tabs and one
 * panel per tab, each step storing pointers in MejorasUI or SistemaMejoras and wiring clicks to
 * MejorasUI. Both panels stretch over the same frame, so they share the boxes in kMejoras and the
 * level bar made by BarraNivel. Levels and prices are not read here.
 */
#include "menus/PlantillasMejoras.h"

#include "core/Textos.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/FitInCanvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIBuilder.h"
#include "gameplay/PoolPersonajeSO.h"
#include "menus/MejorasUI.h"

namespace Juego1 {
namespace {

// Around white text on the coloured shield and button.
constexpr engine::Color kContorno{0.12f, 0.07f, 0.04f, 0.9f};

using engine::Vec2;
using Caja = engine::UIBox;

constexpr engine::Color kTinta{0.27f, 0.17f, 0.09f, 1.f};
constexpr float kEscalaPulso = 0.92f;  // the pictures breathe from here to full size

// `a` is the game's asset folder, so each game loads its own picture under the same name.
const engine::Sprite* Ui(const std::string& a, const std::string& nombre) {
    return engine::Sprite::Load(a + "/sprites/ui/" + nombre + ".svg");
}

// Labels ignore the pointer, so a press on the text reaches whatever lies beneath it.
engine::Text& Etiqueta(engine::GameObject& padre, const char* nombre, const Caja& caja,
                       const std::string& texto, float tamano) {
    engine::Text& t = engine::AddLabel(engine::CreateUIElement(padre, nombre, caja), texto, tamano);
    t.SetColor(kTinta);
    t.SetRaycastTarget(false);
    return t;
}

// A picture that lets presses through, like the labels. `s` may be null for a picture whose sprite
// is not known while building.
engine::Image& Dibujo(engine::GameObject& padre, const char* nombre, const Caja& caja,
                      const engine::Sprite* s) {
    engine::Image& i = engine::AddImage(engine::CreateUIElement(padre, nombre, caja), s);
    i.SetRaycastTarget(false);
    return i;
}

// The level bar (1 to 4) with its label and, under it, the upgrade button with the price.
struct Nivel {
    // Plain pointers to components in the built panel. BarraNivel fills them by position, so the
    // order of these fields must match its return line.
    engine::Slider* slider;
    engine::Image* escudo;
    engine::Text* nivel;
    engine::Text* precio;
    engine::Button* boton;
};

// The button's name is a parameter because both panels hold such a bar and scripted input must
// tell their buttons apart; the other elements carry the same names in both.
Nivel BarraNivel(engine::GameObject& panel, const std::string& a, const char* nombreBoton) {
    engine::RectTransform& barra = engine::CreateUIElement(
        panel, "SliderNivel", {{0.5f, 0.5f}, {0, 0.5f}, {100.f, 90.f}, {520.f, 60.f}});
    // Track and fill use the same panel sprite and differ only in tint, a greyish brown under a
    // green.
    engine::Image& fondo = engine::AddImage(barra, Ui(a, "panel"), false);
    fondo.SetType(engine::ImageType::Sliced);
    fondo.SetColor({0.6f, 0.55f, 0.5f, 1.f});
    // Two nested elements: the outer one keeps the full size of the bar, and the inner one is the
    // part the slider resizes to show the value.
    engine::RectTransform& area = engine::CreateStretchedElement(barra.gameObject(), "Relleno");
    engine::RectTransform& relleno = engine::CreateStretchedElement(area.gameObject(), "Barra");
    engine::Image& color = engine::AddImage(relleno, Ui(a, "panel"), false);
    color.SetType(engine::ImageType::Sliced);
    color.SetColor({0.35f, 0.75f, 0.25f, 1.f});
    color.SetRaycastTarget(false);
    auto& slider = barra.gameObject().AddComponent<engine::Slider>();
    slider.SetFillRect(&relleno);
    slider.SetWholeNumbers(true);
    slider.SetInteractable(false);  // shows the level; only the button raises it
    // Two equal whites, so a change of state in the slider changes no colour, even though it is
    // not interactable.
    slider.SetColors({1, 1, 1, 1}, {1, 1, 1, 1});
    engine::RectTransform& escudo = engine::CreateUIElement(
        panel, "EscudoNivel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {30.f, 90.f}, {130.f, 130.f}});
    engine::Image& imagenEscudo = engine::AddImage(escudo, Ui(a, "escudo_alcanzado"));
    imagenEscudo.SetRaycastTarget(false);
    engine::Text& nivel =
        engine::AddLabel(engine::CreateStretchedElement(escudo.gameObject(), "TextoNivel"), "1", 54.f);
    nivel.SetRaycastTarget(false);
    nivel.SetOutline(kContorno, 4.f);
    // Its pivot is on the left edge, so the button runs from x 60 to 480, inside the frame's half
    // width of 700.
    engine::Button& boton =
        engine::CreateButton(panel, nombreBoton, {{0.5f, 0.5f}, {0, 0.5f}, {60.f, -80.f}, {420.f, 150.f}},
                             Ui(a, "boton_alargado_verde"));
    // Coin and price are children of the button and sit side by side: the coin ends at -110 + 40 =
    // -70, where the price box begins at 40 - 110 = -70.
    Dibujo(boton.gameObject(), "Moneda", {{0.5f, 0.5f}, {0.5f, 0.5f}, {-110.f, 8.f}, {80.f, 80.f}},
           Ui(a, "moneda"));
    engine::Text& precio =
        engine::AddLabel(engine::CreateUIElement(boton.gameObject(), "Precio",
                                                 {{0.5f, 0.5f}, {0.5f, 0.5f}, {40.f, 8.f}, {220.f, 90.f}}),
                         "", 64.f);
    precio.SetRaycastTarget(false);
    precio.SetOutline(kContorno, 4.f);
    return {&slider, &imagenEscudo, &nivel, &precio, &boton};
}

// The upgrades panel: the frame, the two tabs above it and, in each tab's panel, its title, its picture
// (between the paging arrows for the characters) and the level bar.
struct CajasMejoras {
    // Tabs and title hang from the frame's top edge; the picture and arrows are placed from its
    // middle.
    Caja marco, tabPersonajes, tabHonda, icono, titulo, imagen, atras, adelante;
};
// The arrows stand 250 to each side of the picture's centre: -330 - 250 = -580 and -330 + 250 =
// -80. Move all three together. The tabs reach 20 + 85 = 105 above the frame.
constexpr CajasMejoras kMejoras{
    .marco = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -60.f}, {1400.f, 800.f}},
    .tabPersonajes = {{0.5f, 1}, {0.5f, 0.5f}, {-120.f, 20.f}, {170.f, 170.f}},
    .tabHonda = {{0.5f, 1}, {0.5f, 0.5f}, {120.f, 20.f}, {170.f, 170.f}},
    .icono = {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {110.f, 110.f}},
    .titulo = {{0.5f, 1}, {0.5f, 1}, {0.f, -130.f}, {900.f, 90.f}},
    .imagen = {{0.5f, 0.5f}, {0.5f, 0.5f}, {-330.f, 0.f}, {300.f, 300.f}},
    .atras = {{0.5f, 0.5f}, {0.5f, 0.5f}, {-580.f, 0.f}, {130.f, 130.f}},
    .adelante = {{0.5f, 0.5f}, {0.5f, 0.5f}, {-80.f, 0.f}, {130.f, 130.f}},
};
// The same size as the picture box that holds it, so the slingshot's back and front pictures lie
// exactly over each other.
constexpr Caja kCajaHonda{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300.f, 300.f}};
constexpr float kTamanoTitulo = 70.f;

// On a 4:3 screen the panel would touch both sides: it shrinks to keep a margin, still 60 below the
// middle of `padre`.
engine::GameObject& Marco(engine::GameObject& o, const std::string& a, const std::string& estilo) {
    engine::RectTransform& marco = engine::CreateUIElement(o, "PanelMejoras", kMejoras.marco);
    engine::Image& fondo = engine::AddImage(marco, Ui(a, "panel" + estilo), false);
    fondo.SetType(engine::ImageType::Sliced);
    // The margins have to be set before Fit is called. The top one is the largest because the tabs
    // rise above the frame.
    auto& ajuste = marco.gameObject().AddComponent<engine::FitInCanvas>();
    ajuste.left = ajuste.right = 50.f;
    ajuste.top = 140.f;
    ajuste.bottom = 20.f;
    ajuste.Fit();
    return marco.gameObject();
}

// The two tabs above the panel: characters (0) and slingshot (1), in the game's accent.
void Pestanas(MejorasUI& ui, engine::GameObject& m, const std::string& a, PoolPersonajeSO& personajes,
              const std::string& estilo) {
    // Any non-empty suffix gets the terracotta tabs, not just one particular style.
    const std::string pestana = estilo.empty() ? "boton_redondo_azul" : "boton_redondo_terracota";
    engine::Button& tabPersonajes =
        engine::CreateButton(m, "BotonSeleccion0", kMejoras.tabPersonajes, Ui(a, pestana));
    engine::Button& tabHonda = engine::CreateButton(m, "BotonSeleccion1", kMejoras.tabHonda, Ui(a, pestana));
    ui._botonSeleccionPersonajes = &tabPersonajes;
    ui._botonSeleccionHonda = &tabHonda;
    ui._iconoBotonPersonajes =
        &Dibujo(tabPersonajes.gameObject(), "Icono", kMejoras.icono, personajes.SpritePersonajeUI(0));
    ui._iconoBotonHonda = &Dibujo(tabHonda.gameObject(), "Icono", kMejoras.icono,
                                  engine::Sprite::Load(a + "/sprites/honda/marco_atras.svg"));
    // Both tabs call the same handler without an argument, so the call itself does not say which
    // tab was pressed. The captured `ui` sits on the root above these buttons.
    tabPersonajes.onClick.AddListener([&ui] { ui.BotonSeleccion(); });
    tabHonda.onClick.AddListener([&ui] { ui.BotonSeleccion(); });
}

// The character between the paging arrows, its level and the upgrade.
void PanelPersonaje(MejorasUI& ui, SistemaMejoras& sistema, engine::GameObject& m, const std::string& a) {
    engine::GameObject& pp = engine::CreateStretchedElement(m, "PanelPersonaje").gameObject();
    ui._panelPersonaje = &pp;
    Etiqueta(pp, "Titulo", kMejoras.titulo, Tx("mejoras.personajes"), kTamanoTitulo);
    // Body and eyes start without a sprite, since they depend on the character on show. The eyes
    // are stretched inside the body, so they follow its scale and stay in place as it pulses.
    engine::Image& cuerpo = Dibujo(pp, "ImagePersonaje", kMejoras.imagen, nullptr);
    cuerpo.transform().SetLocalScale({kEscalaPulso, kEscalaPulso, 1.f});
    ui._imagePersonaje = &cuerpo;
    ui._imagePersonajeOjos =
        &engine::AddImage(engine::CreateStretchedElement(cuerpo.gameObject(), "Ojos"), nullptr);
    ui._imagePersonajeOjos->SetRaycastTarget(false);
    ui._botonAtras =
        &engine::CreateButton(pp, "BotonAtrasPersonaje", kMejoras.atras, Ui(a, "boton_siguiente"));
    // One arrow sprite serves both directions: a scale of -1 in x mirrors it for going back.
    ui._botonAtras->transform().SetLocalScale({-1.f, 1.f, 1.f});
    ui._botonAdelante =
        &engine::CreateButton(pp, "BotonAdelantePersonaje", kMejoras.adelante, Ui(a, "boton_siguiente"));
    ui._botonAtras->onClick.AddListener([&ui] { ui.BotonAtras(); });
    ui._botonAdelante->onClick.AddListener([&ui] { ui.BotonAdelante(); });
    const Nivel np = BarraNivel(pp, a, "BotonMejoraPersonaje");
    ui._sliderNivelPersonaje = np.slider;
    // The shield goes to SistemaMejoras, while the rest of the bar goes to MejorasUI.
    sistema.imagePersonajeMejora = np.escudo;
    ui._textoNivelPersonaje = np.nivel;
    ui._textoPrecioPersonaje = np.precio;
    ui._botonMejoraPersonaje = np.boton;
    np.boton->onClick.AddListener([&ui] { ui.BotonMejoraPersonaje(); });
}

// The slingshot's picture in its frame, its level and the upgrade.
void PanelHonda(MejorasUI& ui, SistemaMejoras& sistema, engine::GameObject& m, const std::string& a) {
    engine::GameObject& ph = engine::CreateStretchedElement(m, "PanelHonda").gameObject();
    ui._panelHonda = &ph;
    Etiqueta(ph, "Titulo", kMejoras.titulo, Tx("mejoras.honda"), kTamanoTitulo);
    engine::RectTransform& honda = engine::CreateUIElement(ph, "HondaUI", kMejoras.imagen);
    // SistemaMejoras gets the holder rather than a picture, so whatever moves or scales it takes
    // both halves of the slingshot along.
    sistema.hondaUI = &honda;
    Dibujo(honda.gameObject(), "MarcoAtras", kCajaHonda,
           engine::Sprite::Load(a + "/sprites/honda/marco_atras.svg"));
    // Created after the back picture so that it is drawn over it. Only this one starts at the
    // pulse's small scale; the back stays at full size.
    ui._imageHonda = &Dibujo(honda.gameObject(), "ImageHonda", kCajaHonda,
                             engine::Sprite::Load(a + "/sprites/honda/marco_delante.svg"));
    ui._imageHonda->transform().SetLocalScale({kEscalaPulso, kEscalaPulso, 1.f});
    // This panel's shield is built too, but no pointer to it is kept.
    const Nivel nh = BarraNivel(ph, a, "BotonMejoraHonda");
    ui._sliderNivelHonda = nh.slider;
    ui._textoNivelHonda = nh.nivel;
    ui._textoPrecioHonda = nh.precio;
    ui._botonMejoraHonda = nh.boton;
    nh.boton->onClick.AddListener([&ui] { ui.BotonMejoraHonda(); });
}

}  // namespace

MejorasUI& ConstruirMejoras(engine::GameObject& padre, const std::string& a, PoolPersonajeSO& personajes,
                            const ContenedorDatos& contenedor, const std::string& estilo) {
    engine::GameObject& o = engine::CreateStretchedElement(padre, "Mejoras").gameObject();
    // Both components are added before the parts they point to exist, so nothing in them may rely
    // on those fields until this function returns.
    auto& ui = o.AddComponent<MejorasUI>();
    auto& sistema = o.AddComponent<SistemaMejoras>();
    ui._personaje = &personajes;
    ui._contenedorDatos = &contenedor;
    engine::GameObject& m = Marco(o, a, estilo);
    Pestanas(ui, m, a, personajes, estilo);
    PanelPersonaje(ui, sistema, m, a);
    PanelHonda(ui, sistema, m, a);
    return ui;
}

}  // namespace Juego1
