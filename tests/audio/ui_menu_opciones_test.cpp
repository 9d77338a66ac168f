/*
 * Works the options screen through its sliders and buttons and checks that each change reaches the
 * live setting, the mark or icon on screen, and the stored preferences. A restart is imitated by
 * opening the same data folder again and building a new screen, so what comes back must have been
 * written. The comfort switches, the display and the current audio manager are process-wide, and
 * TearDown resets those the tests change. The last tests cover the window's size and full-screen
 * mode, with their order of precedence.
 */
#include <memory>

#include "audio/AudioManagerSO.h"
#include "audio/ConfiguracionSo.h"
#include "audio/UIMenuOpciones.h"
#include "economy/save_fixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/World.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Display.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIBuilder.h"
#include "support/EngineFixture.h"

namespace {

using Juego1::AudioManagerSO;
using Juego1::UIMenuOpciones;

// The options screen in a scene of its own: two sliders with icons, three frame-rate buttons with
// check marks.
class OpcionesTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Each test starts from its own empty folder, which is what makes it a first run. It must
        // be open before a screen is built, because the screen reads the preferences.
        ASSERT_TRUE(engine::OpenDataFolder(folder.path()).Ok());
        audio.ConfigurarMezclador(mezclador);
        for (int i = 0; i < 3; ++i)
            iconos[static_cast<size_t>(i)] =
                engine::Sprite::Load(std::string(RESORTERA_SOURCE_DIR "/assets/sprites/ui/") + kIconos[i]);
        // The order is the one the manager's icon indices expect: music, sound, muted.
        audio._spritesBotonesAudio = {iconos[0], iconos[1], iconos[2]};
        AudioManagerSO::audioManagerSO = &audio;
    }
    void TearDown() override {
        // audio is destroyed with the fixture, so the static pointer must not keep its address.
        AudioManagerSO::audioManagerSO = nullptr;
        Juego1::Comodidad::MovimientoReducido(false);  // process-wide: leave it as a first run has it
        Juego1::Comodidad::HudGrande(false);
        Juego1::Comodidad::VueltaCamara(true);
        Juego1::Comodidad::RastroTiro(true);
        Juego1::Comodidad::PerderEnReposo(true);
        engine::Display::SetTargetFrameRate(0);
        EngineFixture::TearDown();
    }

    // Builds the screen as a menu scene would and runs its first frame.
    UIMenuOpciones& Abrir() {
        // Lets a test open the screen twice. Clearing destroys the previous screen, so a reference
        // from an earlier call must not be used afterwards.
        engine::World::Get().Clear();
        engine::GameObject& canvas = engine::World::Get().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        auto& o = canvas.AddComponent<UIMenuOpciones>();
        // The first pass fills the music slider and its icon, the second those for the effects.
        for (int i = 0; i < 2; ++i) {
            engine::RectTransform& r = engine::CreateUIElement(canvas, "Slider", {});
            (i == 0 ? o._sliderMusica : o._sliderSonidos) = &r.gameObject().AddComponent<engine::Slider>();
            (i == 0 ? o._imageMusica : o._imageSonido) = &engine::AddImage(r, nullptr);
        }
        for (int i = 0; i < 3; ++i) {
            o._togglesBotones[static_cast<size_t>(i)] = &engine::CreateButton(canvas, "Opcion", {}, nullptr);
            o._checkToggles[static_cast<size_t>(i)] =
                &engine::CreateUIElement(canvas, "Check", {}).gameObject();
        }
        o._configuracionSo = &configuracion;
        // Fills in the comfort buttons and marks of o that the tests use. Like the fields above,
        // they must be set before the first frame runs, when the screen brings its controls in
        // line with the settings.
        Juego1::ConstruirComodidad(canvas, o, RESORTERA_SOURCE_DIR "/assets", -200.f);
        Frames(1);
        return o;
    }
    // Gathers the three marks in one value, so a test checks in a single comparison that exactly
    // one option is on.
    static std::array<bool, 3> Marcas(const UIMenuOpciones& o) {
        return {o._checkToggles[0]->ActiveSelf(), o._checkToggles[1]->ActiveSelf(),
                o._checkToggles[2]->ActiveSelf()};
    }

    // Lives as long as the fixture, so a second OpenDataFolder in the same test finds what the
    // first run stored.
    save_test::TempFolder folder;
    engine::AudioMixer mezclador;
    AudioManagerSO audio;
    Juego1::ConfiguracionSo configuracion;
    // Same order as the sprites given to the manager; the icon checks rely on these positions.
    static constexpr const char* kIconos[3] = {"icono_musica.svg", "icono_sonido.svg", "icono_silencio.svg"};
    std::array<const engine::Sprite*, 3> iconos{};
};

