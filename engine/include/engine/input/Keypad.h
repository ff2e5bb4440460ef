// Keypad dispatch: the Back and Menu keys reach every enabled handler, oldest first.
//
// Layers register through Layer::setKeypadEnabled; other objects may derive from KeyHandler and
// add themselves. Adding a handler already present changes nothing.
#pragma once

#include <cstdint>
#include <vector>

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
  void clear();  // director reset
  // The registered handlers, oldest first (the order a key reaches them).
  std::vector<KeyHandler*> handlers() const {
    std::vector<KeyHandler*> out;
    for (const Registration& r : handlers_) out.push_back(r.handler);
    return out;
  }

 private:
  struct Registration {
    KeyHandler* handler;
    uint64_t serial;
  };
  bool isRegistered(uint64_t serial) const;
  std::vector<Registration> handlers_;  // oldest first
  uint64_t nextSerial_ = 1;
};

}  // namespace pc
