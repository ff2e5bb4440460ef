// Counting heap allocations in a benchmark program: this header replaces the global operator new
// and delete, so include it in exactly one source file of a program (each bench_<name> is one).
//
//   const long before = allocationsSoFar();
//   ... the work that must not allocate ...
//   state.counters["allocs"] = allocationsSoFar() - before;
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/Ref.h"

inline std::atomic<long> g_allocations{0};

// Heap allocations, and the engine objects made from their own free lists (those are
// allocations too, even when no heap call is made).
inline long allocationsSoFar() { return g_allocations.load() + static_cast<long>(pc::Ref::objectsMade()); }

namespace bench_detail {
__attribute__((noinline)) inline void* countedAllocation(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
__attribute__((noinline)) inline void releaseAllocation(void* p) noexcept { std::free(p); }
}  // namespace bench_detail

void* operator new(std::size_t size) { return bench_detail::countedAllocation(size); }
void* operator new[](std::size_t size) { return bench_detail::countedAllocation(size); }
void operator delete(void* p) noexcept { bench_detail::releaseAllocation(p); }
void operator delete[](void* p) noexcept { bench_detail::releaseAllocation(p); }
void operator delete(void* p, std::size_t) noexcept { bench_detail::releaseAllocation(p); }
void operator delete[](void* p, std::size_t) noexcept { bench_detail::releaseAllocation(p); }
