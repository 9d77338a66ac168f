#pragma once
// The options screen: music and effects volume sliders, three frame-rate choices, the comfort
// switches (reduced motion, larger HUD, camera return, last-shot trace, quick loss), full screen and the
// language. Every setting is stored the moment it changes and applied again whenever the screen starts.

#include <array>
#include <string>

#include "audio/AudioManagerSO.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
}  // namespace engine

namespace Juego1 {

class ConfiguracionSo;

class UIMenuOpciones : public engine::Component {
  public:
    static constexpr float kVolumenMinimo = AudioManagerSO::kVolumenMinimo;
    static constexpr int kOpcionPorDefecto = 2;

    // Authored references, all of this screen's scene.
    engine::GameObject* _menuOpciones = nullptr;
    engine::Slider* _sliderMusica = nullptr;
    engine::Slider* _sliderSonidos = nullptr;
    engine::Image* _imageMusica = nullptr;
    engine::Image* _imageSonido = nullptr;
    std::array<engine::Button*, 3> _togglesBotones{};
    std::array<engine::GameObject*, 3> _checkToggles{};
    ConfiguracionSo* _configuracionSo = nullptr;
    // Comfort switches ("BotonMovimientoReducido", "BotonHudGrande") and their check marks; optional.
    engine::Button* _botonMovimientoReducido = nullptr;
    engine::GameObject* _checkMovimientoReducido = nullptr;
    engine::Button* _botonHudGrande = nullptr;
    engine::GameObject* _checkHudGrande = nullptr;
    // "BotonVueltaCamara", "BotonRastroTiro", "BotonPerderEnReposo"; optional.
    engine::Button* _botonVueltaCamara = nullptr;
    engine::GameObject* _checkVueltaCamara = nullptr;
    engine::Button* _botonRastroTiro = nullptr;
    engine::GameObject* _checkRastroTiro = nullptr;
    engine::Button* _botonPerderEnReposo = nullptr;
    engine::GameObject* _checkPerderEnReposo = nullptr;
    // The full-screen switch ("BotonPantallaCompleta") and its mark, which follows F11 too; optional.
    engine::Button* _botonPantallaCompleta = nullptr;
    engine::GameObject* _checkPantallaCompleta = nullptr;
    // The language button ("BotonIdioma"); optional.
    engine::Button* _botonIdioma = nullptr;

    // Whether the language has just changed here, so that the menu scene being built again in it should
    // open this screen at once; says so once.
    static bool TomarReapertura();

    void Start() override;
    void Update() override;

    // Frame-rate button `index`: applies the option, stores it and plays UI sound 0.
    void FramesRate(int index);
    void AudioMusicaSlider(float value);
    void AudioSonidosEfectosSlider(float value);
    // The comfort switches: flip, store, show the mark and play UI sound 0. The larger HUD shows from
    // the next level on.
    void MovimientoReducido();
    void HudGrande();
    void VueltaCamara();
    void RastroTiro();
    void PerderEnReposo();
    // The next language (Spanish, English), stored with the settings; the scene up is built again so
    // that every text on screen is read anew.
    void CambiarIdioma();

  private:
    void AplicarOpcion(int index);
    void MarcasComodidad();
};

// Builds the switches of the options screen, comfort and full screen ("BotonPantallaCompleta"; a labelled
// button each, with its check mark "Marca"), then the language button ("BotonIdioma", the language's
// name) under `padre`, two to a row from `centroY` down (anchored at the parent's centre), and wires
// them into `opciones` before its first frame.
void ConstruirComodidad(engine::GameObject& padre, UIMenuOpciones& opciones, const std::string& carpetaAssets,
                        float centroY);

}  // namespace Juego1
