#include "engine/core/Layer.h"

#include "engine/core/Director.h"

namespace pc {

bool Layer::init() {
  setContentSize(Director::shared().visibleSize());
  return true;
}

void Layer::setTouchEnabled(bool enabled, int priority, bool swallows) {
  touchEnabled_ = enabled;
  priority_ = priority;
  swallows_ = swallows;
  if (!isRunning()) return;  // registered on entering the scene
  if (enabled)
    TouchDispatcher::shared().add(this, priority, swallows);
  else
    TouchDispatcher::shared().remove(this);
}

void Layer::setKeypadEnabled(bool enabled) {
  keypadEnabled_ = enabled;
  if (!isRunning()) return;
  if (enabled)
    KeypadDispatcher::shared().add(this);
  else
    KeypadDispatcher::shared().remove(this);
}

void Layer::onEnter() {
  // The layer registers before its children enter, so a parent screen hears Back before the
  // dialogs it holds (oldest first).
  if (touchEnabled_) TouchDispatcher::shared().add(this, priority_, swallows_);
  if (keypadEnabled_) KeypadDispatcher::shared().add(this);
  Node::onEnter();
}

Layer::~Layer() {
  // Never registered while alive outside the scene, but a dispatcher must not keep a dead one.
  TouchDispatcher::shared().remove(this);
  KeypadDispatcher::shared().remove(this);
}

void Layer::onExit() {
  TouchDispatcher::shared().remove(this);
  KeypadDispatcher::shared().remove(this);
  Node::onExit();
}

}  // namespace pc
