/*
 * Connects the options screen's widgets to the audio manager, the comfort options, the window and
 * the preference store. Start puts the stored values into the widgets, applies them and attaches
 * the handlers; after that a click or drag lands in a method that changes the setting, stores it
 * and refreshes its mark or icon. ConstruirComodidad creates the switch buttons and fills the
 * pointers that Start reads, so it has to run before Start. A language change reloads the active
 * scene and leaves a flag in the game state, which TomarReapertura hands over once.
 */
#include "audio/UIMenuOpciones.h"

#include <iterator>
#include <string>

#include "audio/AudioManagerSO.h"
#include "audio/ConfiguracionSo.h"
#include "audio/Sonidos.h"
#include "core/EstadoPartida.h"
#include "core/Textos.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBuilder.h"

namespace Juego1 {
namespace {

// The spelling is part of the stored data: another key would lose the choice players have already
// saved.
constexpr const char* kClaveFrameRate = "ToogleFrameRate";

}  // namespace

void UIMenuOpciones::Start() {
    engine::Preferences& prefs = engine::Preferences::Shared();
    // Values are loaded before the handlers exist, so loading writes nothing back.
    for (engine::Slider* s : {_sliderMusica, _sliderSonidos}) {
        if (!s) continue;
        // The range is set before the stored value goes in below, so that the value meets its
        // final limits.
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
    // Loading the sliders raised no event, so the mixer and the icons are brought into line here
    // by hand.
    if (AudioManagerSO* audio = AudioManagerSO::audioManagerSO) {
        if (_sliderMusica) audio->AudioMixerMusica(_sliderMusica->Value());
        if (_sliderSonidos) audio->AudioMixerSonido(_sliderSonidos->Value());
        audio->ActualizarImageMusica(_imageMusica, _sliderMusica);
        audio->ActualizarImageSonido(_imageSonido, _sliderSonidos);
    }

    // With nothing stored this is option 2, the third button. A stored index such as 7 leaves the
    // marks off and the frame-rate cap as it was, because AplicarOpcion and TargetFrame both check
    // the range.
    AplicarOpcion(prefs.GetInt(kClaveFrameRate, kOpcionPorDefecto));
    // The index is captured by value: the handler runs long after the loop variable is gone.
    for (int i = 0; i < static_cast<int>(_togglesBotones.size()); ++i)
        if (_togglesBotones[static_cast<size_t>(i)])
            _togglesBotones[static_cast<size_t>(i)]->onClick.AddListener([this, i] { FramesRate(i); });

    MarcasComodidad();
    if (_botonMovimientoReducido)
        _botonMovimientoReducido->onClick.AddListener([this] { MovimientoReducido(); });
    if (_botonHudGrande) _botonHudGrande->onClick.AddListener([this] { HudGrande(); });
    if (_botonVueltaCamara) _botonVueltaCamara->onClick.AddListener([this] { VueltaCamara(); });
    if (_botonRastroTiro) _botonRastroTiro->onClick.AddListener([this] { RastroTiro(); });
    if (_botonPerderEnReposo) _botonPerderEnReposo->onClick.AddListener([this] { PerderEnReposo(); });
    if (_botonIdioma) _botonIdioma->onClick.AddListener([this] { CambiarIdioma(); });
    // No mark is refreshed in this handler; Update picks up the new state from the display.
    if (_botonPantallaCompleta)
        _botonPantallaCompleta->onClick.AddListener([] {
            Ventana::CambiarPantallaCompleta();
            AudioManagerSO::AudiosUI(SonidoUI::kConfirmar);
        });
}

bool UIMenuOpciones::TomarReapertura() {
    EstadoPartida& e = EstadoPartida::Actual();
    // Reading clears the flag, so a later visit to the menu does not open the options again.
    const bool r = e.reabrirOpciones;
    e.reabrirOpciones = false;
    return r;
}

void UIMenuOpciones::CambiarIdioma() {
    // A language other than Spanish leads to Spanish, so this pair works as a toggle; a third
    // language would need a real order here.
    const std::string siguiente = textos::Idioma() == textos::kEspanol ? textos::kIngles : textos::kEspanol;
    textos::PonerIdioma(siguiente);
    (void)engine::Preferences::Shared().SetInt(textos::kPreferencia, textos::APreferencia(siguiente));
    AudioManagerSO::AudiosUI(SonidoUI::kConfirmar);
    // Set before the load is asked for, because the rebuilt scene is what reads it.
    EstadoPartida::Actual().reabrirOpciones = true;
    engine::World& mundo = engine::World::Get();
    mundo.LoadSceneAsync(mundo.ActiveSceneIndex());
}

void UIMenuOpciones::Update() {
    // Polled rather than set on click, since full screen can also change outside this screen, for
    // example through F11.
    if (_checkPantallaCompleta) _checkPantallaCompleta->SetActive(engine::Display::FullScreen());
}

// Marks are read back from Comodidad instead of being flipped, so they cannot drift from the
// values in force. Start and the five switch handlers share it.
void UIMenuOpciones::MarcasComodidad() {
    if (_checkMovimientoReducido) _checkMovimientoReducido->SetActive(Comodidad::MovimientoReducido());
    if (_checkHudGrande) _checkHudGrande->SetActive(Comodidad::HudGrande());
    if (_checkVueltaCamara) _checkVueltaCamara->SetActive(Comodidad::VueltaCamara());
    if (_checkRastroTiro) _checkRastroTiro->SetActive(Comodidad::RastroTiro());
    if (_checkPerderEnReposo) _checkPerderEnReposo->SetActive(Comodidad::PerderEnReposo());
}

void UIMenuOpciones::MovimientoReducido() {
    // The overload without an argument reads and the one with a bool sets and stores, so this line
    // is a toggle: false becomes true and 1 is written.
    Comodidad::MovimientoReducido(!Comodidad::MovimientoReducido());
    MarcasComodidad();
    AudioManagerSO::AudiosUI(0);
}

void UIMenuOpciones::HudGrande() {
    Comodidad::HudGrande(!Comodidad::HudGrande());
    MarcasComodidad();
    AudioManagerSO::AudiosUI(0);
}

void UIMenuOpciones::VueltaCamara() {
    Comodidad::VueltaCamara(!Comodidad::VueltaCamara());
    MarcasComodidad();
    AudioManagerSO::AudiosUI(0);
}

void UIMenuOpciones::RastroTiro() {
    Comodidad::RastroTiro(!Comodidad::RastroTiro());
    MarcasComodidad();
    AudioManagerSO::AudiosUI(0);
}

void UIMenuOpciones::PerderEnReposo() {
    Comodidad::PerderEnReposo(!Comodidad::PerderEnReposo());
    MarcasComodidad();
    AudioManagerSO::AudiosUI(0);
}

// The steps are guarded separately: without an audio manager the volume is still stored, and the
// mixer and icon are left alone.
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

// Applies without storing or playing a sound, which lets Start use it for the loaded option.
// Clearing the marks first leaves at most one lit.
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

void ConstruirComodidad(engine::GameObject& padre, UIMenuOpciones& opciones, const std::string& a,
                        float centroY) {
    auto sprite = [&a](const char* nombre) {
        return engine::Sprite::Load(a + "/sprites/ui/" + nombre + ".svg");
    };
    // A row points at the UIMenuOpciones fields it has to fill. A null marca singles out the
    // language button, which shows a name instead of a check mark.
    struct Interruptor {
        const char* nombre;
        const char* texto;
        engine::Button** boton;
        engine::GameObject** marca;
    };
    // Order here is order on screen. A new switch needs a row, its fields in UIMenuOpciones and a
    // handler in Start.
    const Interruptor interruptores[] = {
        {"BotonMovimientoReducido", "opciones.movimiento_reducido", &opciones._botonMovimientoReducido,
         &opciones._checkMovimientoReducido},
        {"BotonHudGrande", "opciones.hud_grande", &opciones._botonHudGrande, &opciones._checkHudGrande},
        {"BotonVueltaCamara", "opciones.vuelta_camara", &opciones._botonVueltaCamara,
         &opciones._checkVueltaCamara},
        {"BotonRastroTiro", "opciones.rastro_tiro", &opciones._botonRastroTiro, &opciones._checkRastroTiro},
        {"BotonPerderEnReposo", "opciones.perder_en_reposo", &opciones._botonPerderEnReposo,
         &opciones._checkPerderEnReposo},
        {"BotonPantallaCompleta", "opciones.pantalla_completa", &opciones._botonPantallaCompleta,
         &opciones._checkPantallaCompleta},
        {"BotonIdioma", "opciones.idioma", &opciones._botonIdioma, nullptr},
    };
    // The steps include the gaps: 540 leaves 20 between pills 520 wide, and 84 leaves 8 between
    // pills 76 high.
    constexpr float kAncho = 520.f, kAlto = 76.f, kPasoX = 540.f, kPasoY = 84.f;
    constexpr int kCuantos = static_cast<int>(std::size(interruptores));
    int n = 0;
    for (const Interruptor& i : interruptores) {
        // The last of an odd count sits alone, centred.
        const float x = n + 1 == kCuantos && kCuantos % 2 ? 0.f : (n % 2 == 0 ? -0.5f : 0.5f) * kPasoX;
        // Integer division puts two entries on a row. With seven, entries 0 and 1 sit at x -270
        // and 270 on the first row, and entry 6 sits at x 0, 3 * 84 = 252 below centroY.
        const float y = centroY - static_cast<float>(n / 2) * kPasoY;
        ++n;
        engine::Sprite* pastilla = engine::Sprite::Load(a + "/sprites/ui/boton_alargado_verde.svg");
        // The pill stretches along its straight middle; its round ends keep their shape.
        if (pastilla) pastilla->SetBorder(70.f, 0.f, 70.f, 0.f);
        engine::Button& b = engine::CreateButton(
            padre, i.nombre, {{0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {kAncho, kAlto}}, pastilla);
        // Sliced drawing uses the border set above, and the aspect must be free for the pill to
        // take the button's 520 x 76.
        if (auto* cara = b.gameObject().GetComponent<engine::Image>()) {
            cara->SetPreserveAspect(false);
            cara->SetType(engine::ImageType::Sliced);
        }
        *i.boton = &b;
        if (!i.marca) {  // the language: its name across the pill, no mark
            engine::RectTransform& etiqueta = engine::CreateUIElement(
                b.gameObject(), "Etiqueta", {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {kAncho - 140.f, kAlto - 8.f}});
            engine::Text& texto =
                engine::AddLabel(etiqueta, Tx(i.texto, {{"idioma", Tx("idioma." + textos::Idioma())}}), 30.f);
            // The label lies over the button, so it is taken out of pointer hits and leaves them
            // to the button.
            texto.SetRaycastTarget(false);
            texto.SetOutline({0.05f, 0.2f, 0.04f, 0.9f}, 3.f);
            continue;
        }
        // The box is centred 54 from the left edge and 56 wide, so it ends at 82; the label starts
        // at 98 and ends at 468, inside the 520 of the pill.
        engine::RectTransform& hueco = engine::CreateUIElement(
            b.gameObject(), "Hueco", {{0, 0.5f}, {0.5f, 0.5f}, {54.f, 0.f}, {56.f, 56.f}});
        engine::AddImage(hueco, sprite("casilla_marca")).SetRaycastTarget(false);
        engine::RectTransform& marca = engine::CreateUIElement(
            hueco.gameObject(), "Marca", {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {42.f, 42.f}});
        engine::AddImage(marca, sprite("marca")).SetRaycastTarget(false);
        engine::RectTransform& etiqueta = engine::CreateUIElement(
            b.gameObject(), "Etiqueta", {{0, 0.5f}, {0, 0.5f}, {98.f, 0.f}, {370.f, kAlto - 8.f}});
        engine::Text& texto =
            engine::AddLabel(etiqueta, Tx(i.texto), 30.f, engine::TextAlignment::MiddleLeft);
        texto.SetRaycastTarget(false);
        texto.SetOutline({0.05f, 0.2f, 0.04f, 0.9f}, 3.f);
        *i.marca = &marca.gameObject();
    }
}

}  // namespace Juego1
