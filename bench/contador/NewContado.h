#pragma once
// The global operator new and delete (every form) of a binary that counts its heap allocations: each
// allocation calls contador::AlReservar() first, which the binary defines (the benchmarks keep one
// total, the counting game one count per frame). Link NewContado.cpp into that binary only.

namespace contador {

void AlReservar();

}  // namespace contador
