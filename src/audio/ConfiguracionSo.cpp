/*
 * Applies the engine settings needed at boot and keeps the player's comfort and window choices in
 * the shared preference store. Comfort values live in static fields: Cargar fills them from the
 * store and a setter changes field and store together, so Cargar has to run before the getters
 * reflect stored choices. Window state takes another path: Ajustes reads the stored size and mode
 * for opening, and the listener installed by Recordar writes them back when the display reports a
 * change.
 */
#include "audio/ConfiguracionSo.h"

#include "engine/platform/Preferences.h"
#include "engine/render/Display.h"
#include "engine/tween/Tweens.h"

namespace Juego1 {

void ConfiguracionSo::IniciarAwake() {
    engine::Tweens::Reserve(cantidadTweenInicialTween, cantidadSecuenciasInicialTween);
    engine::Physics::SetSimulationMode(simulationMode2D);
}

void ConfiguracionSo::TargetFrame(int index) {
    // The options screen passes a stored number here, so it can be out of range. Negatives are
    // refused before the cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(targetFrameRate.size())) return;
    engine::Display::SetTargetFrameRate(targetFrameRate[static_cast<size_t>(index)]);
}

namespace {

void Guardar(bool& campo, const char* clave, bool activo) {
    campo = activo;
    // In force for this run either way; a failed write only loses it at the next start.
    (void)engine::Preferences::Shared().SetInt(clave, activo ? 1 : 0);
}

// A stored number other than 0 counts as on, so 2 reads as true.
bool Leer(const engine::Preferences& prefs, const char* clave, bool porDefecto) {
    return prefs.GetInt(clave, porDefecto ? 1 : 0) != 0;
}

}  // namespace

void Comodidad::MovimientoReducido(bool activo) {
    Guardar(_movimientoReducido, kClaveMovimientoReducido, activo);
}

void Comodidad::HudGrande(bool activo) {
    Guardar(_hudGrande, kClaveHudGrande, activo);
}

void Comodidad::VueltaCamara(bool activo) {
    Guardar(_vueltaCamara, kClaveVueltaCamara, activo);
}

void Comodidad::RastroTiro(bool activo) {
    Guardar(_rastroTiro, kClaveRastroTiro, activo);
}

void Comodidad::PerderEnReposo(bool activo) {
    Guardar(_perderEnReposo, kClavePerderEnReposo, activo);
}

void Comodidad::Cargar() {
    const engine::Preferences& prefs = engine::Preferences::Shared();
    // These defaults repeat the field initialisers in the header; keep the two in step.
    _movimientoReducido = Leer(prefs, kClaveMovimientoReducido, false);
    _hudGrande = Leer(prefs, kClaveHudGrande, false);
    _vueltaCamara = Leer(prefs, kClaveVueltaCamara, true);
    _rastroTiro = Leer(prefs, kClaveRastroTiro, true);
    _perderEnReposo = Leer(prefs, kClavePerderEnReposo, true);
}

engine::WindowSettings Ventana::Ajustes(int ancho, int alto, bool pantallaCompleta) {
    const engine::Preferences& prefs = engine::Preferences::Shared();
    engine::WindowSettings w;
    // Both sides are needed: 800 x 0 falls through to the stored size.
    if (ancho > 0 && alto > 0) {
        w.width = ancho;
        w.height = alto;
    } else {
        // A size stored on a larger display must still fit this one.
        w.width = prefs.GetInt(kClaveAncho, 0);
        w.height = prefs.GetInt(kClaveAlto, 0);
        w.shrinkToDisplay = true;
    }
    // The argument can add full screen but not remove it: with false, a stored 1 still opens full
    // screen.
    w.fullScreen = pantallaCompleta || prefs.GetInt(kClavePantallaCompleta, 0) != 0;
    return w;
}

int Ventana::Recordar() {
    return engine::Display::AddWindowListener([](bool redimensionada) {
        engine::Preferences& prefs = engine::Preferences::Shared();
        const bool completa = engine::Display::FullScreen();
        if (prefs.GetInt(kClavePantallaCompleta, 0) != (completa ? 1 : 0))
            (void)prefs.SetInt(kClavePantallaCompleta, completa ? 1 : 0);
        // Only the size a resize reports: right after leaving full screen the window still has the
        // desktop's size until the system gives the windowed one back.
        if (!redimensionada || completa || engine::Display::Headless()) return;
        int ancho = 0, alto = 0;
        engine::Display::WindowSize(ancho, alto);
        if (ancho <= 0 || alto <= 0) return;
        if (prefs.GetInt(kClaveAncho, 0) != ancho) (void)prefs.SetInt(kClaveAncho, ancho);
        if (prefs.GetInt(kClaveAlto, 0) != alto) (void)prefs.SetInt(kClaveAlto, alto);
    });
}

void Ventana::CambiarPantallaCompleta() {
    engine::Display::SetFullScreen(!engine::Display::FullScreen());
}

}  // namespace Juego1
