/*
 * Runs the start-up once: Awake selects the game, then loads settings and records; Start raises
 * _cargado, after which both return at once.
 */
#include "core/SingletonManager.h"

#include "audio/AudioManagerSO.h"
#include "audio/ConfiguracionSo.h"
#include "core/TipoDeJuego.h"
#include "economy/DatosSO.h"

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
    // Raised here and not in Awake, since Start tests the same flag and would then skip the audio.
    _cargado = true;
    if (_audioManagerSO) _audioManagerSO->IniciarAudioManagerSo();
}

}  // namespace Juego1
