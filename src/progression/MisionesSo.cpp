/*
 * Tallies counted events per requirement during a level, adds them to the stored quest record on a
 * win, and works out from that record which missions are finished. Missions refer to requirements
 * by index, so several can share one stored counter. Completeness is computed on demand from that
 * counter; only claims are stored as flags. The display order is a snapshot in indexOrder, so it
 * has to be recomputed after progress or claims change.
 */
#include "progression/MisionesSo.h"

#include <algorithm>
#include <numeric>

#include "core/TipoDeJuego.h"
#include "economy/DatosSO.h"
#include "economy/Saturado.h"
#include "progression/Cantidades.h"

namespace Juego1 {

namespace {

constexpr int kCantidadMaxima = static_cast<int>(kCantidades.back().first);
// One above the cap on progress, so a finished or claimed mission sorts ahead of an unfinished
// one.
constexpr int kClaveCompleta = kCantidadMaxima + 1;

}  // namespace

bool MisionesSo::DelJuegoActual() const {
    return _juegoIndex == TipoDeJuego::TipoDeJuegoIndex();
}

void MisionesSo::MisionSumar(int index, int id) {
    if (index < 0 || index >= _length || static_cast<std::size_t>(index) >= misionesRequisitos.size()) return;
    if (misionesRequisitos[static_cast<std::size_t>(index)].id != id) return;
    MisionSumar(index);
}

void MisionesSo::MisionSumar(int index) {
    if (index < 0 || index >= _length || static_cast<std::size_t>(index) >= _datos.size()) return;
    Sumar(_datos[static_cast<std::size_t>(index)], 1);
}

void MisionesSo::IStart() {
    if (!DelJuegoActual()) return;
    _length = static_cast<int>(misionesRequisitos.size());
    // Resizes and zeroes in one step, whatever an earlier level left behind.
    _datos.assign(misionesRequisitos.size(), 0);
    _cantidadMaxima = kCantidadMaxima;
}

void MisionesSo::IReset() {
    // The size is kept, so reports go on counting after a reset; after Clear they need a new
    // IStart.
    std::fill(_datos.begin(), _datos.end(), 0);
}

void MisionesSo::Clear() {
    _datos.clear();
    _length = 0;
}

void MisionesSo::Victoria() {
    Quest* q = DelJuegoActual() ? QuestActual() : nullptr;
    if (!q) return;
    // The shorter list sets the limit, so a stored record of another length is never indexed past
    // its end.
    const std::size_t n = std::min(_datos.size(), q->progresoQuest.size());
    for (std::size_t r = 0; r < n; ++r) {
        Sumar(q->progresoQuest[r], _datos[r]);
        // With 240 stored and a tally of 30, the progress ends at 250, not 270.
        q->progresoQuest[r] = std::clamp(q->progresoQuest[r], 0, _cantidadMaxima);
    }
    DatosSO::GuardarDatos2();
}

// Neither checks the claim nor saves; BotonReclamar does both around this call. The numeric value
// of the amount enum is the quantity paid.
void MisionesSo::ObtenerRecompensa(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= listaMisionesSo.size()) return;
    const ListaMisionesSo& m = listaMisionesSo[static_cast<std::size_t>(index)];
    const int tipo = m.TipoDeRecompensas();
    if (tipo < 0 || static_cast<std::size_t>(tipo) >= eventosRecompensas.size()) return;
    Pagar(eventosRecompensas[static_cast<std::size_t>(tipo)], static_cast<int>(m.CantidadRecompensa()));
}

// indexOrder is not touched here, so a list on display needs OrdenarIndexArrayMisiones and a
// redraw afterwards.
void MisionesSo::Resetear() {
    Datos2Juegos* progreso = DatosSO::Datos2Juegos();
    if (!progreso || !progreso->Data2().Misiones()) return;
    Quest& q = *progreso->Data2().Misiones();
    std::fill(q.misionesReclamadas.begin(), q.misionesReclamadas.end(), false);
    std::fill(q.progresoQuest.begin(), q.progresoQuest.end(), 0);
    DatosSO::GuardarDatos2();
}

// The pointer leads into the loaded record itself: what is written through it is what the next
// GuardarDatos2 saves.
Quest* MisionesSo::QuestActual() {
    Datos2Juegos* progreso = DatosSO::Datos2Juegos();
    if (!progreso || !progreso->Data2().Misiones()) return nullptr;
    return &*progreso->Data2().Misiones();
}

// The caller must pass a valid m. A requirement without a stored counter gives 0. A stored 40
// against a goal of 25 gives 25, which Completa accepts as reached.
int MisionesSo::Progreso(const Quest& q, int m) const {
    const ListaMisionesSo& mision = listaMisionesSo[static_cast<std::size_t>(m)];
    const int r = mision.TipoDeMisiones();
    const int p = r >= 0 && static_cast<std::size_t>(r) < q.progresoQuest.size()
                      ? q.progresoQuest[static_cast<std::size_t>(r)]
                      : 0;
    return std::clamp(p, 0, static_cast<int>(mision.CantidadAlcanzar()));
}

bool MisionesSo::Completa(const Quest& q, int m) const {
    return Progreso(q, m) >=
           static_cast<int>(listaMisionesSo[static_cast<std::size_t>(m)].CantidadAlcanzar());
}

int MisionesSo::CantidadAReclamar(const Quest& q) const {
    int n = 0;
    for (int m = 0; m < static_cast<int>(listaMisionesSo.size()); ++m) {
        const bool reclamada = static_cast<std::size_t>(m) < q.misionesReclamadas.size() &&
                               q.misionesReclamadas[static_cast<std::size_t>(m)];
        if (!reclamada && Completa(q, m)) ++n;
    }
    return n;
}

void MisionesSo::OrdenarIndexArrayMisiones(const Quest& q) {
    const int n = static_cast<int>(listaMisionesSo.size());
    std::vector<int> claves(static_cast<std::size_t>(n));
    for (int m = 0; m < n; ++m) {
        const bool reclamada = static_cast<std::size_t>(m) < q.misionesReclamadas.size() &&
                               q.misionesReclamadas[static_cast<std::size_t>(m)];
        // The key is the raw count, not the share of the goal: an unfinished 40 of 250 is listed
        // before 9 of 10.
        claves[static_cast<std::size_t>(m)] = reclamada || Completa(q, m) ? kClaveCompleta : Progreso(q, m);
    }
    std::vector<int> orden(static_cast<std::size_t>(n));
    std::iota(orden.begin(), orden.end(), 0);
    // Stable: equal keys keep the authored order, so the list does not shuffle between refreshes.
    std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) {
        // The comparison must stay strict; >= would call equal keys ordered both ways, which the
        // sort does not allow.
        return claves[static_cast<std::size_t>(a)] > claves[static_cast<std::size_t>(b)];
    });
    // Keys 3, 251, 3, 7 give the order 1, 3, 0, 2: list position 0 shows mission 1, and the two
    // equal keys keep their places.
    for (int j = 0; j < n; ++j)
        listaMisionesSo[static_cast<std::size_t>(j)].indexOrder = orden[static_cast<std::size_t>(j)];
}

}  // namespace Juego1
