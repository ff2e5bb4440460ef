// Reference counting for engine objects.
//
// Every node, action and texture derives from Ref. A `create()` factory returns an object owned
// by the autorelease pool of the current frame: keep it by adding it to a parent (which retains
// it), by running it (actions), or by holding a RefPtr. The director drains the pool once per
// frame, after scheduled callbacks and actions ran.
//
//   auto* sprite = pc::Sprite::create("UI/star.png");  // pooled until the end of this frame
//   layer->addChild(sprite);                            // now the layer keeps it alive
//   pc::RefPtr<pc::Node> keep = sprite;                 // or keep it yourself
#pragma once

#include <cassert>
#include <cstddef>
#include <utility>
#include <vector>

namespace pc {

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  void retain() {
    assert(refs_ > 0);
    ++refs_;
  }
  void release() {
    assert(refs_ > 0);
    if (--refs_ == 0) delete this;
  }
  // Hands one reference to the current autorelease pool; returns this for chaining.
  Ref* autorelease();
  // How many hold it: a cache can tell an entry only it still holds (the map's unused pages).
  int referenceCount() const { return refs_; }

  // Objects of up to a kilobyte live on per-size free lists (engine/src/core/RefMemory.cpp);
  // the size a delete passes is the object's own, as the destructor is virtual.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size);
  // Objects made so far on this thread, for counting allocations: most never reach the heap.
  static unsigned long objectsMade();

 protected:
  Ref() = default;
  virtual ~Ref();

 private:
  int refs_ = 1;
};

// The pool of objects whose last reference is released when the frame ends.
class AutoreleasePool {
 public:
  static AutoreleasePool& current();
  void add(Ref* object) { objects_.push_back(object); }
  void drain();
  std::size_t size() const { return objects_.size(); }

 private:
  std::vector<Ref*> objects_;
  std::vector<Ref*> draining_;  // the batch being released; what its releases autorelease waits in objects_
};

// Allocates T, runs its init with the arguments, and autoreleases it; returns nullptr (and
// frees the object) when init returns false. Every create() factory is built on this.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
  T* object = new T();
  if (!object->init(std::forward<Args>(args)...)) {
    object->release();
    return nullptr;
  }
  object->autorelease();
  return object;
}

// A strong reference that retains on copy and releases on destruction.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* p) : p_(p) {  // NOLINT(google-explicit-constructor): pointers convert freely
    if (p_) p_->retain();
  }
  RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
  RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  RefPtr& operator=(RefPtr o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  ~RefPtr() {
    if (p_) p_->release();
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  bool operator==(const RefPtr& o) const { return p_ == o.p_; }

 private:
  T* p_ = nullptr;
};

}  // namespace pc
