#pragma once
// What the powers bar does to the play when a power is spent: 0 turns the slingshot's aiming laser on,
// 1 enlarges the character in the pouch (the slingshot waits for the punch to settle), 2 gives it low
// gravity. The character queue implements it.

namespace Juego1 {

class IAplicarPoderes {
  public:
    virtual ~IAplicarPoderes() = default;

    // Power `index` applied to what is there now; a missing slingshot or character is skipped.
    virtual void AplicarPoder(int index) = 0;
};

}  // namespace Juego1
