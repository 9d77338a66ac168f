#pragma once
// Break thresholds of the block families, compared with the squared relative speed of one contact
// (the colour word is the family's colour). 50 is a relative speed of about 7.07 units per second.

namespace Juego1 {

enum class DamageBloques {
    damageCeleste = 50,
    damageAzul = 60,
    damageAmarillo = 70,
    damageVioleta = 80,
    damageVerde = 90,
    damageNaranja = 100,
    damageMarron = 120,
    damageGris = 150,
    damageGrisFuerte = 300,
};

}  // namespace Juego1
