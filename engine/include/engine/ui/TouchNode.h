// TouchNode: a node that takes touches while it is part of the running scene.
//
// The slider and the scroll view build on it. The node registers with the TouchDispatcher when
// it enters the running scene and leaves it when it exits, at its touch priority (lower numbers
// are served first). Changing the priority or switching touch off takes effect at once, and
// the priority is kept across switching touch off and on again.
//
//   slider->setTouchPriority(-602);   // ahead of the dialog at -600
//   scrollView->setTouchEnabled(false);  // while an animation runs
#pragma once

#include "engine/core/Node.h"
#include "engine/input/TouchDispatcher.h"

namespace pc {

class TouchNode : public Node, public TouchHandler {
 public:
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  void setTouchPriority(int priority);
  int touchPriority() const { return priority_; }
  // A swallowing node keeps the touches it claims from every handler served after it.
  void setSwallowsTouches(bool swallows);

  bool touchBegan(Touch*) override { return false; }
  void onEnter() override;
  void onExit() override;

 protected:
  ~TouchNode() override;
  // Ends the touch this node tracks because it is leaving the scene (no Ended will come).
  virtual void touchLost() {}

 private:
  void updateRegistration();
  void reregister();
  bool touchEnabled_ = true, swallows_ = true, registered_ = false;
  int priority_ = 0;
};

}  // namespace pc
