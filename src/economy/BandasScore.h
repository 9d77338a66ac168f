#pragma once
// The score bands shared by the win panel's stars, the coin payout, the pass experience and the level
// menus. Both limits are inclusive.

namespace Juego1 {

class BandasScore {
  public:
    BandasScore() = delete;

    static constexpr int kScoreTresEstrellas = 50000;
    static constexpr int kScoreDosEstrellas = 40000;

    // 3, 2 or 1: a win always earns at least one star (a stored 0 means "never won" only in the menus).
    static constexpr int Estrellas(int score) {
        return score >= kScoreTresEstrellas ? 3 : (score >= kScoreDosEstrellas ? 2 : 1);
    }
    // Coins of the win payout: 6, 3 or 1.
    static constexpr int Coins(int score) {
        return score >= kScoreTresEstrellas ? 6 : (score >= kScoreDosEstrellas ? 3 : 1);
    }
    // Battle-pass experience of a win: 25, 15 or 7.
    static constexpr int Experiencia(int score) {
        return score >= kScoreTresEstrellas ? 25 : (score >= kScoreDosEstrellas ? 15 : 7);
    }
};

}  // namespace Juego1
