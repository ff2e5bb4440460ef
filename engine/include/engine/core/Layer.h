// Layer: a node that can take touches and the Back/Menu keys.
//
// A layer registers its handlers when it enters the running scene and removes them when it
// leaves, so a dialog added to a screen starts receiving input at once and stops when removed.
//
//   class PauseDialog : public pc::Layer {
//     bool init() override { setTouchEnabled(true, -600, true); setKeypadEnabled(true); return true; }
//     bool touchBegan(pc::Touch*) override { return true; }   // claim everything under it
//     void keyBack() override { close(); }
//   };
#pragma once

#include "engine/core/Node.h"
#include "engine/input/Keypad.h"
#include "engine/input/TouchDispatcher.h"

namespace pc {

class Layer : public Node, public TouchHandler, public KeyHandler {
 public:
  static Layer* create() { return makeAutoreleased<Layer>(); }
  bool init() override;  // content size = the visible size

  // Takes touches at `priority` (lower first), swallowing claimed ones when `swallows`.
  void setTouchEnabled(bool enabled, int priority, bool swallows);
  // Switches touches on or off, keeping the priority and swallowing set before.
  void setTouchEnabled(bool enabled) { setTouchEnabled(enabled, priority_, swallows_); }
  bool isTouchEnabled() const { return touchEnabled_; }
  void setKeypadEnabled(bool enabled);
  bool isKeypadEnabled() const { return keypadEnabled_; }

  bool touchBegan(Touch*) override { return false; }

  void onEnter() override;
  void onExit() override;

 protected:
  ~Layer() override;

 private:
  bool touchEnabled_ = false, keypadEnabled_ = false, swallows_ = false;
  int priority_ = 0;
};

}  // namespace pc
