#pragma once

// glibc's allocator as a long-running program with a thread per connection
// wants it.

#include <malloc.h>

namespace tamrivo {

// Called first thing in main. glibc gives every new thread an arena of its
// own (up to eight per core), each keeping what it freed, and after a large
// block is freed it raises the size from which blocks are mapped on their
// own, so the next large answers come from the arenas and stay resident.
// Two arenas, and blocks of 256 KiB and more always mapped and unmapped,
// keep resident memory near what is in use.
inline void SetUpAllocator() {
  mallopt(M_ARENA_MAX, 2);
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
}

}  // namespace tamrivo