TEST_F(OpcionesTest, FirstRunHasBothSlidersAtOneAndTheLastOptionCheckedWithoutWriting) {
    UIMenuOpciones& o = Abrir();
    EXPECT_FLOAT_EQ(o._sliderMusica->Value(), 1.f);
    EXPECT_FLOAT_EQ(o._sliderSonidos->Value(), 1.f);
    EXPECT_FLOAT_EQ(*mezclador.GetFloat(AudioManagerSO::MUSICA), 0.f);
    EXPECT_EQ(Marcas(o), (std::array<bool, 3>{false, false, true}));
    // The target that goes with the third option; the first one sets 30.
    EXPECT_EQ(engine::Display::TargetFrameRate(), 999);
    // Showing the defaults must not count as a choice: placing the sliders and the mark while the
    // screen opens may not create the preferences file.
    EXPECT_FALSE(save_test::Exists(folder / engine::Preferences::kFileName));
    EXPECT_EQ(o._imageMusica->GetSprite(), iconos[0]);
    EXPECT_EQ(o._imageSonido->GetSprite(), iconos[1]);
}

TEST_F(OpcionesTest, MusicSliderAtItsMinimumMutesAndIsStoredAtOnce) {
    UIMenuOpciones& o = Abrir();
    o._sliderMusica->SetValue(0.f);  // clamps to the minimum
    // The fallback of -1 lies outside the slider's range, so a value that was never stored cannot
    // pass for the minimum.
    EXPECT_FLOAT_EQ(engine::Preferences::Shared().GetFloat("MusicaVolumen", -1),
                    UIMenuOpciones::kVolumenMinimo);
    EXPECT_NEAR(*mezclador.GetFloat(AudioManagerSO::MUSICA), -80.f, 1e-3f);
    EXPECT_EQ(o._imageMusica->GetSprite(), iconos[2]);
    // Leaving the minimum must bring the normal icon back. Half volume is 20 * log10(0.5) =
    // -6.0206 dB.
    o._sliderMusica->SetValue(0.5f);
    EXPECT_EQ(o._imageMusica->GetSprite(), iconos[0]);
    EXPECT_NEAR(*mezclador.GetFloat(AudioManagerSO::MUSICA), -6.0206f, 1e-3f);
}

