/*
 * Gives a scene the director's visible size as its content size.
 */
#include "engine/core/Scene.h"

#include "engine/core/Director.h"

namespace pc {

bool Scene::init() {
  setContentSize(Director::shared().visibleSize());
  return true;
}

}  // namespace pc
