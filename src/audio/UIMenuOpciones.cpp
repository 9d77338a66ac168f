#include "audio/UIMenuOpciones.h"

#include "audio/AudioManagerSO.h"
#include "audio/ConfiguracionSo.h"
#include "audio/Sonidos.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace Juego1 {
namespace {

constexpr const char* kClaveFrameRate = "ToogleFrameRate";

}  // namespace

void UIMenuOpciones::Start() {
    engine::Preferences& prefs = engine::Preferences::Shared();
    // Values are loaded before the handlers exist, so loading writes nothing back.
    for (engine::Slider* s : {_sliderMusica, _sliderSonidos}) {
        if (!s) continue;
        s->SetMinValue(kVolumenMinimo);
        s->SetMaxValue(1.f);
    }
    if (_sliderMusica) {
        _sliderMusica->SetValueWithoutNotify(prefs.GetFloat(AudioManagerSO::MUSICA_PREFAPS, 1.f));
        _sliderMusica->onValueChanged.AddListener([this](float v) { AudioMusicaSlider(v); });
    }
    if (_sliderSonidos) {
        _sliderSonidos->SetValueWithoutNotify(prefs.GetFloat(AudioManagerSO::SONDIOS_PREFPS, 1.f));
        _sliderSonidos->onValueChanged.AddListener([this](float v) { AudioSonidosEfectosSlider(v); });
    }
    if (AudioManagerSO* audio = AudioManagerSO::audioManagerSO) {
        if (_sliderMusica) audio->AudioMixerMusica(_sliderMusica->Value());
        if (_sliderSonidos) audio->AudioMixerSonido(_sliderSonidos->Value());
        audio->ActualizarImageMusica(_imageMusica, _sliderMusica);
        audio->ActualizarImageSonido(_imageSonido, _sliderSonidos);
    }

    AplicarOpcion(prefs.GetInt(kClaveFrameRate, kOpcionPorDefecto));
    for (int i = 0; i < static_cast<int>(_togglesBotones.size()); ++i)
        if (_togglesBotones[static_cast<size_t>(i)])
            _togglesBotones[static_cast<size_t>(i)]->onClick.AddListener([this, i] { FramesRate(i); });
}

void UIMenuOpciones::AudioMusicaSlider(float value) {
    AudioManagerSO* audio = AudioManagerSO::audioManagerSO;
    if (audio && _sliderMusica) audio->AudioMixerMusica(_sliderMusica->Value());
    // A failed write keeps the value for this run; the store itself says so on stderr.
    (void)engine::Preferences::Shared().SetFloat(AudioManagerSO::MUSICA_PREFAPS, value);
    if (audio) audio->ActualizarImageMusica(_imageMusica, _sliderMusica);
}

void UIMenuOpciones::AudioSonidosEfectosSlider(float value) {
    AudioManagerSO* audio = AudioManagerSO::audioManagerSO;
    if (audio && _sliderSonidos) audio->AudioMixerSonido(_sliderSonidos->Value());
    (void)engine::Preferences::Shared().SetFloat(AudioManagerSO::SONDIOS_PREFPS, value);
    if (audio) audio->ActualizarImageSonido(_imageSonido, _sliderSonidos);
}

void UIMenuOpciones::AplicarOpcion(int index) {
    for (engine::GameObject* check : _checkToggles)
        if (check) check->SetActive(false);
    if (index >= 0 && index < static_cast<int>(_checkToggles.size()) &&
        _checkToggles[static_cast<size_t>(index)])
        _checkToggles[static_cast<size_t>(index)]->SetActive(true);
    if (_configuracionSo) _configuracionSo->TargetFrame(index);
}

void UIMenuOpciones::FramesRate(int index) {
    AplicarOpcion(index);
    (void)engine::Preferences::Shared().SetInt(kClaveFrameRate, index);
    AudioManagerSO::AudiosUI(SonidoUI::kConfirmar);
}

}  // namespace Juego1
