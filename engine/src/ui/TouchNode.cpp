#include "engine/ui/TouchNode.h"

namespace pc {

void TouchNode::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  updateRegistration();
}

void TouchNode::setTouchPriority(int priority) {
  if (priority == priority_) return;
  priority_ = priority;
  reregister();
}

void TouchNode::setSwallowsTouches(bool swallows) {
  if (swallows == swallows_) return;
  swallows_ = swallows;
  reregister();
}

// The dispatcher takes priority and swallowing on registration, so a change registers again;
// a touch in progress is given up, as the dispatcher may forget its claim.
void TouchNode::reregister() {
  if (!registered_) return;
  TouchDispatcher::shared().remove(this);
  registered_ = false;
  touchLost();
  updateRegistration();
}

void TouchNode::onEnter() {
  Node::onEnter();
  updateRegistration();
}

void TouchNode::onExit() {
  Node::onExit();
  updateRegistration();
}

TouchNode::~TouchNode() {
  if (registered_) TouchDispatcher::shared().remove(this);
}

void TouchNode::updateRegistration() {
  const bool wanted = touchEnabled_ && isRunning();
  if (wanted == registered_) return;
  registered_ = wanted;
  if (wanted) {
    TouchDispatcher::shared().add(this, priority_, swallows_);
  } else {
    TouchDispatcher::shared().remove(this);
    touchLost();
  }
}

}  // namespace pc