TEST_F(OpcionesTest, ChosenFrameRateAndVolumesSurviveARestart) {
    {
        UIMenuOpciones& o = Abrir();
        o._togglesBotones[0]->Click();
        EXPECT_EQ(Marcas(o), (std::array<bool, 3>{true, false, false}));
        EXPECT_EQ(engine::Display::TargetFrameRate(), 30);
        o._sliderSonidos->SetValue(0.25f);
    }
    // Takes away the 30 left by the click, so that finding 30 again proves it came from the stored
    // option.
    engine::Display::SetTargetFrameRate(0);
    ASSERT_TRUE(engine::OpenDataFolder(folder.path()).Ok());  // a new run reads the stored file
    UIMenuOpciones& o = Abrir();
    EXPECT_EQ(Marcas(o), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(engine::Display::TargetFrameRate(), 30);
    EXPECT_FLOAT_EQ(o._sliderSonidos->Value(), 0.25f);
    // The stored 0.25 has to reach the mixer as well as the slider: 20 * log10(0.25) = -12.0412
    // dB.
    EXPECT_NEAR(*mezclador.GetFloat(AudioManagerSO::SONIDOS_EFECTOS), -12.0412f, 1e-3f);
}

TEST_F(OpcionesTest, ComfortSwitchesAreStoredAtOnceAndComeBackAtTheNextBoot) {
    {
        UIMenuOpciones& o = Abrir();
        EXPECT_FALSE(o._checkMovimientoReducido->ActiveSelf()) << "off on a first run";
        EXPECT_FALSE(o._checkHudGrande->ActiveSelf());
        EXPECT_EQ(o._botonMovimientoReducido->gameObject().Name(), "BotonMovimientoReducido");
        EXPECT_EQ(o._botonHudGrande->gameObject().Name(), "BotonHudGrande");
        o._botonMovimientoReducido->Click();
        o._botonHudGrande->Click();
        EXPECT_TRUE(o._checkMovimientoReducido->ActiveSelf());
        EXPECT_TRUE(o._checkHudGrande->ActiveSelf());
        EXPECT_TRUE(Juego1::Comodidad::MovimientoReducido());
        EXPECT_FLOAT_EQ(Juego1::Comodidad::EscalaHud(), Juego1::Comodidad::kEscalaHudGrande);
        // The fallback is the opposite of the expected value, here and in the checks after
        // switching off, so a missing key fails instead of looking right.
        EXPECT_EQ(engine::Preferences::Shared().GetInt("MovimientoReducido", 0), 1);
        EXPECT_EQ(engine::Preferences::Shared().GetInt("HudGrande", 0), 1);
        o._botonHudGrande->Click();  // and off again
        EXPECT_FALSE(o._checkHudGrande->ActiveSelf());
        EXPECT_EQ(engine::Preferences::Shared().GetInt("HudGrande", 1), 0);
    }
    // A new run: the boot reads the stored file before any screen opens.
    ASSERT_TRUE(engine::OpenDataFolder(folder.path()).Ok());
    // Loads the switches without any screen, so the values checked next do not depend on the
    // options menu being opened.
    Juego1::Comodidad::Cargar();
    EXPECT_TRUE(Juego1::Comodidad::MovimientoReducido());
    EXPECT_FALSE(Juego1::Comodidad::HudGrande());
    EXPECT_LT(Juego1::Comodidad::AlfaDestello(), 1.f) << "softer flashes";
    UIMenuOpciones& o = Abrir();
    EXPECT_TRUE(o._checkMovimientoReducido->ActiveSelf());
    EXPECT_FALSE(o._checkHudGrande->ActiveSelf());
}

// The camera's return, the trace and the quick loss are on until the player turns them off; each is
// stored as it changes, and a missing key reads as on.
TEST_F(OpcionesTest, TheOnByDefaultSwitchesTurnOffAndStayOff) {
    // Describes one switch, so a single loop can test all three. The member pointers pick its
    // button and mark out of whichever screen is open.
    struct Interruptor {
        // The preference key; with "Boton" in front it is also the name of the button's object.
        const char* clave;
        engine::Button* UIMenuOpciones::*boton;
        engine::GameObject* UIMenuOpciones::*marca;
        // Reads the live setting, apart from the mark, so the two cannot disagree unnoticed.
        bool (*valor)();
    };
    const Interruptor interruptores[] = {
        {"VueltaCamara", &UIMenuOpciones::_botonVueltaCamara, &UIMenuOpciones::_checkVueltaCamara,
         [] { return Juego1::Comodidad::VueltaCamara(); }},
        {"RastroTiro", &UIMenuOpciones::_botonRastroTiro, &UIMenuOpciones::_checkRastroTiro,
         [] { return Juego1::Comodidad::RastroTiro(); }},
        {"PerderEnReposo", &UIMenuOpciones::_botonPerderEnReposo, &UIMenuOpciones::_checkPerderEnReposo,
         [] { return Juego1::Comodidad::PerderEnReposo(); }},
    };
    // Nothing is stored yet, so every switch must come out on from its missing key.
    Juego1::Comodidad::Cargar();
    UIMenuOpciones& o = Abrir();
    for (const Interruptor& i : interruptores) {
        EXPECT_TRUE(i.valor()) << i.clave << ": on on a first run";
        EXPECT_TRUE((o.*i.marca)->ActiveSelf()) << i.clave;
        EXPECT_EQ((o.*i.boton)->gameObject().Name(), std::string("Boton") + i.clave);
        (o.*i.boton)->Click();
        EXPECT_FALSE(i.valor()) << i.clave;
        EXPECT_FALSE((o.*i.marca)->ActiveSelf()) << i.clave;
        EXPECT_EQ(engine::Preferences::Shared().GetInt(i.clave, 1), 0) << i.clave;
    }
    // Reopening and loading again must find the stored zeros; falling back to the default would
    // turn the switches on.
    ASSERT_TRUE(engine::OpenDataFolder(folder.path()).Ok());
    Juego1::Comodidad::Cargar();
    for (const Interruptor& i : interruptores)
        EXPECT_FALSE(i.valor()) << i.clave << ": still off at the next boot";
}

}  // namespace

