#pragma once
// What the level objects need of the score keeper: one enemy kill at its current value, a fixed amount
// (a broken block), and the current value of a kill for the dying enemy's label. The score keeper
// implements it; blocks and enemies hold a non-owning pointer that may be empty (the step is skipped).

namespace Juego1 {

class IPuntuacion {
  public:
    virtual ~IPuntuacion() = default;

    // Points one enemy kill adds right now; the dying enemy shows exactly this before adding it.
    virtual int GetSumarScore() const = 0;
    // Adds one enemy kill.
    virtual void SumarScore() = 0;
    // Adds a fixed amount.
    virtual void SumarScore(int score) = 0;
};

}  // namespace Juego1
