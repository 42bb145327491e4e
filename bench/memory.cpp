#include "figures.hpp"
#include "fixtures.hpp"

#include <malloc.h>

namespace qvkx::bench {
namespace {

/// With the allocator's own overhead.
double bytesInUse() {
    const struct mallinfo2 heap = ::mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

// The errors stay in their model, whose index therefore counts too.
double liveError() {
    const OpenSource source;
    const double before = bytesInUse();
    for (int request = 0; request < largeSize; ++request)
        source.read();
    return (bytesInUse() - before) / largeSize;
}

double leftByRequests() {
    const OpenSource source;
    const auto bytesAfter = [&](int requests) {
        for (int request = 0; request < requests; ++request)
            source.read()->destroy();
        return bytesInUse();
    };
    // The first requests give the container its workspace, and fill the allocator's caches.
    const double before = bytesAfter(100);
    return bytesAfter(1'000'000) - before;
}

} // namespace

std::vector<HeapUse> heapUses() {
    return {
        {"a live AdapterError, as a successful request leaves it", liveError, 400},
        {"left by a million requests whose errors are destroyed", leftByRequests, 0},
    };
}

} // namespace qvkx::bench
