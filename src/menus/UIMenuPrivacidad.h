#pragma once
// The privacy consent: until the player has accepted the terms ("Privacidad" = 1 in the preferences),
// its panel replaces the main menu. Accepting stores the consent and starts the adverts; the two other
// buttons open the terms and the privacy policy in the browser.

#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace Juego1 {

class UIMenuPrivacidad : public engine::Component {
  public:
    // The preference key keeps its given name.
    static constexpr const char* privacidad = "Privacidad";  // NOLINT(readability-identifier-naming)

    engine::GameObject* _panelPrivacidad = nullptr;
    engine::GameObject* _menuPrinciapl = nullptr;
    std::string _urlTerminos;  // settings
    std::string _urlPrivacidad;

    void Awake() override;

    void BotonAceptarPrivacidad();
    void BotonTerminosDeServicios();
    void BotonPrivacidad();

    static bool Aceptada();
};

}  // namespace Juego1
