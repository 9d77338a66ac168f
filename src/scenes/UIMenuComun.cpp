/*
 * Builds the menus' interface in code, from bare elements up to finished volume rows. The larger
 * builders are made of the smaller ones: a labelled button, for instance, is a button with an
 * outlined label as its child. The references and pointers returned name components held by the
 * scene's objects, so callers adjust them but do not delete them. Only the backdrop goes on
 * working once built, refitting itself to the canvas on each update.
 */
#include "scenes/UIMenuComun.h"

#include <algorithm>

#include "audio/UIMenuOpciones.h"
#include "content/ContentLoader.h"
#include "core/Textos.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"

namespace escenas::ui {
namespace {

constexpr float kBordePanel = 90;  // pixels of the panel sprites' frame

}  // namespace

// `relativo` must be a relative path: joining an absolute one would drop the assets folder.
const engine::Sprite* Sprite(const std::string& relativo) {
    return engine::Sprite::Load((content::DefaultAssetsDir() / relativo).string());
}

engine::RectTransform& Elemento(engine::GameObject& padre, const std::string& nombre, const Caja& c) {
    return engine::CreateUIElement(padre, nombre, c);
}

engine::Image& Imagen(engine::GameObject& padre, const std::string& nombre, const Caja& c,
                      const engine::Sprite* sprite, bool conservarAspecto) {
    engine::Image& i = engine::AddImage(Elemento(padre, nombre, c), sprite, conservarAspecto);
    // Plain pictures let the pointer through, so an icon laid over a button does not block it.
    i.SetRaycastTarget(false);
    return i;
}

engine::Text& Etiqueta(engine::GameObject& padre, const std::string& nombre, const Caja& c,
                       const std::string& texto, float tamano, engine::Color color,
                       engine::TextAlignment alineacion) {
    engine::Text& t = engine::AddLabel(Elemento(padre, nombre, c), texto, tamano, alineacion);
    t.SetColor(color);
    return t;
}

engine::Button& Boton(engine::GameObject& padre, const std::string& nombre, const Caja& c,
                      const engine::Sprite* sprite) {
    return engine::CreateButton(padre, nombre, c, sprite);
}

engine::Button& BotonConTexto(engine::GameObject& padre, const std::string& nombre, const Caja& c,
                              const std::string& sprite, const std::string& texto, float tamano) {
    engine::Button& b = Boton(padre, nombre, c, Sprite(sprite));
    // The long buttons' face sits above their drawn depth: the label follows the face, and keeps off
    // their round ends.
    const float ancho = c.size.x > 2.f * c.size.y ? c.size.x - 0.9f * c.size.y : 0.9f * c.size.x;
    // A 400 x 100 button is longer than twice its height, so its label is 400 - 90 = 310 wide; on
    // a 100 x 100 one it is 90. The outline grows with the text but stays at least 2: size 50
    // gives 3, size 30 would give 1.8 and gets 2.
    Etiqueta(b.gameObject(), "Texto", {.position = {0, c.size.y * 0.05f}, .size = {ancho, c.size.y * 0.8f}},
             texto, tamano, {1, 1, 1, 1})
        .SetOutline(kContorno, std::max(2.f, tamano * 0.06f));
    return b;
}

engine::RectTransform& Panel(engine::GameObject& padre, const std::string& nombre, const Caja& c,
                             const std::string& sprite) {
    engine::Sprite* s = engine::Sprite::Load((content::DefaultAssetsDir() / sprite).string());
    // The border is written on the loaded sprite itself, so it holds wherever that cached sprite
    // is used. If loading fails, the panel is still made, without a picture.
    if (s) s->SetBorder(kBordePanel, kBordePanel, kBordePanel, kBordePanel);
    engine::RectTransform& r = Elemento(padre, nombre, c);
    engine::Image& i = engine::AddImage(r, s, false);
    i.SetType(engine::ImageType::Sliced);
    return r;
}

engine::Slider& Barra(engine::GameObject& padre, const std::string& nombre, const Caja& c,
                      engine::Color color) {
    engine::RectTransform& r = Elemento(padre, nombre, c);
    engine::Image& pista = engine::AddImage(r, nullptr, false);
    pista.SetColor({0.1f, 0.12f, 0.2f, 0.45f});
    // The slider resizes this child over the track to show the value.
    engine::RectTransform& relleno = engine::CreateStretchedElement(r.gameObject(), "Relleno");
    engine::AddImage(relleno, nullptr, false).SetColor(color);
    auto& s = r.gameObject().AddComponent<engine::Slider>();
    s.SetFillRect(&relleno);
    s.SetInteractable(false);
    s.SetTargetGraphic(nullptr);
    return s;
}

// Anchored to the parent's top left, the label runs from x = 210 to 730 with its middle 100 below
// the top. The result only points at the label, so it must not be used once that is destroyed.
TituloUI Titulo(engine::GameObject& padre, const std::string& texto, engine::Color color) {
    TituloUI t;
    // Ends short of the wallet bar's "+" on the narrowest (4:3) canvas; a longer title shrinks to fit.
    t.texto = &Etiqueta(padre, "Titulo",
                        {.anchor = {0, 1}, .pivot = {0, 0.5f}, .position = {210, -100}, .size = {520, 130}},
                        texto, 90, color, engine::TextAlignment::MiddleLeft);
    t.texto->SetOutline(kContorno, 6);
    return t;
}

void FondoCubriente::Update() {
    auto* r = gameObject().GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = r ? r->GetCanvas() : nullptr;
    if (!canvas) return;
    const engine::Vec2 lienzo = canvas->Size();
    // The larger of the canvas width and the width at which a 16:9 picture reaches the canvas
    // height. A 2400 x 1080 canvas gives 2400 x 1350, with 270 past the top; 1440 x 1080 gives
    // 1920 x 1080, with 240 cut at each side.
    const float ancho = std::max(lienzo.x, lienzo.y * 16.f / 9.f);
    r->SetSizeDelta({ancho, ancho * 9.f / 16.f});
}

engine::Image& Fondo(engine::GameObject& padre, const engine::Sprite* sprite) {
    // This size holds until the first update that finds a canvas. The bottom-centre pivot makes
    // the picture grow upwards and equally to both sides.
    engine::RectTransform& r =
        Elemento(padre, "Fondo", {.anchor = {0.5f, 0}, .pivot = {0.5f, 0}, .size = {1920, 1080}});
    r.gameObject().AddComponent<FondoCubriente>();
    engine::Image& i = engine::AddImage(r, sprite, false);
    i.SetRaycastTarget(false);
    return i;
}

void ControlesVolumen(engine::GameObject& padre, Juego1::UIMenuOpciones& opciones, engine::Color tinta,
                      engine::Vec2 centro, float escala, const char* spriteAsa) {
    const char* const nombres[2] = {"Musica", "Sonidos"};
    const char* const etiquetas[2] = {"opciones.musica", "opciones.sonidos"};
    for (int i = 0; i < 2; ++i) {
        // Music lies at `centro` itself, effects 140 * escala below. At escala 1, measured from
        // `centro`, the icon spans -440 to -320, the label -296 to -76 and the slider -50 to 390,
        // so widening one part means moving its neighbours.
        const engine::Vec2 fila{centro.x, centro.y - i * 140.f * escala};
        engine::Image& icono =
            Imagen(padre, "Icono" + std::string(nombres[i]),
                   {.position = {fila.x - 380 * escala, fila.y}, .size = {120 * escala, 120 * escala}},
                   Sprite(i == 0 ? "sprites/ui/icono_musica.svg" : "sprites/ui/icono_sonido.svg"));
        Etiqueta(padre, "Texto" + std::string(nombres[i]),
                 {.position = {fila.x - 186 * escala, fila.y}, .size = {220 * escala, 70 * escala}},
                 Juego1::Tx(etiquetas[i]), 44 * escala, tinta, engine::TextAlignment::MiddleLeft);
        engine::RectTransform& r =
            Elemento(padre, "Slider" + std::string(nombres[i]),
                     {.position = {fila.x + 170 * escala, fila.y}, .size = {440 * escala, 36 * escala}});
        engine::AddImage(r, nullptr, false).SetColor({0.1f, 0.12f, 0.2f, 0.35f});
        engine::RectTransform& area = engine::CreateStretchedElement(r.gameObject(), "Area");
        engine::RectTransform& relleno = engine::CreateStretchedElement(area.gameObject(), "Relleno");
        engine::AddImage(relleno, nullptr, false).SetColor({0.3f, 0.75f, 1.f, 1});
        engine::RectTransform& asa = Elemento(area.gameObject(), "Asa", {.size = {70 * escala, 70 * escala}});
        engine::AddImage(asa, Sprite(spriteAsa));
        auto& s = r.gameObject().AddComponent<engine::Slider>();
        s.SetFillRect(&relleno);
        s.SetHandleRect(&asa);
        (i == 0 ? opciones._sliderMusica : opciones._sliderSonidos) = &s;
        (i == 0 ? opciones._imageMusica : opciones._imageSonido) = &icono;
    }
}

}  // namespace escenas::ui
