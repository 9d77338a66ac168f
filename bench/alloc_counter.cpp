/*
 * Replaces the program's global allocation operators so that a benchmark can measure heap use by
 * subtracting two readings of one shared counter. The plain and array forms of new go through
 * Allocate and the over-aligned ones through AllocateAligned; both add one to the counter before
 * asking the C library for memory. The throwing forms then pass the result through OrThrow, while
 * the nothrow forms hand a null back to the caller. Deletes leave the counter alone, so it is a
 * running total of requests, not of live blocks.
 */
#include "alloc_counter.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::uint64_t> gAllocs{0};

void* Allocate(std::size_t size) {
    // Relaxed order is enough: threads must not lose increments, but no other data is published
    // through the counter.
    gAllocs.fetch_add(1, std::memory_order_relaxed);
    // operator new must return a non-null pointer even for size 0, while malloc(0) may return
    // null, which OrThrow would turn into bad_alloc.
    return std::malloc(size ? size : 1);
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    gAllocs.fetch_add(1, std::memory_order_relaxed);
    void* p = nullptr;
    // posix_memalign rejects alignments below the size of a pointer, so with 8-byte pointers a
    // request for 4 is raised to 8.
    const std::size_t alignment = std::max(static_cast<std::size_t>(align), sizeof(void*));
    return posix_memalign(&p, alignment, size ? size : 1) == 0 ? p : nullptr;
}

void* OrThrow(void* p) {
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

namespace bench {

std::uint64_t AllocCount() {
    return gAllocs.load(std::memory_order_relaxed);
}

}  // namespace bench

void* operator new(std::size_t size) {
    return OrThrow(Allocate(size));
}
void* operator new[](std::size_t size) {
    return OrThrow(Allocate(size));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return OrThrow(AllocateAligned(size, align));
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return OrThrow(AllocateAligned(size, align));
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, align);
}

// Memory from malloc and from posix_memalign is released by the same free, so every delete form
// can ignore its size and alignment arguments.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
