#pragma once
// When a level's outcome can no longer change by itself: batch mode's early stop and the end of a
// headless run with no end of its own (docs/solver.md says why the rule is enough).

namespace Juego1 {
class PoolPersonajeSO;
}

namespace app {

// Physics runs and nothing moves or pushes, no character is on its way to the pouch, and each launched
// character still in play has no ability effect pending (it was not tapped) and touches no dynamic body
// (its removal, 12 s after the launch, then wakes nothing): PoolPersonajeSO::EnReposo with no player
// left to tap.
bool EnReposo(const Juego1::PoolPersonajeSO& personajes);

}  // namespace app
