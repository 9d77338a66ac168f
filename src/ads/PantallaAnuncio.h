#pragma once
// What the player sees while a rewarded advert plays: the stand-in service has no video, so a
// full-screen card over everything counts the seconds down, with a button to close it early (no reward).
// It lives on the advert component's persistent object.

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Juego1 {

class PantallaAnuncio : public engine::Component {
  public:
    engine::GameObject* _canvas = nullptr;  // shown while an advert plays
    engine::Text* _textoSegundos = nullptr;
    // The card's title, written each time the card shows: it outlives a change of language.
    static constexpr const char* kTitulo = "anuncio.titulo";
    engine::Text* _textoTitulo = nullptr;
    engine::Button* _botonCerrar = nullptr;

    void Start() override;
    void Update() override;
};

}  // namespace Juego1
