// Linked into a copy of the game (resortera-contado) in place of the standard operator new: counts
// every heap allocation made through it by the frame it falls in (engine::Time::FrameCount; 0 is the
// start, before the first frame), and at exit writes "frame count" lines for the frames that
// allocated to the file named by RESORTERA_ASIGNACIONES. With RESORTERA_ASIGNACIONES_PILA=N, it also
// prints the call stack of each allocation from frame N on to stderr (to find them).

#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "bench/contador/NewContado.h"
#include "engine/core/Time.h"

namespace {

constexpr long long kFrames = 1 << 16;  // 18 minutes at 60 frames a second
std::atomic<std::uint32_t> gPorFrame[kFrames];
std::atomic<bool> gContando{true};

long long FrameDesdeElQueApilar() {
    static const long long desde = [] {
        const char* v = std::getenv("RESORTERA_ASIGNACIONES_PILA");
        return v ? std::atoll(v) : -1;
    }();
    return desde;
}

void Contar() {
    if (!gContando.load(std::memory_order_relaxed)) return;
    const long long f = std::clamp(engine::Time::FrameCount(), 0LL, kFrames - 1);
    gPorFrame[f].fetch_add(1, std::memory_order_relaxed);
    const long long desde = FrameDesdeElQueApilar();
    if (desde >= 0 && f >= desde) {
        gContando = false;  // what printing the stack allocates is not the game's
        void* pila[24];
        const int n = backtrace(pila, 24);
        std::fprintf(stderr, "-- allocation in frame %lld\n", f);
        backtrace_symbols_fd(pila, n, STDERR_FILENO);
        gContando = true;
    }
}

struct Volcado {
    ~Volcado() {
        gContando = false;
        const char* ruta = std::getenv("RESORTERA_ASIGNACIONES");
        if (!ruta) return;
        std::FILE* f = std::fopen(ruta, "w");
        if (!f) return;
        for (long long i = 0; i < kFrames; ++i)
            if (const auto n = gPorFrame[i].load()) std::fprintf(f, "%lld %u\n", i, n);
        std::fclose(f);
    }
} gVolcado;

}  // namespace

void contador::AlReservar() {
    Contar();
}
