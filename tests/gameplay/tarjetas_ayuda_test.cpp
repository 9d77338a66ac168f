// Which first-time cards a level start shows: its characters in launch order, its objects, then the
// powers; none already seen, none twice, at most two.

#include <gtest/gtest.h>

#include "gameplay/TarjetasAyuda.h"
#include "world/NivelesSo.h"

namespace {

using Juego1::TarjetasAyuda;
using T = TarjetasAyuda;

// Builds small level descriptions and checks which help cards are still pending for them. Each
// flag puts one default element into the matching list, since for these cases it matters whether a
// list is empty and not what is in it. The character order is kept as given, because the last one
// listed is launched first.
Juego1::NivelesSo Nivel(std::initializer_list<Juego1::TipoPersonaje> personajes, bool globos, bool tanques,
                        bool agua, bool caramelos) {
    Juego1::NivelesSo n;
    for (auto t : personajes) n.posicionesPersonajes.push_back({{0, 0}, t});
    if (globos) n.posicionesGlobos.resize(1);
    if (tanques) n.posicionesTanques.resize(1);
    if (agua) n.areasAgua.resize(1);
    if (caramelos) n.posicionesObjectosExtras.resize(1);
    return n;
}

TEST(TarjetasAyuda, ALevelStartShowsTheFirstUnseenCardsInOrder) {
    using P = Juego1::TipoPersonaje;
    struct Caso {
        const char* que;
        Juego1::NivelesSo nivel;
        // One bit per card already seen, at the position of the card's number.
        int vistas;
        std::vector<int> esperado;
    };
    // The first case has characters of types 0 and 2 and every kind of object, yet expects just
    // two cards, 2 before 0: the characters fill both places. The last case sets all the bits
    // below kTemas, which leaves nothing to show.
    const Caso casos[] = {
        {"the last listed flies first",
         Nivel({P::PajaroAmarillo, P::PajaroBlancoGallina}, true, true, true, true),
         0,
         {T::kPersonaje0 + 2, T::kPersonaje0}},
        {"one type twice is one card",
         Nivel({P::PajaroAmarillo, P::PajaroAmarillo}, false, true, false, false),
         0,
         {T::kPersonaje0, T::kTanque}},
        {"seen ones are skipped",
         Nivel({P::PajaroAmarillo}, true, false, true, false),
         (1 << T::kPersonaje0) | (1 << T::kGlobo),
         {T::kAgua, T::kPoder0}},
        {"the powers come last",
         Nivel({P::PajaroAmarillo}, false, false, false, false),
         1 << T::kPersonaje0,
         {T::kPoder0, T::kPoder0 + 1}},
        {"everything seen", Nivel({P::PajaroAmarillo}, true, true, true, true), (1 << T::kTemas) - 1, {}},
    };
    for (const Caso& c : casos) EXPECT_EQ(TarjetasAyuda::Pendientes(c.nivel, c.vistas), c.esperado) << c.que;
}

}  // namespace
