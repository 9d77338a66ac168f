#pragma once
// Start-up configuration read by the boot: the tween facility's reserved capacity, the physics
// simulation mode, and the frame rate of each option of the options screen. Also the comfort options
// (Comodidad), stored with the other settings and applied at boot.

#include <array>

#include "engine/core/Asset.h"
#include "engine/physics/Physics.h"
#include "engine/render/Display.h"

namespace Juego1 {

class ConfiguracionSo : public engine::Asset {
  public:
    // Automatic: the world steps itself; the level choice switches to Script until the level is built.
    engine::SimulationMode simulationMode2D = engine::SimulationMode::Automatic;
    int cantidadTweenInicialTween = 50;
    int cantidadSecuenciasInicialTween = 15;
    std::array<int, 3> targetFrameRate{30, 60, 999};

    // Once per run, at boot: reserves the tweens and sequences and sets the simulation mode.
    void IniciarAwake();
    // The app's frame-rate cap becomes targetFrameRate[index] (an index outside 0..2 does nothing).
    void TargetFrame(int index);
};

// Comfort options: reduced motion (no camera shake or time dip, softer flashes) and a larger HUD, off
// unless chosen; the camera's return to the level's framing after a shot, the last shot's trace and the
// lose panel as soon as a lost level has come to rest, on unless turned off. Stored in the preference
// store under their keys (0 or 1; missing means the default), loaded at boot and changed from the
// options screen.
class Comodidad {
  public:
    Comodidad() = delete;

    static constexpr const char* kClaveMovimientoReducido = "MovimientoReducido";
    static constexpr const char* kClaveHudGrande = "HudGrande";
    static constexpr const char* kClaveVueltaCamara = "VueltaCamara";
    static constexpr const char* kClaveRastroTiro = "RastroTiro";
    static constexpr const char* kClavePerderEnReposo = "PerderEnReposo";
    static constexpr float kEscalaHudGrande = 1.25f;
    static constexpr float kAlfaDestelloSuave = 0.4f;

    static bool MovimientoReducido() { return _movimientoReducido; }
    static bool HudGrande() { return _hudGrande; }
    static bool VueltaCamara() { return _vueltaCamara; }
    static bool RastroTiro() { return _rastroTiro; }
    static bool PerderEnReposo() { return _perderEnReposo; }
    // Sets and stores at once.
    static void MovimientoReducido(bool activo);
    static void HudGrande(bool activo);
    static void VueltaCamara(bool activo);
    static void RastroTiro(bool activo);
    static void PerderEnReposo(bool activo);
    // Reads them all from the preference store (at boot).
    static void Cargar();

    // The HUD's scale, and the starting opacity of a white flash.
    static float EscalaHud() { return _hudGrande ? kEscalaHudGrande : 1.f; }
    static float AlfaDestello() { return _movimientoReducido ? kAlfaDestelloSuave : 1.f; }

  private:
    static inline bool _movimientoReducido = false;
    static inline bool _hudGrande = false;
    static inline bool _vueltaCamara = true;
    static inline bool _rastroTiro = true;
    static inline bool _perderEnReposo = true;
};

// The window: its size when last resized ("VentanaAncho", "VentanaAlto", window points) and full screen
// ("PantallaCompleta", 0 or 1), stored with the other settings. F11 and the options switch change it.
class Ventana {
  public:
    Ventana() = delete;

    static constexpr const char* kClaveAncho = "VentanaAncho";
    static constexpr const char* kClaveAlto = "VentanaAlto";
    static constexpr const char* kClavePantallaCompleta = "PantallaCompleta";

    // What the window opens with: `ancho` x `alto` when given (both above 0, as the command line asks),
    // else the stored size shrunk into the display, else the largest 16:9 area that fits it; full
    // screen when `pantallaCompleta` or stored.
    static engine::WindowSettings Ajustes(int ancho, int alto, bool pantallaCompleta);
    // From now on every change of the window's size (while windowed) and of full screen is stored;
    // returns the display listener's id (Display::RemoveListener ends it).
    static int Recordar();
    // The options switch: full screen on or off (stored through Recordar's listener).
    static void CambiarPantallaCompleta();
};

}  // namespace Juego1
