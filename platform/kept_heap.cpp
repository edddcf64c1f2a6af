// Blocks below glibc's mapping threshold come from the heap itself, so freeing them together
// leaves one free stretch of touched pages at its top.
#include "platform/kept_heap.h"

#include <malloc.h>

#include <climits>
#include <cstdlib>
#include <vector>

void KeepHeapPages(size_t bytes) {
    const size_t keep = bytes > INT_MAX / 2 ? static_cast<size_t>(INT_MAX) : 2 * bytes;
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(keep));
    constexpr size_t kBlock = 64 * 1024;
    std::vector<void*> blocks;
    blocks.reserve(bytes / kBlock + 1);
    for (size_t done = 0; done < bytes; done += kBlock) {
        void* block = std::malloc(kBlock);
        if (!block) break;
        // A write to each page; volatile, because a compiler may drop stores to memory freed
        // unread right after.
        volatile unsigned char* bytes = static_cast<unsigned char*>(block);
        for (size_t at = 0; at < kBlock; at += 4096) bytes[at] = 0;
        blocks.push_back(block);
    }
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) std::free(*it);
}
