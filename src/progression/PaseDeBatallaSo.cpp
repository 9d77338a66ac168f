/*
 * Pays a pass reward by index, counts the rewards still unclaimed and turns experience into
 * levels. Both public payers share one private routine, which checks the reward index and its type
 * before paying. Paying neither reads nor sets the claimed flags, so the caller must guard against
 * a second payment.
 */
#include "progression/PaseDeBatallaSo.h"

#include <algorithm>

#include "economy/Data2.h"
#include "economy/Saturado.h"

namespace Juego1 {

void PaseDeBatallaSo::ObtenerRecompensaPaseGratis(int index) {
    Obtener(listaPaseDeBatallaGratis, index);
}

void PaseDeBatallaSo::ObtenerRecompensaPasePago(int index) {
    Obtener(listaPaseDeBatallaComprada, index);
}

// The reward's type is a position in eventosRecompensas, so reordering that list changes what
// existing rewards pay.
void PaseDeBatallaSo::Obtener(const std::vector<ListaPaseDeBatalla>& pista, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= pista.size()) return;
    const ListaPaseDeBatalla& r = pista[static_cast<std::size_t>(index)];
    const int tipo = r.TipoDeRecompensas();
    if (tipo < 0 || static_cast<std::size_t>(tipo) >= eventosRecompensas.size()) return;
    Pagar(eventosRecompensas[static_cast<std::size_t>(tipo)], static_cast<int>(r.Cantidad()));
}

int PaseDeBatallaSo::CantidadAReclamar(const Data2& progreso) const {
    const auto& reclamados = progreso.ProductosReclamados();
    if (!reclamados) return 0;
    // A stored level beyond the ladder (an older, longer pass) counts only the levels that exist.
    const auto contar = [&](const std::vector<bool>& flags) {
        const int n = std::min(progreso.Nivel(), static_cast<int>(flags.size()));
        return static_cast<int>(std::count(flags.begin(), flags.begin() + std::max(n, 0), false));
    };
    return contar(reclamados->productosReclamadosGratis) + contar(reclamados->productosReclamadosPago);
}

// With a top of 10, level 3 with 150 experience gaining 300 holds 450, which makes level 5 with 50
// left and niveles 2.
PaseDeBatallaSo::Subida PaseDeBatallaSo::SumarExperiencia(int nivel, int exp, int gain, int nivelMaximo) {
    Subida s{nivel, exp, 0};
    if (nivel >= nivelMaximo) return s;
    s.exp = exp;
    Sumar(s.exp, gain);
    while (s.exp >= kExperienciaNivel && s.nivel < nivelMaximo) {
        ++s.nivel;
        s.exp -= kExperienciaNivel;
    }
    s.niveles = s.nivel - nivel;
    return s;
}

}  // namespace Juego1
