// Scene: the root of a screen. The director runs one scene at a time and replaces it as a whole.
#pragma once

#include "engine/core/Node.h"

namespace pc {

class Scene : public Node {
 public:
  static Scene* create() { return makeAutoreleased<Scene>(); }
  bool init() override;  // content size = the visible size
};

}  // namespace pc
