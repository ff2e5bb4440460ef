/*
 * Hands a key press to the registered handlers in the order they were added. A press is dispatched
 * over a copy of the list, while each entry's serial is looked up in the live list, so handlers
 * may add or remove handlers, themselves included, as the press goes round.
 */
#include "engine/input/Keypad.h"

#include <algorithm>
#include <cassert>

namespace pc {

KeypadDispatcher& KeypadDispatcher::shared() {
  static KeypadDispatcher dispatcher;
  return dispatcher;
}

void KeypadDispatcher::add(KeyHandler* handler) {
  assert(handler);
  const bool present = std::any_of(handlers_.begin(), handlers_.end(),
                                   [handler](const Registration& r) { return r.handler == handler; });
  if (!present) handlers_.push_back({handler, nextSerial_++});
}

void KeypadDispatcher::remove(KeyHandler* handler) {
  std::erase_if(handlers_, [handler](const Registration& r) { return r.handler == handler; });
}

// Asked by serial, not by pointer: a handler removed and added again during a press has a new
// serial, so its old entry in the snapshot no longer counts.
bool KeypadDispatcher::isRegistered(uint64_t serial) const {
  return std::any_of(handlers_.begin(), handlers_.end(),
                     [serial](const Registration& r) { return r.serial == serial; });
}

void KeypadDispatcher::dispatch(Key key) {
  const std::vector<Registration> snapshot = handlers_;
  for (const Registration& r : snapshot) {
    if (!isRegistered(r.serial)) continue;  // removed by an earlier handler of this press
    if (key == Key::Back)
      r.handler->keyBack();
    else
      r.handler->keyMenu();
  }
}

void KeypadDispatcher::clear() { handlers_.clear(); }

}  // namespace pc
