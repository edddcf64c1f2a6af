// Blocks below glibc's mapping threshold come from the heap itself, so freeing them together
// leaves one free stretch of touched pages at its top.
#include "platform/kept_heap.h"

#include <malloc.h>

#include <climits>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

void TouchAndFree(size_t bytes) {
    constexpr size_t kBlock = 64 * 1024;
    std::vector<void*> blocks;
    blocks.reserve(bytes / kBlock + 1);
    for (size_t done = 0; done < bytes; done += kBlock) {
        void* block = std::malloc(kBlock);
        if (!block) break;
        // A write to each page; volatile, because a compiler may drop stores to memory freed
        // unread right after.
        volatile unsigned char* bytesOf = static_cast<unsigned char*>(block);
        for (size_t at = 0; at < kBlock; at += 4096) bytesOf[at] = 0;
        blocks.push_back(block);
    }
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) std::free(*it);
}

}  // namespace

void KeepHeapPages(size_t bytes) {
    const size_t keep = bytes > INT_MAX / 2 ? static_cast<size_t>(INT_MAX) : 2 * bytes;
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(keep));
    TouchAndFree(bytes);
}

void KeepThreadHeapPages(int threads, size_t bytes) {
    // All at once, so that each takes a heap of its own.
    std::vector<std::thread> touching;
    for (int i = 0; i < threads; ++i) touching.emplace_back(TouchAndFree, bytes);
    for (std::thread& thread : touching) thread.join();
}

void SetHeapMappingThreshold(size_t bytes) {
    mallopt(M_MMAP_THRESHOLD, bytes > INT_MAX ? INT_MAX : static_cast<int>(bytes));
}
