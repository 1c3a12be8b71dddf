/*
 * Reads the process's current use of resources: heap figures come from the allocator or the
 * sanitizer, the rest from counting entries under /proc/self. Nothing is cached, so callers
 * compare two readings.
 */
#include "sturdiness/Resources.h"

#include <malloc.h>

#include <filesystem>

/// Null unless a sanitizer has taken the place of the allocator.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

namespace test::resources {

using std::filesystem::directory_iterator;

qint64 heapBytes() {
    if (__sanitizer_get_current_allocated_bytes)
        return __sanitizer_get_current_allocated_bytes();
    const auto heap = mallinfo2();
    // Large blocks are mapped separately and appear only in `hblkhd`, so both figures are needed.
    return heap.uordblks + heap.hblkhd;
}

int threads() {
    return std::ranges::distance(directory_iterator("/proc/self/task"));
}

// Includes the descriptor that the iterator itself holds open on the directory. It is in every
// reading, so it cancels out in a difference.
int descriptors() {
    return std::ranges::distance(directory_iterator("/proc/self/fd"));
}

int sockets() {
    return std::ranges::count_if(directory_iterator("/proc/self/fd"), [](const auto& descriptor) {
        // With an error code, a descriptor that vanishes during the walk counts as no socket
        // instead of throwing.
        std::error_code closedMeanwhile;
        return descriptor.is_socket(closedMeanwhile);
    });
}

} // namespace test::resources
