// Keeps the pages of freed memory in the process's heaps instead of handing them back.
#pragma once
#include <cstddef>

// Touches `bytes` of the calling thread's heap and frees them again, and from then on lets every
// heap keep up to twice that much freed memory rather than return it to the system. The next
// allocations there, up to `bytes`, take pages already mapped: no page fault each, no zeroing
// by the kernel, and no stop of the other threads when a heap shrinks.
void KeepHeapPages(size_t bytes);

// The same for the heaps of the next `threads` threads the process starts: glibc hands a new
// thread the heap of one that has ended, so `threads` threads touch `bytes` each and end. After
// KeepHeapPages, which lets those heaps keep what their threads freed.
void KeepThreadHeapPages(int threads, size_t bytes);

// Blocks from `bytes` up get a mapping of their own instead of heap pages (glibc's mmap
// threshold); nothing where the heap has no such rule.
void SetHeapMappingThreshold(size_t bytes);
