#pragma once
// The C library's allocator keeps freed memory for reuse inside its heap. A scene change frees a whole
// scene's pictures at once; these give such memory back to the system, so that the next scene's peak
// is what it uses rather than that plus what the scene before left behind. Where the C library offers
// no such control (not glibc), they do nothing.

namespace engine {

// Large blocks (a picture's pixels) get pages of their own, returned as soon as they are freed. Once,
// before anything is loaded.
void KeepLargeBlocksApart();
// Returns the heap's free pages to the system (around a scene change; well under a millisecond).
void ReleaseFreedMemory();

}  // namespace engine
