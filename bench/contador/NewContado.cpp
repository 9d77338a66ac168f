/*
 * Replaces the program's global operator new and delete with versions built on the C heap, so that
 * each allocation request passes through contador::AlReservar() before memory is taken. Plain and
 * over-aligned requests go through one helper each, and the throwing forms then pass the result to
 * OLanzar, while the nothrow forms hand back null. Releases are not reported.
 */
#include "NewContado.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

// A zero size becomes 1 because malloc(0) may return null, which OLanzar would take for exhausted
// memory. The report comes first, so a failed request counts too.
void* Reservar(std::size_t size) {
    contador::AlReservar();
    return std::malloc(size ? size : 1);
}

// posix_memalign rejects alignments below the size of a pointer, so with 8-byte pointers a request
// for 4 is raised to 8.
void* ReservarAlineado(std::size_t size, std::align_val_t align) {
    contador::AlReservar();
    void* p = nullptr;
    const std::size_t alineacion = std::max(static_cast<std::size_t>(align), sizeof(void*));
    return posix_memalign(&p, alineacion, size ? size : 1) == 0 ? p : nullptr;
}

void* OLanzar(void* p) {
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

void* operator new(std::size_t size) {
    return OLanzar(Reservar(size));
}
void* operator new[](std::size_t size) {
    return OLanzar(Reservar(size));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Reservar(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Reservar(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return OLanzar(ReservarAlineado(size, align));
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return OLanzar(ReservarAlineado(size, align));
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return ReservarAlineado(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return ReservarAlineado(size, align);
}

// Memory from malloc and from posix_memalign is both released by free, so every form of delete can
// share it.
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
