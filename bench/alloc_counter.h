#pragma once
// Counts heap allocations made through the global operator new (all forms) in the benchmark binary,
// so a benchmark can check that a steady-state frame allocates nothing:
//   const auto before = bench::AllocCount();  /* frame */  const auto allocs = bench::AllocCount() - before;

#include <cstdint>

namespace bench {

// Allocations since the process started, on every thread.
std::uint64_t AllocCount();

}  // namespace bench
