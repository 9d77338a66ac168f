/*
 * Describes how to build the power shop and installs that recipe in the game's shop asset.
 * ConfigurarTiendaPoderes stores two templates and the sprite lists; running the shop template
 * later creates the veil, the fitted panel, the power cards and the packs, and records each part
 * in a UIPoderes on the root. A power is known by its index throughout, so cards, icons,
 * backgrounds and the asset's lists must keep one order. No click handlers are attached here.
 */
#include "menus/PlantillasTienda.h"

#include "core/Textos.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/FitInCanvas.h"
#include "engine/ui/UIBuilder.h"
#include "hud/MenuUIPoderesJuegosSO.h"
#include "hud/UIPoderes.h"

namespace Juego1 {
namespace {

using engine::Vec2;

const engine::Sprite* Ui(const std::string& carpeta, const std::string& nombre) {
    return engine::Sprite::Load(carpeta + "/sprites/ui/" + nombre + ".svg");
}

constexpr int kTiposPoder = 3;
// Both tables are indexed by power. If kTiposPoder grows without new names, the extra entries are
// null, and Ui cannot make a string from a null pointer.
constexpr const char* kIconos[kTiposPoder] = {"poder_laser", "poder_agrandar", "poder_gravedad"};
constexpr const char* kFondos[kTiposPoder] = {"boton_redondo_rojo", "boton_redondo_azul",
                                              "boton_redondo_verde"};
constexpr engine::Color kTinta{0.27f, 0.17f, 0.09f, 1.f};
constexpr Vec2 kPanel{1500.f, 900.f};
constexpr Vec2 kPaquete{320.f, 340.f};  // the frame takes about 55 units of each side
constexpr float kMargenArriba = 140.f;  // the wallet bar's height and a little air

engine::Text& Etiqueta(engine::GameObject& padre, const char* nombre, const engine::UIBox& caja,
                       const std::string& texto, float tamano) {
    engine::Text& t = engine::AddLabel(engine::CreateUIElement(padre, nombre, caja), texto, tamano);
    t.SetColor(kTinta);
    t.SetRaycastTarget(false);
    return t;
}

// Shared by the shop and its empty container, which therefore have the same name and both stretch
// over the parent. `padre` must not be null.
engine::RectTransform& Raiz(engine::GameObject* padre) {
    return engine::CreateStretchedElement(*padre, "TiendaPoderes");
}

// The shop's boxes. A card's and a pack's x is their column's; the panel's title above them.
constexpr engine::UIBox kCajaPanel{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, -40.f}, kPanel};
constexpr engine::UIBox kCajaTitulo{{0.5f, 1}, {0.5f, 1}, {0.f, -70.f}, {900.f, 100.f}};
constexpr float kTamanoTitulo = 80.f;
// Three columns centred on the panel: -300, 0 and 300.
constexpr float kXCarta0 = -300.f, kPasoCarta = 300.f;
constexpr engine::UIBox kCajaCarta{{0.5f, 1}, {0.5f, 1}, {0.f, -195.f}, {170.f, 170.f}};
constexpr engine::UIBox kCajaIconoCarta{{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {130.f, 130.f}};
// A card ends at 195 + 170 = 365 below the panel's top, so the count starts 3 units under it and
// ends at 434.
constexpr engine::UIBox kCajaCantidad{{0.5f, 1}, {0.5f, 1}, {0.f, -368.f}, {200.f, 66.f}};
constexpr float kTamanoCantidad = 52.f;
// Columns at -525, -175, 175 and 525. A pack is 320 wide, which leaves gaps of 30, and the outer
// edge at 525 + 160 = 685 stays within the panel's half width of 750.
constexpr float kXPaquete0 = -525.f, kPasoPaquete = 350.f;
// Measured from the panel's bottom: the packs reach up to 80 + 340 = 420, which is 480 below the
// top and so 46 clear of the counts.
constexpr engine::UIBox kCajaPaquete{{0.5f, 0}, {0.5f, 0}, {0.f, 80.f}, kPaquete};
// Three bands inside a pack's frame, none over another: the units, the power, the price.
constexpr engine::UIBox kCajaUnidades{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 84.f}, {220.f, 50.f}};
constexpr float kTamanoUnidades = 38.f;
// Spans -46 to 58 in height, between the units (59 to 109) and the price (-106 to -50). A larger
// disc would run into the units.
constexpr engine::UIBox kCajaFondoPaquete{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 6.f}, {104.f, 104.f}};
constexpr engine::UIBox kCajaIconoPaquete{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 6.f}, {78.f, 78.f}};
// Ends at -72 + 25 = -47, 7 units before the price box, which starts at 30 - 70 = -40.
constexpr engine::UIBox kCajaMoneda{{0.5f, 0.5f}, {0.5f, 0.5f}, {-72.f, -78.f}, {50.f, 50.f}};
constexpr engine::UIBox kCajaPrecio{{0.5f, 0.5f}, {0.5f, 0.5f}, {30.f, -78.f}, {140.f, 56.f}};
constexpr float kTamanoPrecio = 42.f;
constexpr engine::UIBox kCajaSalir{{1, 1}, {0.5f, 0.5f}, {-30.f, -30.f}, {130.f, 130.f}};
// A dark veil over the level or the menu keeps the pointer off what lies behind.
constexpr engine::Color kVelo{0.f, 0.f, 0.f, 0.55f};

