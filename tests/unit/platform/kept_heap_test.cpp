// KeepHeapPages: memory allocated after it, up to the amount kept, faults in no fresh pages.
#include "platform/kept_heap.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>

#include <cstdlib>
#include <thread>
#include <vector>

namespace {

// ASan brings its own allocator, which takes none of glibc's heap options.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kGlibcHeap = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kGlibcHeap = false;
#else
constexpr bool kGlibcHeap = true;
#endif
#else
constexpr bool kGlibcHeap = true;
#endif

long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Allocates and writes `bytes` in blocks of the driver's texture sizes, the way a load does
// (mapping threshold raised), and gives the page faults that took.
long FaultsToFill(size_t bytes) {
    mallopt(M_MMAP_THRESHOLD, 16 * 1024 * 1024);
    std::vector<unsigned char*> blocks;
    const long before = MinorFaults();
    for (size_t done = 0; done < bytes; done += 1 << 20) {
        auto* block = static_cast<unsigned char*>(std::malloc((1 << 20) + 64));
        for (size_t at = 0; at < (1 << 20); at += 4096) block[at] = 1;
        blocks.push_back(block);
    }
    const long faults = MinorFaults() - before;
    for (unsigned char* block : blocks) std::free(block);
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    return faults;
}

TEST(KeptHeapTest, LaterAllocationsTakeTouchedPagesAndKeepThemWhenFreed) {
    if (!kGlibcHeap) GTEST_SKIP() << "not glibc's allocator";
    constexpr size_t kBytes = 24 << 20;
    constexpr long kPages = kBytes / 4096;
    KeepHeapPages(kBytes + (4 << 20));
    // Without the kept pages each 4 KiB page of a fresh heap faults once; a few faults are the
    // test's own vector and counters.
    EXPECT_LT(FaultsToFill(kBytes), kPages / 20);
    // Freed, the pages stay: the next load is as cheap.
    EXPECT_LT(FaultsToFill(kBytes), kPages / 20);
}

TEST(KeptHeapTest, ThreadsStartedLaterTakeTouchedHeaps) {
    if (!kGlibcHeap) GTEST_SKIP() << "not glibc's allocator";
    constexpr size_t kBytes = 6 << 20;
    constexpr long kPages = kBytes / 4096;
    KeepHeapPages(kBytes);
    KeepThreadHeapPages(2, kBytes + (1 << 20));
    long faults[2] = {};
    std::thread first([&] { faults[0] = FaultsToFill(kBytes); });
    std::thread second([&] { faults[1] = FaultsToFill(kBytes); });
    first.join();
    second.join();
    // Both at once: each fills a heap of its own. The count is the process's, so it holds both.
    EXPECT_LT(faults[0] + faults[1], kPages / 10);
}

}  // namespace
