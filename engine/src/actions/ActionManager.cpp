#include "ActionManager.h"

#include <cassert>

#include "engine/core/Node.h"

namespace pc {

ActionManager& ActionManager::shared() {
  static ActionManager manager;
  return manager;
}

void ActionManager::add(Node* node) {
  assert(node->actionListSlot_ < 0);
  node->actionListSlot_ = static_cast<int>(nodes_.size());
  nodes_.push_back(node);
}

void ActionManager::remove(Node* node) {
  assert(node->actionListSlot_ >= 0 && nodes_[node->actionListSlot_] == node);
  nodes_[node->actionListSlot_] = nullptr;
  node->actionListSlot_ = -1;  // the hole is closed by the next update
}

void ActionManager::update(float dt) {
  ++updating_;
  // Index loop: nodes that first run an action meanwhile are appended, leaving ones nulled.
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    Node* node = nodes_[i];
    if (!node || !node->isRunning() || node->actions_.empty()) continue;
    RefPtr<Node> keep(node);  // an action may remove its node (or the node's parent)
    node->stepActions(dt, frame_);
  }
  --updating_;
  if (!updating_) compact();
}

void ActionManager::compact() {
  std::size_t kept = 0;
  for (Node* node : nodes_) {
    if (!node) continue;
    if (node->actions_.empty()) {
      node->actionListSlot_ = -1;
      continue;
    }
    node->actionListSlot_ = static_cast<int>(kept);
    nodes_[kept++] = node;
  }
  nodes_.resize(kept);
}

}  // namespace pc
