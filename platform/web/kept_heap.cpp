// The browser's heap is one block that only grows: nothing is handed back, so nothing to keep.
#include "platform/kept_heap.h"

void KeepHeapPages(size_t) {}
void KeepThreadHeapPages(int, size_t) {}
void SetHeapMappingThreshold(size_t) {}
