#include "scenes/SingletonManager.h"

#include "audio/AudioManagerSO.h"
#include "audio/ConfiguracionSo.h"
#include "audio/UIMenuOpciones.h"
#include "core/TipoDeJuego.h"
#include "economy/DatosSO.h"
#include "engine/platform/Preferences.h"

namespace Juego1 {

void SingletonManager::Awake() {
    if (_cargado) return;
    TipoDeJuego::TipoDeJuegoSet(TipoDeJuegoEnum::Juego1);
    AudioManagerSO::audioManagerSO = _audioManagerSO;
    if (_configuracionSo) _configuracionSo->IniciarAwake();
    if (_ads) _ads(nullptr);
    if (_prefapTransicionScena) _prefapTransicionScena(nullptr);
    if (_datosSO) _datosSO->CargarDatos();
}

void SingletonManager::Start() {
    if (_cargado) return;
    _cargado = true;
    if (_audioManagerSO) _audioManagerSO->IniciarAudioManagerSo();
    AplicarAjustesGuardados();
}

// The stored volumes and frame rate take effect from the first frame of the run, not only once the
// options screen has been opened: a player who muted the music does not hear it at the next start.
void SingletonManager::AplicarAjustesGuardados() {
    const engine::Preferences& prefs = engine::Preferences::Shared();
    if (_audioManagerSO) {
        _audioManagerSO->AudioMixerMusica(prefs.GetFloat(AudioManagerSO::MUSICA_PREFAPS, 1.f));
        _audioManagerSO->AudioMixerSonido(prefs.GetFloat(AudioManagerSO::SONDIOS_PREFPS, 1.f));
    }
    if (_configuracionSo)
        _configuracionSo->TargetFrame(prefs.GetInt("ToogleFrameRate", UIMenuOpciones::kOpcionPorDefecto));
    Comodidad::Cargar();
}

}  // namespace Juego1
