#pragma once
// The options screen: music and effects volume sliders and three frame-rate choices. Every setting is
// stored the moment it changes and applied again whenever the screen starts.

#include <array>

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

    void Start() override;

    // Frame-rate button `index`: applies the option, stores it and plays UI sound 0.
    void FramesRate(int index);
    void AudioMusicaSlider(float value);
    void AudioSonidosEfectosSlider(float value);

  private:
    void AplicarOpcion(int index);
};

}  // namespace Juego1
