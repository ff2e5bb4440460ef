// Keypad dispatch: the Back and Menu keys reach every enabled handler, oldest first.
#pragma once

namespace pc {

enum class Key { Back, Menu };

class KeyHandler {
 public:
  virtual ~KeyHandler() = default;
  virtual void keyBack() {}
  virtual void keyMenu() {}
};

class KeypadDispatcher {
 public:
  static KeypadDispatcher& shared();
  void add(KeyHandler* handler);
  void remove(KeyHandler* handler);
  // Delivers to a snapshot of the handlers registered when the key arrived, skipping any
  // removed meanwhile.
  void dispatch(Key key);
};

}  // namespace pc
