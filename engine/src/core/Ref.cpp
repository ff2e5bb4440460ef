#include "engine/core/Ref.h"

namespace pc {

Ref::~Ref() { assert(refs_ == 0 && "an engine object was deleted while still referenced"); }

Ref* Ref::autorelease() {
  AutoreleasePool::current().add(this);
  return this;
}

AutoreleasePool& AutoreleasePool::current() {
  static AutoreleasePool pool;
  return pool;
}

void AutoreleasePool::drain() {
  // A destructor run by a release may autorelease further objects: keep going until empty.
  // Both vectors keep their room from frame to frame.
  while (!objects_.empty()) {
    draining_.swap(objects_);
    for (Ref* object : draining_) object->release();
    draining_.clear();
  }
}

}  // namespace pc
