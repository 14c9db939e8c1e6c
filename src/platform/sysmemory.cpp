// SPDX-License-Identifier: GPL-3.0-or-later
// Physical memory size through sysconf; huge-page advice through madvise.
#include "platform/sysmemory.h"

#include <sys/mman.h>
#include <unistd.h>

// Asks the system for its memory size and passes on huge-page advice, keeping no state between
// calls.
uint64_t PhysicalMemoryBytes() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  return uint64_t(pages) * uint64_t(pageSize);
}

void AdviseLargeBuffer(void* data, size_t size) {
#ifdef MADV_HUGEPAGE
  constexpr uintptr_t huge = uintptr_t(2) << 20;
  // Begin is rounded up and end down to 2 MiB, so only whole huge pages inside the buffer are
  // advised: 3 MiB starting at 1 MiB gives 2..4 MiB.
  const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + huge - 1) & ~(huge - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + size) & ~(huge - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)data;
  (void)size;
#endif
}
