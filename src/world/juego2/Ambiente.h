#pragma once
// The second game's environment component: the same fields and behaviour as the first game's, a type
// of its own so each game's scenes name their own.

#include "world/Ambiente.h"

namespace Juego2 {

class Ambiente final : public Juego1::Ambiente {};

}  // namespace Juego2
