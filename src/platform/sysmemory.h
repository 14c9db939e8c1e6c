// SPDX-License-Identifier: GPL-3.0-or-later
// The machine's memory: its size, for limits on what is built in memory, and advice for buffers.
#pragma once

#include <cstddef>
#include <cstdint>

// Physical memory in bytes; 0 when the system does not say.
uint64_t PhysicalMemoryBytes();

// Asks the system to back a large buffer with huge pages, so that first touching it costs a
// fraction of the page faults. Only advice: nothing changes when the system declines.
void AdviseLargeBuffer(void* data, size_t size);