// Works on a copy, so the shared box keeps its own x and only the column changes.
engine::UIBox EnColumna(engine::UIBox caja, float x) {
    caja.position.x = x;
    return caja;
}

// The veil and the panel with its title; the panel, whole on any screen's shape and under the wallet
// bar along the top.
engine::GameObject& Panel(engine::RectTransform& raiz, const std::string& a, const std::string& estilo) {
    // The veil is an image without a sprite on the root itself, so it covers the whole parent
    // while only the panel shrinks. Unlike the other pictures it must keep receiving the pointer,
    // or presses would reach what lies behind.
    engine::Image& velo = engine::AddImage(raiz, nullptr, false);
    velo.SetColor(kVelo);
    engine::RectTransform& panel = engine::CreateUIElement(raiz.gameObject(), "PanelTienda", kCajaPanel);
    engine::Image& fondo = engine::AddImage(panel, Ui(a, "panel" + estilo), false);
    fondo.SetType(engine::ImageType::Sliced);
    auto& ajuste = panel.gameObject().AddComponent<engine::FitInCanvas>();
    // Margins come before Fit, which works from them.
    ajuste.left = ajuste.right = ajuste.bottom = 20.f;
    ajuste.top = kMargenArriba;
    ajuste.Fit();
    engine::GameObject& p = panel.gameObject();
    Etiqueta(p, "Titulo", kCajaTitulo, Tx("poderes.titulo"), kTamanoTitulo);
    return p;
}

// The power cards, each with the owned count under it.
void Cartas(UIPoderes& ui, engine::GameObject& p, const std::string& a) {
    // The vectors are appended to, so they must start empty for entry j to be power j. That holds
    // because the template adds a new UIPoderes each time.
    for (int j = 0; j < kTiposPoder; ++j) {
        const float x = kXCarta0 + kPasoCarta * static_cast<float>(j);
        const std::string nombre = "BotonSeleccionPoder" + std::to_string(j);
        engine::Button& carta = engine::CreateButton(p, nombre, EnColumna(kCajaCarta, x), Ui(a, kFondos[j]));
        engine::RectTransform& icono = engine::CreateUIElement(carta.gameObject(), "Icono", kCajaIconoCarta);
        engine::Image& imagen = engine::AddImage(icono, Ui(a, kIconos[j]));
        imagen.SetRaycastTarget(false);
        ui._botonesCarta.push_back(&carta);
        ui._imageIcono.push_back(&imagen);
        const std::string etiqueta = "TextoCantidadPoder" + std::to_string(j);
        // The count is a child of the panel, not of the card, so it needs the column's x as well.
        ui._cantidadPoderesTexto.push_back(
            &Etiqueta(p, etiqueta.c_str(), EnColumna(kCajaCantidad, x), "0", kTamanoCantidad));
    }
}

