/*
 * Collects the record writes of one change and sends them to the journal together. The outermost
 * transaction registers itself in _abierta, Guardar adds notes to it, and Confirmar, called
 * directly or by the destructor, writes them once. The callbacks run after a successful write; a
 * failed one restores the records if the transaction asks for it.
 */
#include "economy/TransaccionGuardado.h"

#include "audio/AudioManagerSO.h"
#include "audio/Sonidos.h"
#include "core/EstadoPartida.h"
#include "economy/AvisoGuardado.h"
#include "economy/DatosSO.h"
#include "economy/IMostrarMonedas.h"
#include "engine/platform/Files.h"

namespace Juego1 {

TransaccionGuardado::TransaccionGuardado(AlFallar alFallar)
    : _externa(_abierta == nullptr), _alFallar(alFallar) {
    if (_externa) _abierta = this;
}

TransaccionGuardado::~TransaccionGuardado() {
    Confirmar();
    if (_abierta == this) _abierta = nullptr;
}

bool TransaccionGuardado::Guardar(EntradaDiario entrada, std::function<void()> alGuardar) {
    if (_abierta) {
        // The latest content of a file wins, and the callback of the replaced note is dropped with
        // it.
        std::erase_if(_abierta->_notas, [&](const Nota& n) { return n.entrada.nombre == entrada.nombre; });
        _abierta->_notas.push_back({std::move(entrada), std::move(alGuardar)});
        return true;
    }
    // This registers itself as the open transaction, so the nested Guardar call takes the branch
    // above.
    TransaccionGuardado sola;
    Guardar(std::move(entrada), std::move(alGuardar));
    return sola.Confirmar();
}

bool TransaccionGuardado::Confirmar() {
    if (!_externa || _confirmada) return true;
    _confirmada = true;
    // Closed before the callbacks run: a save made by one of them opens its own transaction
    // instead of growing _notas during the loop.
    _abierta = nullptr;
    if (_notas.empty()) return true;
    // Looking only (--print-records) or evaluating (batch): nothing is written and nothing undone.
    if (engine::DataFolderReadOnly() || _soloEnMemoria) return true;
    std::vector<EntradaDiario> entradas;
    for (const Nota& n : _notas) entradas.push_back(n.entrada);
    _ultimoFallo = !DiarioGuardado::Confirmar(entradas);
    if (_ultimoFallo) {
        if (_alFallar == AlFallar::Deshacer) Rechazar();
        return false;
    }
    for (const Nota& n : _notas)
        if (n.alGuardar) n.alGuardar();
    return true;
}

void TransaccionGuardado::Rechazar() {
    // Restoring comes first, or the HUD would show the undone amounts again.
    DatosSO::Restaurar();
    if (IMostrarMonedas* hud = EstadoPartida::Actual().mostrarMonedas) hud->ActualizarTextos();
    if (AvisoGuardado* aviso = EstadoPartida::Actual().avisoGuardado) aviso->Mostrar();
    AudioManagerSO::AudiosUI(SonidoUI::kRechazo);
}

}  // namespace Juego1
