#pragma once
// The menu scene of both games: the privacy consent, the main menu with the mascot and the star total,
// the map and level screens, the coin shop and the options. Its components take the current game's
// assets, and its art follows the game (game 2 in its desert palette).
//
// Adding a screen to the main menu takes a few lines in ConstruirEscenaMenu:
//     PantallaMenu p = CrearPantalla(m, "PantallaMejoras", Juego1::Tx("mejoras.titulo"));
//     ... build the screen's content under p.contenido ...
//     AgregarEntrada(m, {"BotonMejoras", "menu.mejoras", "sprites/ui/boton_mejoras.svg",
//                        AbrirPantalla(m, *p.objeto)});
// The screen then has a back button ("BotonAtras") and answers the back key, and the coin shop closes it
// when it opens.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "scenes/RecursosJuego.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Juego1 {
class UIMenu;
class UIMenuTiendaShop;
}  // namespace Juego1

namespace escenas {

// The look of one game's menus.
struct EstiloMenu {
    const char* panel;       // nine-slice panel
    const char* tarjeta;     // a map card
    const char* botonNivel;  // a level button's face, open and locked
    const char* botonNivelBloqueado;
    const char* botonPrincipal;  // the long "Jugar" button
    const char* botonAcento;     // the game's colour for the other long buttons (prices, pills, links)
    const char* botonRedondo;    // and for round ones (the coin tab, the sliders' handles)
    const char* nubes;           // the drifting layer of the background
    engine::Color tinta;         // text on panels
    engine::Color titulo;        // titles over the scenery
    const char* sufijo;          // "" or "_desierto": the game's variant of the shared screens' sprites
};
const EstiloMenu& EstiloDe(int juego);

// The menu scene being built: where new screens and entries go.
struct MenuEscena {
    RecursosJuego& r;
    const EstiloMenu& estilo;
    engine::GameObject& canvas;
    engine::GameObject* menuPrincipal = nullptr;
    engine::GameObject* entradas = nullptr;  // the main menu's column of entry buttons
    int cuantasEntradas = 0;
    Juego1::UIMenu* uiMenu = nullptr;
    Juego1::UIMenuTiendaShop* tienda = nullptr;
    engine::Button* botonMasMonedas = nullptr;  // on the wallet bar: opens the coin shop
};

struct EntradaMenu {
    std::string boton;            // the button's object name
    std::string etiqueta;         // the key of its label (content/textos)
    std::string icono;            // sprite path under assets/
    std::function<void()> abrir;  // may be empty when the button's own screen registers it
};
// Adds an entry button to the main menu.
engine::Button& AgregarEntrada(MenuEscena& m, const EntradaMenu& entrada);

struct PantallaMenu {
    engine::GameObject* objeto = nullptr;        // hidden until opened
    engine::RectTransform* contenido = nullptr;  // full-screen area under the title
    engine::Button* atras = nullptr;             // "BotonAtras": back to the main menu
};
// A full-screen screen with a title and a back button, registered with the main menu (back key) and the
// shop (closed when the shop opens).
PantallaMenu CrearPantalla(MenuEscena& m, const std::string& nombre, const std::string& titulo);
// What opens `pantalla` in place of the main menu and every other screen (safe to keep in a button).
std::function<void()> AbrirPantalla(const MenuEscena& m, engine::GameObject& pantalla);

// Does `hacer` once, in the scene's first frame, after every component has woken and started.
class AlPrimerCuadro : public engine::Component {
  public:
    std::function<void()> hacer;
    void Update() override;
};

void ConstruirEscenaMenu(RecursosJuego& r);

}  // namespace escenas