// The four packs of the power on show: its background and icon, the units and the price.
void Paquetes(UIPoderes& ui, engine::GameObject& p, const std::string& a, const std::string& estilo) {
    // Packs go into fixed slots by index, unlike the cards, which are appended.
    for (int k = 0; k < UIPoderes::kPaquetes; ++k) {
        const size_t i = static_cast<size_t>(k);
        const float x = kXPaquete0 + kPasoPaquete * static_cast<float>(k);
        const std::string nombre = "BotonComprarProducto" + std::to_string(k);
        engine::Button& paquete =
            engine::CreateButton(p, nombre, EnColumna(kCajaPaquete, x), Ui(a, "panel" + estilo));
        // Relies on CreateButton placing its image on the button's own object. Sliced and free of
        // the sprite's proportions, the frame fills the whole 320 by 340 box.
        engine::Image* marco = paquete.gameObject().GetComponent<engine::Image>();
        marco->SetType(engine::ImageType::Sliced);
        marco->SetPreserveAspect(false);
        engine::GameObject& b = paquete.gameObject();
        // The amount belongs to the pack and not to the power, so it is written once here; an
        // amount of 5 would read "x5".
        const std::string unidades = std::string("x").append(std::to_string(UIPoderes::_cantidadComprar[i]));
        Etiqueta(b, "Unidades", kCajaUnidades, unidades.c_str(), kTamanoUnidades);
        // Background and icon start without a sprite and the price without text, because they
        // change with the power on show.
        engine::Image& fondoPaquete =
            engine::AddImage(engine::CreateUIElement(b, "Fondo", kCajaFondoPaquete), nullptr);
        engine::Image& iconoPaquete =
            engine::AddImage(engine::CreateUIElement(b, "Icono", kCajaIconoPaquete), nullptr);
        fondoPaquete.SetRaycastTarget(false);
        iconoPaquete.SetRaycastTarget(false);
        engine::Image& moneda =
            engine::AddImage(engine::CreateUIElement(b, "Moneda", kCajaMoneda), Ui(a, "moneda"));
        moneda.SetRaycastTarget(false);
        ui._botonesCompra[i] = &paquete;
        ui._spritesFondosPoderes[i] = &fondoPaquete;
        ui._spriteTipoDePoder[i] = &iconoPaquete;
        ui._precioTexto[i] = &Etiqueta(b, "Precio", kCajaPrecio, "", kTamanoPrecio);
    }
}

}  // namespace

engine::Template PlantillaTiendaPoderes(const std::string& a, MenuUIPoderesJuegosSO* so,
                                        const std::string& estilo) {
    // The strings are captured by value because the template runs after this call has returned.
    // `so` is captured as a pointer and must outlive the template.
    return [a, so, estilo](engine::GameObject* padre) -> engine::GameObject& {
        engine::RectTransform& raiz = Raiz(padre);
        engine::GameObject& o = raiz.gameObject();
        engine::GameObject& p = Panel(raiz, a, estilo);
        auto& ui = o.AddComponent<UIPoderes>();
        ui._menuUIPoderesJuegosSO = so;
        Cartas(ui, p, a);
        Paquetes(ui, p, a, estilo);
        ui.botonSalir = &engine::CreateButton(p, "BotonSalirTiendaPoderes", kCajaSalir, Ui(a, "boton_salir"));
        return o;
    };
}

engine::Template PlantillaContenedorTienda() {
    return [](engine::GameObject* padre) -> engine::GameObject& { return Raiz(padre).gameObject(); };
}

// The shop template is stored in the very asset it points back to, so a copy of `so` would still
// build shops tied to the original.
void ConfigurarTiendaPoderes(MenuUIPoderesJuegosSO& so, const std::string& a, const std::string& estilo) {
    so._prefapMenuUIPoderes = PlantillaTiendaPoderes(a, &so, estilo);
    so._prefapParent = PlantillaContenedorTienda();
    // Emptied first so that configuring the same asset again does not double the lists and shift
    // the indices.
    so.spritesUIPoderes.clear();
    so.spritesFondosUIPoderes.clear();
    for (int j = 0; j < kTiposPoder; ++j) {
        so.spritesUIPoderes.push_back(Ui(a, kIconos[j]));
        so.spritesFondosUIPoderes.push_back(Ui(a, kFondos[j]));
    }
}

}  // namespace Juego1
