// Engine-internal: allocates an action with its constructor's arguments and hands it to the
// autorelease pool, as every factory in pc::act and every clone() does.
#pragma once

#include <utility>

namespace pc::detail {

template <class T, class... Args>
T* autoreleased(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  object->autorelease();
  return object;
}

}  // namespace pc::detail
