// Counting heap allocations in a benchmark program: this header replaces the global operator new
// and delete, so include it in exactly one source file of a program (each bench_<name> is one).
//
//   const long before = g_allocations.load();
//   ... the work that must not allocate ...
//   state.counters["allocs"] = g_allocations.load() - before;
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long> g_allocations{0};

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
