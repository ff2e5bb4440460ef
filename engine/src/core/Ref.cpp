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
  std::vector<Ref*> batch;
  while (!objects_.empty()) {
    batch.swap(objects_);
    for (Ref* object : batch) object->release();
    batch.clear();
  }
  objects_.swap(batch);  // both are empty: the next frame's pool starts with the room this one grew
}

}  // namespace pc