namespace {

// The window opens with the command line's size, else the one stored, else one fitted to the display;
// full screen when asked for or stored.
TEST_F(OpcionesTest, TheWindowsSettingsComeFromTheCommandLineThenTheStore) {
    using Juego1::Ventana;
    // A width and height of 0 stand for no size on the command line.
    engine::WindowSettings w = Ventana::Ajustes(0, 0, false);
    EXPECT_EQ(w.width, 0) << "nothing stored: fitted to the display";
    EXPECT_FALSE(w.fullScreen);
    engine::Preferences& prefs = engine::Preferences::Shared();
    ASSERT_TRUE(prefs.SetInt(Ventana::kClaveAncho, 1000).Ok());
    ASSERT_TRUE(prefs.SetInt(Ventana::kClaveAlto, 500).Ok());
    w = Ventana::Ajustes(0, 0, false);
    EXPECT_EQ(w.width, 1000);
    EXPECT_EQ(w.height, 500);
    EXPECT_TRUE(w.shrinkToDisplay) << "a size stored on a larger screen must still fit";
    // 1000 by 500 is still stored, so getting 800 by 600 shows that the command line wins. A size
    // asked for explicitly is also taken as it is, without shrinking.
    w = Ventana::Ajustes(800, 600, true);
    EXPECT_EQ(w.width, 800);
    EXPECT_EQ(w.height, 600);
    EXPECT_FALSE(w.shrinkToDisplay);
    EXPECT_TRUE(w.fullScreen);
    ASSERT_TRUE(prefs.SetInt(Ventana::kClavePantallaCompleta, 1).Ok());
    // The command line does not ask for full screen here, so the stored 1 alone must be enough.
    EXPECT_TRUE(Ventana::Ajustes(0, 0, false).fullScreen);
}

// The switch goes full screen and back, its mark follows (F11 included), and each change is stored.
TEST_F(OpcionesTest, TheFullScreenSwitchIsStoredAndItsMarkFollowsTheWindow) {
    // The full-screen switch acts on an open display; a headless one serves without showing a
    // window.
    ASSERT_TRUE(engine::Display::OpenHeadless(640, 360));
    // Registers the listener that stores window changes, so it has to come before the first
    // change. The id it returns is needed to remove it at the end.
    const int escucha = Juego1::Ventana::Recordar();
    UIMenuOpciones& o = Abrir();
    ASSERT_NE(o._botonPantallaCompleta, nullptr);
    EXPECT_EQ(o._botonPantallaCompleta->gameObject().Name(), "BotonPantallaCompleta");
    EXPECT_FALSE(o._checkPantallaCompleta->ActiveSelf());
    o._botonPantallaCompleta->Click();
    // The mark follows the window's state when a frame runs, not inside the click.
    Frames(1);
    EXPECT_TRUE(engine::Display::FullScreen());
    EXPECT_TRUE(o._checkPantallaCompleta->ActiveSelf());
    EXPECT_EQ(engine::Preferences::Shared().GetInt("PantallaCompleta", 0), 1);
    // Changes the window without touching the button, so both the mark and the stored value must
    // follow the display itself.
    engine::Display::SetFullScreen(false);  // as F11 does
    Frames(1);
    EXPECT_FALSE(o._checkPantallaCompleta->ActiveSelf());
    EXPECT_EQ(engine::Preferences::Shared().GetInt("PantallaCompleta", 1), 0);
    // The display outlives the test; a listener left behind would go on storing the changes made
    // by later tests.
    engine::Display::RemoveListener(escucha);
    engine::Display::Close();
}

}  // namespace
