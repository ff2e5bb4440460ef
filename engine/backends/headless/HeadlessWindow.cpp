// The headless window: hands over the queued events in the order they were queued.
#include "headless/HeadlessWindow.h"

namespace pc {

void HeadlessWindow::pollEvents(std::vector<InputEvent>& out) {
  out.insert(out.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

void HeadlessWindow::resize(Size frameSize) {
  frame_ = frameSize;
  InputEvent event{};
  event.kind = InputEvent::Kind::Resized;
  event.frameSize = frameSize;
  queue(event);
}

}  // namespace pc
