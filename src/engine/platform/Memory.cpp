#include "engine/platform/Memory.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

#if defined(__GLIBC__)
namespace {

// Blocks from this size up are mapped on their own. glibc would otherwise raise its threshold to the
// largest block freed so far, and keep every later picture in the heap after it is freed.
constexpr int kLargeBlock = 256 * 1024;

}  // namespace
#endif

void KeepLargeBlocksApart() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

void ReleaseFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine
