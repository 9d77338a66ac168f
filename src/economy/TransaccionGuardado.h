#pragma once
// One change of the player's, saved as one: while a transaction is open, every record write the change
// asks for (DatosSO::GuardarDatos1/2/3) is only noted, and Confirmar writes them all together through
// the save journal. When that cannot be written the change is undone: every record in memory goes back
// to what is on disk, the counters are refreshed, and the player sees a short message and hears the
// refusal sound. A write asked for outside any transaction is a transaction of its own. A transaction
// opened while another is open joins it: the outer one confirms.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/DiarioGuardado.h"

namespace Juego1 {

class TransaccionGuardado {
  public:
    // Deshacer for the player's changes; Conservar for a conversion of old files, whose result stays in
    // memory when it cannot be written (the old files stay too, and the next start converts again).
    enum class AlFallar { Deshacer, Conservar };

    explicit TransaccionGuardado(AlFallar alFallar = AlFallar::Deshacer);
    // Confirms what is still unconfirmed.
    ~TransaccionGuardado();
    TransaccionGuardado(const TransaccionGuardado&) = delete;
    TransaccionGuardado& operator=(const TransaccionGuardado&) = delete;

    // Writes every noted file; false when the change could not be saved (and was undone). A joined
    // transaction confirms nothing and answers true.
    bool Confirmar();

    // Notes a file of the open change, replacing an earlier note of the same file; `alGuardar` runs
    // once it is durable. With no transaction open, saves it at once. False when that save failed.
    static bool Guardar(EntradaDiario entrada, std::function<void()> alGuardar = {});

    // The run's last save failed (the process then ends with a non-zero status).
    static bool UltimoFallo() { return _ultimoFallo; }
    // From now on changes stay in memory and nothing is written (batch jobs, which evaluate shots).
    static void SoloEnMemoria(bool si) { _soloEnMemoria = si; }
    // Tests: forget the last outcome.
    static void Olvidar() { _ultimoFallo = false; }

  private:
    struct Nota {
        EntradaDiario entrada;
        std::function<void()> alGuardar;
    };
    static void Rechazar();

    bool _externa;
    bool _confirmada = false;
    AlFallar _alFallar;
    std::vector<Nota> _notas;

    static inline TransaccionGuardado* _abierta = nullptr;
    static inline bool _ultimoFallo = false;
    static inline bool _soloEnMemoria = false;
};

}  // namespace Juego1
