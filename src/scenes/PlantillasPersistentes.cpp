/*
 * Makes the templates for the transition overlay, with its failed-save notice, and for the advert
 * card. Each function only returns a lambda; the objects are created under the given parent when
 * that lambda is called, and a second call would build a second set. In both, the components sit
 * on a root object that stays active while their canvases start hidden, and they hold pointers to
 * the canvases and widgets they control. The three sorting orders form one stack: adverts at 900,
 * the transition at 1000, the save notice at 1100.
 */
#include "scenes/PlantillasPersistentes.h"

#include "ads/AdsSo.h"
#include "ads/PantallaAnuncio.h"
#include "core/Textos.h"
#include "core/TransicionEscenas.h"
#include "economy/AvisoGuardado.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"

namespace escenas {
namespace {

constexpr int kOrdenTransicion = 1000;                // above every other canvas
// On a 2400 x 1080 canvas this leaves 150 over at each side and 110 above and below.
constexpr engine::Vec2 kTamanoPanel{2700.f, 1300.f};  // covers a 2400 x 1080 canvas with room to spare
constexpr engine::Color kColorPanel{0.16f, 0.55f, 0.86f, 1.f};
constexpr int kOrdenAviso = 1100;  // a failed save is told over everything, the transition too
constexpr engine::Color kColorAviso{0.55f, 0.1f, 0.12f, 0.92f};
constexpr int kOrdenAnuncio = 900;  // over the scenes, under the transition
constexpr engine::Color kColorAnuncio{0.1f, 0.08f, 0.22f, 0.96f};

}  // namespace

// The tween registry is captured by reference and must outlive the template and the objects made
// from it. The folder is copied, because the caller passes a temporary string that is gone before
// the template runs.
engine::Template PlantillaTransicion(Juego1::TweenIDSo& tweenIDSoGeneric, const std::string& carpetaAssets) {
    return [&tweenIDSoGeneric, carpetaAssets](engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& root = engine::World::Get().CreateObject("TransicionEscenas", parent);
        engine::GameObject& canvasObject = engine::World::Get().CreateObject("CanvasTransicion", &root);
        canvasObject.AddComponent<engine::Canvas>().SetSortingOrder(kOrdenTransicion);
        // The panel starts at the transition component's own off-screen position, so the two agree
        // on where the movement begins.
        engine::RectTransform& panel = engine::CreateUIElement(
            canvasObject, "PanelTransicion",
            {.position = {Juego1::TransicionEscenas::kPosicionFuera, 0}, .size = kTamanoPanel});
        engine::AddImage(panel, nullptr, false).SetColor(kColorPanel);
        engine::RectTransform& logo =
            engine::CreateUIElement(panel.gameObject(), "Logo", {.size = {900, 300}});
        engine::AddImage(logo, engine::Sprite::Load(carpetaAssets + "/sprites/personajes/0_menu.svg"));
        engine::RectTransform& titulo = engine::CreateUIElement(panel.gameObject(), "Titulo",
                                                                {.position = {0, -220}, .size = {900, 120}});
        engine::AddLabel(titulo, Juego1::Tx("juego.nombre"), 96);

        // The notice has a canvas of its own beside the transition's, not inside it. It can
        // therefore be shown while the transition canvas is inactive.
        engine::GameObject& canvasAviso = engine::World::Get().CreateObject("CanvasAvisoGuardado", &root);
        canvasAviso.AddComponent<engine::Canvas>().SetSortingOrder(kOrdenAviso);
        engine::RectTransform& aviso =
            engine::CreateUIElement(canvasAviso, "AvisoGuardado",
                                    {.anchor = {0.5f, 1.f}, .position = {0, -110}, .size = {1760, 130}});
        engine::AddImage(aviso, nullptr, false).SetColor(kColorAviso);
        // Placed on the root rather than on the canvas it controls, since that canvas is switched
        // off below and the component has to remain active to switch it on.
        auto& avisoGuardado = root.AddComponent<Juego1::AvisoGuardado>();
        avisoGuardado._canvas = &canvasAviso;
        avisoGuardado._texto = &engine::AddLabel(aviso, Juego1::Tx(Juego1::AvisoGuardado::kTexto), 56);
        canvasAviso.SetActive(false);
        auto& t = root.AddComponent<Juego1::TransicionEscenas>();
        t._spriteTransicion = &panel;
        t._canvas = &canvasObject;
        t._tweenIDSoGeneric = &tweenIDSoGeneric;
        // Only the canvas is hidden; the root and its two components remain active.
        canvasObject.SetActive(false);
        return root;
    };
}

// The unit id is copied into the template, so later changes to the setting do not reach it. Every
// object built from it starts with the id held at this moment.
engine::Template PlantillaAnuncios(std::string rewardID, const std::string& carpetaAssets) {
    return [rewardID, carpetaAssets](engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& o = engine::World::Get().CreateObject("AdsSo", parent);
        o.AddComponent<Juego1::AdsSo>().rewardID = rewardID;
        engine::GameObject& canvasObject = engine::World::Get().CreateObject("CanvasAnuncio", &o);
        canvasObject.AddComponent<engine::Canvas>().SetSortingOrder(kOrdenAnuncio);
        engine::RectTransform& fondo = engine::CreateStretchedElement(canvasObject, "FondoAnuncio");
        engine::AddImage(fondo, nullptr, false).SetColor(kColorAnuncio);
        engine::RectTransform& mascota =
            engine::CreateUIElement(canvasObject, "Mascota", {.position = {0, 160}, .size = {360, 360}});
        engine::AddImage(mascota, engine::Sprite::Load(carpetaAssets + "/sprites/personajes/5_menu.svg"));
        engine::RectTransform& titulo =
            engine::CreateUIElement(canvasObject, "Titulo", {.position = {0, -110}, .size = {1400, 120}});
        engine::RectTransform& segundos =
            engine::CreateUIElement(canvasObject, "Segundos", {.position = {0, -250}, .size = {400, 140}});
        // Shares the object with AdsSo, outside the card's canvas, so hiding the card does not
        // deactivate either component.
        auto& pantalla = o.AddComponent<Juego1::PantallaAnuncio>();
        pantalla._textoTitulo = &engine::AddLabel(titulo, Juego1::Tx(Juego1::PantallaAnuncio::kTitulo), 56);
        // Starts empty; the component keeps the label so the text can be set while the card is up.
        pantalla._textoSegundos = &engine::AddLabel(segundos, "", 120);
        // Anchored to the top right corner, 110 in and 100 down, so it keeps its place there
        // whatever the canvas size.
        pantalla._botonCerrar =
            &engine::CreateButton(canvasObject, "BotonCerrarAnuncio",
                                  {.anchor = {1, 1}, .position = {-110, -100}, .size = {150, 150}},
                                  engine::Sprite::Load(carpetaAssets + "/sprites/ui/boton_salir.svg"));
        pantalla._canvas = &canvasObject;
        canvasObject.SetActive(false);
        return o;
    };
}

}  // namespace escenas
