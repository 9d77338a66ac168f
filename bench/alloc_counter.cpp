/*
 * Keeps one atomic tally that AlReservar raises and AllocCount reads, relaxed because it orders no
 * other data.
 */
#include "alloc_counter.h"

#include <atomic>

#include "contador/NewContado.h"

namespace {

std::atomic<std::uint64_t> gAllocs{0};

}  // namespace

void contador::AlReservar() {
    gAllocs.fetch_add(1, std::memory_order_relaxed);
}

namespace bench {

std::uint64_t AllocCount() {
    return gAllocs.load(std::memory_order_relaxed);
}

}  // namespace bench
