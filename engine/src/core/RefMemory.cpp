// Memory of reference-counted objects. A play makes and drops thousands of them a second (every
// new piece is a handful of sprites, frames and actions), far more than the general heap's
// per-thread cache holds, so each size of object up to kLargest bytes gets a free list of its
// own: a new object takes the first block of its list, a deleted one puts its block back.
// Blocks are carved from slabs that are kept for the life of the process: the lists only ever
// hold what was once in use at the same time.
//
// Under the address and thread sanitizers every object comes from the heap, so a use after
// free or a race is still caught.
#include <cstddef>
#include <new>

#include "engine/core/Ref.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define PC_REF_MEMORY_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define PC_REF_MEMORY_FROM_HEAP 1
#endif
#endif

namespace pc {

namespace {
thread_local unsigned long made = 0;
}  // namespace

unsigned long Ref::objectsMade() { return made; }

#ifdef PC_REF_MEMORY_FROM_HEAP

void* Ref::operator new(std::size_t size) {
  ++made;
  return ::operator new(size);
}
void Ref::operator delete(void* block, std::size_t) { ::operator delete(block); }

#else

namespace {

constexpr std::size_t kGranule = alignof(std::max_align_t);  // every block is aligned for any type
constexpr std::size_t kLargest = 1024;                       // larger objects (scenes, boards) use the heap
constexpr std::size_t kSlabBytes = 32 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

constexpr std::size_t sizeClass(std::size_t size) { return (size + kGranule - 1) / kGranule; }

// Per thread, so no lock is taken: an object deleted on another thread than the one that made
// it joins the deleting thread's list. Plain pointers only: nothing to destroy at thread exit,
// and an object released by a static destructor late in the process still finds its list.
thread_local FreeBlock* freeLists[sizeClass(kLargest) + 1];

FreeBlock* carveSlab(std::size_t blockBytes) {
  const std::size_t count = kSlabBytes / blockBytes;
  auto* slab = static_cast<std::byte*>(::operator new(count* blockBytes));
  FreeBlock* head = nullptr;
  for (std::size_t i = count; i-- > 0;) {
    auto* block = reinterpret_cast<FreeBlock*>(slab + i * blockBytes);
    block->next = head;
    head = block;
  }
  return head;
}

}  // namespace

void* Ref::operator new(std::size_t size) {
  ++made;
  if (size > kLargest) return ::operator new(size);
  FreeBlock*& list = freeLists[sizeClass(size)];
  if (!list) list = carveSlab(sizeClass(size) * kGranule);
  FreeBlock* block = list;
  list = block->next;
  return block;
}

void Ref::operator delete(void* block, std::size_t size) {
  if (!block) return;
  if (size > kLargest) {
    ::operator delete(block);
    return;
  }
  FreeBlock*& list = freeLists[sizeClass(size)];
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = list;
  list = freed;
}

#endif

}  // namespace pc
