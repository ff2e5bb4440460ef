// Touch: one finger (or the mouse) from its start to its end, in design points.
#pragma once

#include "engine/core/Geometry.h"

namespace pc {

class Touch {
 public:
  Touch(int id, Vec2 start) : id_(id), start_(start), previous_(start), location_(start) {}
  int id() const { return id_; }
  Vec2 location() const { return location_; }  // world design points, y up
  Vec2 previousLocation() const { return previous_; }
  Vec2 startLocation() const { return start_; }
  void moveTo(Vec2 p) {
    previous_ = location_;
    location_ = p;
  }

 private:
  int id_;
  Vec2 start_, previous_, location_;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

}  // namespace pc
