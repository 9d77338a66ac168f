/*
 * Builds the pass and missions screens and the win panel's experience row from code, and hands the
 * parts that change later to the component that updates them. Small helpers wrap the engine's
 * element builders; larger ones make the bars, buttons, badge and screen frame that the builders
 * share. Each screen builder creates a holder with its component, then the hidden screen and its
 * slots, and connects the close and entry buttons last. Amounts and reward icons start blank for
 * the component to fill. The components keep plain pointers into this tree, so these objects must
 * live as long as they are used.
 */
#include "progression/PlantillasProgresion.h"

#include <algorithm>

#include "core/Textos.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/FitInCanvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/HudPaseDeBatalla.h"
#include "progression/Misiones.h"
#include "progression/MisionesSo.h"
#include "progression/PaseDeBatalla.h"
#include "progression/PaseDeBatallaSo.h"

namespace Juego1 {

namespace {

using engine::Vec2;
using Caja = engine::UIBox;

constexpr engine::Color kTintaPanel{0.27f, 0.17f, 0.09f, 1.f};
constexpr Vec2 kCentro{0.5f, 0.5f};
// Design size in canvas units. Positions are measured from the centre, so the panel runs from -900
// to 900 across and -500 to 500 up, and the layouts below are fitted to those limits.
constexpr Vec2 kPantalla{1800.f, 1000.f};
constexpr float kExtremoBarra = 28.f;  // the rounded ends of the bar sprites keep their shape

engine::Sprite* Ui(const std::string& carpeta, const std::string& nombre) {
    return engine::Sprite::Load(carpeta + "/sprites/ui/" + nombre + ".svg");
}

// Places a box by its own centre, measured from the parent's centre: {-690, 168} is 690 left of
// the middle and 168 above it.
Caja En(Vec2 posicion, Vec2 tamano) {
    return {kCentro, kCentro, posicion, tamano};
}

engine::RectTransform& Elemento(engine::GameObject& padre, const char* nombre, const Caja& c) {
    return engine::CreateUIElement(padre, nombre, c);
}

// Pictures made here let presses through, so an icon or frame lying over a button cannot take the
// press meant for it.
engine::Image& Imagen(engine::GameObject& padre, const char* nombre, const Caja& c,
                      const engine::Sprite* sprite) {
    engine::Image& i = engine::AddImage(Elemento(padre, nombre, c), sprite);
    i.SetRaycastTarget(false);
    return i;
}

engine::Text& Texto(engine::GameObject& padre, const char* nombre, const Caja& c, const std::string& texto,
                    float tamano, engine::Color color = kTintaPanel,
                    engine::TextAlignment alineacion = engine::TextAlignment::MiddleCenter) {
    engine::Text& t = engine::AddLabel(Elemento(padre, nombre, c), texto, tamano, alineacion);
    t.SetColor(color);
    return t;
}

// A white label with a dark outline, readable on any colour.
engine::Text& TextoSombra(engine::GameObject& padre, const char* nombre, const Caja& c,
                          const std::string& texto, float tamano) {
    engine::Text& t = Texto(padre, nombre, c, texto, tamano, {1, 1, 1, 1});
    // The outline grows with the text but never drops below 2: size 50 gets 4, while size 20 would
    // give 1.6 and gets 2.
    t.SetOutline({0.1f, 0.1f, 0.16f, 0.9f}, std::max(2.f, tamano * 0.08f));
    return t;
}

// A bar: the dark groove and the fill the slider stretches to its value. Display only: a press on it
// changes nothing.
engine::Slider& Barra(engine::GameObject& padre, const char* nombre, const Caja& c, const std::string& a,
                      const char* relleno) {
    engine::RectTransform& r = Elemento(padre, nombre, c);
    engine::Sprite* fondo = Ui(a, "barra_fondo");
    engine::Sprite* lleno = Ui(a, relleno);
    // The border has to be on both sprites for the sliced images below to stretch only the middle.
    // A sprite that did not load is skipped here.
    for (engine::Sprite* s : {fondo, lleno})
        if (s) s->SetBorder(kExtremoBarra, 0, kExtremoBarra, 0);
    engine::Image& surco =
        engine::AddImage(engine::CreateStretchedElement(r.gameObject(), "Fondo"), fondo, false);
    surco.SetType(engine::ImageType::Sliced);
    surco.SetRaycastTarget(false);
    // Created after the groove so that it lies over it. The slider resizes this rectangle, which
    // is why the fill has an element of its own.
    engine::RectTransform& fill = engine::CreateStretchedElement(r.gameObject(), "Relleno");
    engine::Image& f = engine::AddImage(fill, lleno, false);
    f.SetType(engine::ImageType::Sliced);
    f.SetRaycastTarget(false);
    auto& slider = r.gameObject().AddComponent<engine::Slider>();
    slider.SetFillRect(&fill);
    slider.SetInteractable(false);
    return slider;
}

engine::Button& Boton(engine::GameObject& padre, const std::string& nombre, const Caja& c,
                      const engine::Sprite* s) {
    return engine::CreateButton(padre, nombre, c, s);
}

// The long green claim button with its label.
engine::Button& BotonReclamar(engine::GameObject& padre, const std::string& nombre, const Caja& c,
                              const std::string& a) {
    engine::Button& b = Boton(padre, nombre, c, Ui(a, "boton_alargado_verde"));
    // The box decides the button's shape, not the sprite's proportions. The lookup relies on
    // CreateButton having put an Image on the same object.
    b.gameObject().GetComponent<engine::Image>()->SetPreserveAspect(false);
    // The text height follows the button: 76 high gives about 32, 88 high about 37. The label sits
    // 4 units above the middle.
    TextoSombra(b.gameObject(), "Texto", En({0.f, 4.f}, c.size), Tx("progresion.reclamar"), c.size.y * 0.42f);
    return b;
}

// The badge: a red disc with the count, over the top-right corner of the entry button (or of `padre`).
void Insignia(engine::GameObject& padre, const std::string& a, engine::Image*& imagen, engine::Text*& texto) {
    // Anchored to the parent's top-right corner with its centre 18 units inside, so the 84-unit
    // disc sticks out 24 units past both edges.
    const Caja c{{1, 1}, kCentro, {-18.f, -18.f}, {84.f, 84.f}};
    imagen = &Imagen(padre, "MensajeReclamar", c, Ui(a, "insignia"));
    // The count is a child of the disc, so hiding or scaling the disc's object takes the number
    // with it.
    texto = &Texto(imagen->gameObject(), "TextoCantidadReclamar", En({0.f, 3.f}, {84.f, 84.f}), "0", 44.f,
                   {1, 1, 1, 1});
    texto->SetOutline({0.3f, 0.02f, 0.02f, 0.9f}, 3.f);
}

// The screen (returned, hidden until opened) with its panel, title and close button.
engine::GameObject& Pantalla(engine::GameObject& holder, const char* nombre, const std::string& titulo,
                             const std::string& nombreSalir, const ConfigPantallaProgresion& c,
                             engine::Button*& salir, engine::GameObject*& contenido) {
    // The frame knows nothing of the component that will run it, so the close button and the panel
    // go back through the reference parameters, and the caller connects the press and adds the
    // content.
    const std::string& a = c.carpetaAssets;
    engine::RectTransform& menu = engine::CreateStretchedElement(holder, nombre);
    engine::Image& velo = engine::AddImage(menu, nullptr, false);
    velo.SetColor({0.05f, 0.1f, 0.2f, 0.55f});  // dims the menu behind and takes its presses
    engine::Image& panel = Imagen(menu.gameObject(), "Panel", En({}, kPantalla), Ui(a, "panel" + c.estilo));
    panel.SetPreserveAspect(false);
    auto& ajuste = panel.gameObject().AddComponent<engine::FitInCanvas>();
    ajuste.left = ajuste.right = ajuste.bottom = 20.f;
    // The top margin is never less than the 20 units of the other sides: a margenArriba of 0 gives
    // 20, one of 120 stays 120.
    ajuste.top = std::max(20.f, c.margenArriba);
    // Called once the four margins are set, since the fit depends on them.
    ajuste.Fit();
    // Narrow enough to stay clear of the level shield beside it.
    Texto(panel.gameObject(), "Titulo", {{0.5f, 1}, {0.5f, 1}, {0.f, -58.f}, {700.f, 96.f}}, titulo, 66.f);
    // Centred 70 units in from the corner at 130 units wide, which leaves 5 units to the panel's
    // top and right edges.
    salir = &Boton(panel.gameObject(), nombreSalir, {{1, 1}, kCentro, {-70.f, -70.f}, {130.f, 130.f}},
                   Ui(a, "boton_salir"));
    // Only the screen is switched off. The holder above it stays active, so its component can run
    // while the screen is closed.
    menu.gameObject().SetActive(false);
    contenido = &panel.gameObject();
    return menu.gameObject();
}

// Builds slot `i` of one track with its box centred at x, y, and stores the parts at the same
// index in each array of `p`. The index must be below kSlots. Everything but the claim button is a
// child of the box.
void Pista(engine::GameObject& panel, PaseDeBatalla::Pista& p, int i, float x, float y,
           const std::string& nombre, const ConfigPantallaProgresion& c) {
    const std::string& a = c.carpetaAssets;
    const auto s = static_cast<std::size_t>(i);
    engine::Image& casilla =
        Imagen(panel, "Casilla", En({x, y}, {170.f, 170.f}), Ui(a, "casilla_recompensa" + c.estilo));
    p._casillas[s] = &casilla;
    // The icon fills the well's upper part, the amount the strip below it: they never touch.
    p._casillasImage[s] = &Imagen(casilla.gameObject(), "Recompensa", En({0.f, 20.f}, {84.f, 84.f}), nullptr);
    // White with a dark outline: the claimed and locked looks grey it like the box.
    p._textosCantidad[s] =
        &TextoSombra(casilla.gameObject(), "Cantidad", En({0.f, -52.f}, {150.f, 44.f}), "", 36.f);
    // The lock (level ahead) and the check (claimed) never show together: both take the top corner.
    p._block[s] = &Imagen(casilla.gameObject(), "Candado", En({66.f, 66.f}, {72.f, 84.f}), Ui(a, "candado"))
                       .gameObject();
    p._imageCheck[s] =
        &Imagen(casilla.gameObject(), "Check", En({66.f, 66.f}, {80.f, 80.f}), Ui(a, "marca_reclamado"));
    // The button hangs from the panel, not the box, so greying or hiding the box leaves it alone.
    // It is centred 128 below the box, which leaves 5 units between them (85 + 38 = 123).
    engine::Button& b =
        BotonReclamar(panel, nombre + std::to_string(i), En({x, y - 128.f}, {210.f, 76.f}), a);
    // The track keeps the button's rectangle, not the Button itself, so connecting the press later
    // needs a component lookup.
    p._botonesReclamar[s] = b.gameObject().GetComponent<engine::RectTransform>();
}

// Without an entry button the badge goes on the holder, so the component's image and text pointers
// are set either way.
void Entrada(engine::Button* boton, engine::GameObject& holder, const std::string& a, engine::Image*& imagen,
             engine::Text*& texto) {
    Insignia(boton ? boton->gameObject() : holder, a, imagen, texto);
}

}  // namespace

// Fills the four pointers of `hud` with display-only parts. Nothing here reads the pass, so the
// label and level are starting texts until `hud` is updated.
engine::GameObject& ConstruirHudPaseDeBatalla(engine::GameObject& panel, const std::string& a,
                                              HudPaseDeBatalla& hud) {
    // Anchored to the panel's bottom edge: centred 64 up and 110 high, the row covers 9 to 119
    // units above it.
    engine::RectTransform& fila =
        Elemento(panel, "PaseDeBatallaGanaste", {{0.5f, 0}, kCentro, {0.f, 64.f}, {760.f, 110.f}});
    hud._fillNivelPaseDeBatalla =
        &Barra(fila.gameObject(), "BarraExperiencia", En({50.f, 0.f}, {620.f, 58.f}), a, "barra_experiencia");
    // The 200 is written by hand here and on the pass screen, so a change to kExperienciaNivel
    // must be repeated in both starting texts.
    hud._textoExperiencia =
        &TextoSombra(fila.gameObject(), "TextoExperiencia", En({50.f, 2.f}, {600.f, 56.f}), "0/200", 38.f);
    engine::Image& escudo =
        Imagen(fila.gameObject(), "EscudoPase", En({-320.f, 0.f}, {100.f, 112.f}), Ui(a, "escudo_alcanzado"));
    hud._textoNivelPaseDeBatalla =
        &TextoSombra(escudo.gameObject(), "TextoNivelPase", En({0.f, 4.f}, {100.f, 70.f}), "1", 50.f);
    return fila.gameObject();
}

engine::Button& CrearBotonPase(engine::GameObject& padre, const engine::UIBox& caja, const std::string& a) {
    return Boton(padre, "BotonPase", caja, Ui(a, "boton_pase"));
}

engine::Button& CrearBotonMisiones(engine::GameObject& padre, const engine::UIBox& caja,
                                   const std::string& a) {
    return Boton(padre, "BotonMisiones", caja, Ui(a, "boton_misiones"));
}

// The component holds a pointer to `pase` and does not own it, so the pass must outlive the
// screen.
PaseDeBatalla& ConstruirPaseDeBatalla(engine::GameObject& padre, PaseDeBatallaSo& pase,
                                      const ConfigPantallaProgresion& c) {
    const std::string& a = c.carpetaAssets;
    engine::RectTransform& holder = engine::CreateStretchedElement(padre, "PaseDeBatalla");
    auto& p = holder.gameObject().AddComponent<PaseDeBatalla>();
    // The data and optional scene objects are set straight after the component is added, because
    // Start draws the page and the badge from them. The scene pointers may be null.
    p._paseDeBatallaSo = &pase;
    p._contenedorDatos = c.contenedorDatos;
    p._carpetaAssets = a;
    p._menuPrincipal = c.menuPrincipal;
    p._rectBotonPlayGame1 = c.botonPlay;

    engine::Button* salir = nullptr;
    engine::GameObject* contenido = nullptr;
    p._menuPaseDeBatalla = &Pantalla(holder.gameObject(), "MenuPaseDeBatalla", Tx("pase.titulo"),
                                     "BotonSalirPase", c, salir, contenido);
    engine::GameObject& panel = *contenido;

    // Header: the pass level on a shield and the experience bar.
    engine::Image& escudo =
        Imagen(panel, "EscudoNivel", En({-420.f, 318.f}, {100.f, 112.f}), Ui(a, "escudo_alcanzado"));
    p._textoNivel = &TextoSombra(escudo.gameObject(), "TextoNivel", En({0.f, 4.f}, {100.f, 80.f}), "1", 50.f);
    // The bar starts at x -320 and the shield ends at -370, so the two stay 50 units apart.
    p._sliderNivelFill =
        &Barra(panel, "BarraExperiencia", En({0.f, 318.f}, {640.f, 58.f}), a, "barra_experiencia");
    p._textoExperiencia =
        &TextoSombra(panel, "TextoExperiencia", En({0.f, 320.f}, {640.f, 58.f}), "0/200", 38.f);

    Texto(panel, "Gratis", En({-690.f, 168.f}, {200.f, 60.f}), Tx("pase.gratis"), 40.f);
    Texto(panel, "Premium", En({-690.f, -200.f}, {200.f, 60.f}), Tx("pase.premium"), 40.f);
    // Both tracks are open to every player: the word alone would suggest a payment.
    Texto(panel, "PremiumGratis", En({-690.f, -264.f}, {200.f, 76.f}), Tx("pase.premium_tambien_gratis"),
          26.f)
        .SetWrap(false);
    // The page slider joins the five shields behind them.
    p._sliderNivelPaseDeBatalla =
        &Barra(panel, "SliderNiveles", En({0.f, -58.f}, {1000.f, 34.f}), a, "barra_progreso");
    for (int i = 0; i < PaseDeBatalla::kSlots; ++i) {
        const auto s = static_cast<std::size_t>(i);
        // Columns stand at -500, -250, 0, 250 and 500. Changing this spacing means changing the
        // page slider's width as well.
        const float x = -500.f + 250.f * static_cast<float>(i);
        Pista(panel, p._gratis, i, x, 168.f, "BotonReclamarGratis", c);
        Pista(panel, p._pago, i, x, -228.f, "BotonReclamarPago", c);
        // The shield spans y -114 to -2, between the free claim button, which ends at 2, and the
        // premium box, which starts at -143.
        p._escudosNiveles[s] =
            &Imagen(panel, "Escudo", En({x, -58.f}, {100.f, 112.f}), Ui(a, "escudo_pendiente"));
        p._textoNivelesPaseBatalla[s] = &TextoSombra(p._escudosNiveles[s]->gameObject(), "TextoNivel",
                                                     En({0.f, 4.f}, {100.f, 70.f}), "", 46.f);
        // `i` is copied because the loop variable is gone by the time of a press. It is the
        // visible slot, not the reward index; the component's current page makes up the
        // difference.
        p._gratis._botonesReclamar[s]->gameObject().GetComponent<engine::Button>()->onClick.AddListener(
            [&p, i] { p.ActivarRecompensaGratis(i); });
        p._pago._botonesReclamar[s]->gameObject().GetComponent<engine::Button>()->onClick.AddListener(
            [&p, i] { p.ActivarRecompensaPago(i); });
    }
    // Only placed and stored here: Start connects the page buttons, so a listener added here as
    // well would turn two pages at a press.
    p._botonAtras =
        &Boton(panel, "BotonPaseAtras", En({-790.f, -58.f}, {130.f, 130.f}), Ui(a, "boton_flecha_izquierda"));
    p._botonAdelante =
        &Boton(panel, "BotonPaseAdelante", En({790.f, -58.f}, {130.f, 130.f}), Ui(a, "boton_flecha_derecha"));
    salir->onClick.AddListener([&p] { p.Botonsalir(); });

    Entrada(c.botonEntrada, holder.gameObject(), a, p._imageMensajeReclamar, p._textoCantidadReclamar);
    // The entry button belongs to the menu, not to this holder, so the component must stay alive
    // for as long as that button can be pressed.
    if (c.botonEntrada) c.botonEntrada->onClick.AddListener([&p] { p.BotonAbrir(); });
    return p;
}

// Follows the same order as the pass screen, with a column of mission cards in place of the two
// tracks. `misiones` is kept by pointer and must outlive the component.
Misiones& ConstruirMisiones(engine::GameObject& padre, MisionesSo& misiones,
                            const ConfigPantallaProgresion& c) {
    const std::string& a = c.carpetaAssets;
    engine::RectTransform& holder = engine::CreateStretchedElement(padre, "Misiones");
    auto& m = holder.gameObject().AddComponent<Misiones>();
    m._misionesSo = &misiones;
    m._carpetaAssets = a;
    m._menuPrincipal = c.menuPrincipal;

    engine::Button* salir = nullptr;
    engine::GameObject* contenido = nullptr;
    m._menuMisiones = &Pantalla(holder.gameObject(), "MenuMisiones", Tx("misiones.titulo"),
                                "BotonSalirMisiones", c, salir, contenido);
    engine::GameObject& panel = *contenido;

    const Vec2 tarjeta{1440.f, 172.f};
    for (int i = 0; i < Misiones::kSlots; ++i) {
        const auto s = static_cast<std::size_t>(i);
        // Cards are 172 high and 190 apart, so 18 units separate them: the centres go 262, 72,
        // -118, -308.
        const float y = 262.f - 190.f * static_cast<float>(i);
        engine::GameObject& slot = Elemento(panel, "Mision", En({0.f, y}, tarjeta)).gameObject();
        // The slot object groups all the looks of one mission, so switching it off hides the whole
        // row, for instance where a page has fewer missions.
        m._slots[s] = &slot;

        // In progress and claimed: the plain card with the reward in a box on the right.
        engine::Image& fondo =
            Imagen(slot, "FondoMision", En({}, tarjeta), Ui(a, "tarjeta_mision" + c.estilo));
        fondo.SetPreserveAspect(false);
        m._fondoMisiones[s] = &fondo.gameObject();
        engine::Image& caja = Imagen(fondo.gameObject(), "Casilla", En({600.f, 0.f}, {140.f, 140.f}),
                                     Ui(a, "casilla_recompensa" + c.estilo));
        m._recompensa[s] = &Imagen(caja.gameObject(), "Recompensa", En({0.f, 17.f}, {68.f, 68.f}), nullptr);
        m._textoCantidadRecompensa[s] =
            &TextoSombra(caja.gameObject(), "Cantidad", En({0.f, -43.f}, {130.f, 38.f}), "", 28.f);

        // Complete: the gold card, the reward and the claim button.
        engine::Image& dorada =
            Imagen(slot, "MisionAReclamar", En({}, tarjeta), Ui(a, "tarjeta_mision_reclamar"));
        dorada.SetPreserveAspect(false);
        m._misionAReclamar[s] = &dorada.gameObject();
        m._recompensaAReclamar[s] =
            &Imagen(dorada.gameObject(), "Recompensa", En({300.f, 0.f}, {110.f, 110.f}), nullptr);
        m._textoCantidadAReclamar[s] =
            &Texto(dorada.gameObject(), "Cantidad", En({410.f, 0.f}, {120.f, 60.f}), "", 44.f);
        // From the icon rightwards the parts fit closely: the icon ends at 355, the amount covers
        // 350 to 470, and the button runs from 470 to 710 on a card that ends at 720.
        engine::Button& reclamar =
            BotonReclamar(dorada.gameObject(), "BotonReclamarMision" + std::to_string(i),
                          En({590.f, 0.f}, {240.f, 88.f}), a);
        // The handler gets the card's place on the page, 0 for the top one, not the mission's
        // index in the whole list.
        reclamar.onClick.AddListener([&m, i] { m.BotonReclamar(i); });

        // Always: the requirement and the mission's text.
        m._misionRequerida[s] = &Imagen(slot, "Requisito", En({-620.f, 0.f}, {130.f, 130.f}), nullptr);
        // The pivot is on the left edge, so the text begins at x -520 whatever its length. Its 760
        // units end at 240, just before the gold card's reward icon at 245.
        m._textoTituloRequisito[s] =
            &Texto(slot, "TextoMision", {kCentro, {0, 0.5f}, {-520.f, 36.f}, {760.f, 60.f}}, "", 38.f,
                   kTintaPanel, engine::TextAlignment::MiddleLeft);

        // An empty group the size of the card: the bar and its count are shown or hidden together
        // by switching this one object.
        engine::GameObject& progreso = Elemento(slot, "MisionEnProgreso", En({}, tarjeta)).gameObject();
        m._misionEnProgreso[s] = &progreso;
        m._sliderEnProgreso[s] =
            &Barra(progreso, "BarraMision", {kCentro, {0, 0.5f}, {-520.f, -36.f}, {620.f, 50.f}}, a,
                   "barra_progreso");
        m._textoCantidadMision[s] = &TextoSombra(
            progreso, "TextoCantidadMision", {kCentro, {0, 0.5f}, {-520.f, -34.f}, {620.f, 50.f}}, "", 34.f);

        // The check and its word take the strip where the progress bar lies, so this group and the
        // progress group are alternatives.
        engine::GameObject& reclamado = Elemento(slot, "Reclamado", En({}, tarjeta)).gameObject();
        m._reclamado[s] = &reclamado;
        Imagen(reclamado, "Check", En({-420.f, -36.f}, {64.f, 64.f}), Ui(a, "marca_reclamado"));
        Texto(reclamado, "TextoReclamado", {kCentro, {0, 0.5f}, {-370.f, -36.f}, {400.f, 50.f}},
              Tx("misiones.reclamado"), 38.f, {0.15f, 0.45f, 0.1f, 1.f}, engine::TextAlignment::MiddleLeft);
    }
    // As on the pass screen, the arrows get no listener here; they are handed to the component
    // through its fields.
    m._botonAtras = &Boton(panel, "BotonMisionesAtras", En({-820.f, -30.f}, {120.f, 120.f}),
                           Ui(a, "boton_flecha_izquierda"));
    m._botonAdelante = &Boton(panel, "BotonMisionesAdelante", En({820.f, -30.f}, {120.f, 120.f}),
                              Ui(a, "boton_flecha_derecha"));
    salir->onClick.AddListener([&m] { m.BotonSalir(); });

    // The count lies outside the hidden screen, so it can be seen before the missions are ever
    // opened.
    Entrada(c.botonEntrada, holder.gameObject(), a, m._imageMensajeReclamar, m._textoCantidadReclamar);
    if (c.botonEntrada) c.botonEntrada->onClick.AddListener([&m] { m.BotonAbrir(); });
    return m;
}

}  // namespace Juego1
