#pragma once
// Building blocks shared by the menu screens of scene 0 and the menu scene: elements, pictures, labels,
// buttons with a label, panels, display bars and the two volume rows.

#include <string>

#include "engine/core/Component.h"
#include "engine/render/TextAlignment.h"
#include "engine/ui/UIBuilder.h"

namespace engine {
class Slider;
}

namespace Juego1 {
class UIMenuOpciones;
}

namespace escenas::ui {

using Caja = engine::UIBox;

// The dark outline that keeps white and pale labels readable over bright pictures and the sky.
inline constexpr engine::Color kContorno{0.12f, 0.07f, 0.04f, 0.9f};

// A 16:9 backdrop that covers the canvas whatever its shape: scaled to the wider of the two ratios and
// anchored at the bottom, so a 20:9 phone loses the top of the sky rather than seeing it stretched.
class FondoCubriente : public engine::Component {
  public:
    void Update() override;
};
// Adds the backdrop `sprite` under `padre` (the canvas).
engine::Image& Fondo(engine::GameObject& padre, const engine::Sprite* sprite);

// A sprite under assets/ (cached).
const engine::Sprite* Sprite(const std::string& relativo);
engine::RectTransform& Elemento(engine::GameObject& padre, const std::string& nombre, const Caja& c);
engine::Image& Imagen(engine::GameObject& padre, const std::string& nombre, const Caja& c,
                      const engine::Sprite* sprite, bool conservarAspecto = true);
engine::Text& Etiqueta(engine::GameObject& padre, const std::string& nombre, const Caja& c,
                       const std::string& texto, float tamano, engine::Color color,
                       engine::TextAlignment alineacion = engine::TextAlignment::MiddleCenter);
engine::Button& Boton(engine::GameObject& padre, const std::string& nombre, const Caja& c,
                      const engine::Sprite* sprite);
engine::Button& BotonConTexto(engine::GameObject& padre, const std::string& nombre, const Caja& c,
                              const std::string& sprite, const std::string& texto, float tamano);
// A nine-slice panel (the sprite's 90-pixel frame keeps its size).
engine::RectTransform& Panel(engine::GameObject& padre, const std::string& nombre, const Caja& c,
                             const std::string& sprite);
// A bar that shows a value (not draggable): a dark track and a fill of `color`.
engine::Slider& Barra(engine::GameObject& padre, const std::string& nombre, const Caja& c,
                      engine::Color color);
// A screen title at the top left, beside the back button, outlined so it reads on any sky.
struct TituloUI {
    engine::Text* texto = nullptr;
    void Poner(const std::string& t) const { texto->SetText(t); }
};
TituloUI Titulo(engine::GameObject& padre, const std::string& texto, engine::Color color);
// Music and effects rows (icon, label, draggable slider with the round `asa` as its handle) wired into
// `opciones`, centred at `centro`.
void ControlesVolumen(engine::GameObject& padre, Juego1::UIMenuOpciones& opciones, engine::Color tinta,
                      engine::Vec2 centro, float escala,
                      const char* asa = "sprites/ui/boton_redondo_azul.svg");

}  // namespace escenas::ui
