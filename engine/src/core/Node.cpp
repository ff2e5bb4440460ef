/*
 * Keeps the tree of nodes: who owns whom, in which order children are drawn, and how a node's
 * space maps to its parent's and the world's. A parent holds one reference to each child, and
 * entering, leaving, cleanup and drawing all pass from the parent down. Child order and the local
 * transform are worked out lazily, behind the flags childrenUnsorted_ and dirty_, so code that
 * changes what they depend on must set the flag. Callbacks may change the tree during a lifecycle
 * walk, so those walks run over a snapshot.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "../actions/ActionManager.h"
#include "engine/actions/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace pc {

namespace {

// The children as they stand, for a walk whose calls may add or remove children; the usual few
// are copied to the stack rather than to a new vector.
class ChildrenSnapshot {
 public:
  explicit ChildrenSnapshot(const std::vector<Node*>& children) : size_(children.size()) {
    if (size_ > kOnStack)
      heap_.assign(children.begin(), children.end());
    else
      std::copy(children.begin(), children.end(), onStack_);
  }
  Node* const* begin() const { return size_ > kOnStack ? heap_.data() : onStack_; }
  Node* const* end() const { return begin() + size_; }

 private:
  static constexpr std::size_t kOnStack = 16;
  std::size_t size_;
  Node* onStack_[kOnStack];
  std::vector<Node*> heap_;
};

}  // namespace

Node::~Node() {
  // A child that someone else still retains outlives this node, so its parent pointer is cleared
  // before the release.
  for (Node* child : children_) {
    child->parent_ = nullptr;
    child->release();
  }
  stopAllActions();
  if (actionListSlot_ >= 0) ActionManager::shared().remove(this);
  if (hasSchedules_) Director::shared().scheduler().unscheduleAll(this);
}

// --- tree ---

void Node::addChild(Node* child, int zOrder, int tag) {
  assert(child && child != this && !child->parent_ && "a node has one parent");
  // This reference belongs to children_; removal hands it to the autorelease pool instead of
  // releasing it directly.
  child->retain();
  child->parent_ = this;
  child->zOrder_ = zOrder;
  if (tag != kNoTag) child->tag_ = tag;
  child->arrival_ = nextArrival_++;
  if (children_.capacity() == 0) children_.reserve(4);  // one allocation for the usual few
  children_.push_back(child);
  childrenUnsorted_ = true;
  // Comes last, so that onEnter sees the child fully linked. Under a parent outside the scene the
  // child waits for the parent's own onEnter.
  if (running_) child->onEnter();
}

void Node::removeChild(Node* child) {
  auto it = std::find(children_.begin(), children_.end(), child);
  if (it == children_.end()) return;
  // Unlinked before the callbacks run, so a second removeChild from inside onExit finds nothing
  // and returns. Erasing keeps the order of the rest, so no new sort is needed.
  children_.erase(it);
  if (child->running_) child->onExit();
  child->cleanup();
  child->parent_ = nullptr;
  // Not released at once: the caller may be running inside the child (its action, its touch
  // handler); the pool lets go of it when the frame ends.
  child->autorelease();
}

void Node::removeChildByTag(int tag) {
  if (Node* child = childByTag(tag)) removeChild(child);
}

void Node::removeAllChildren() {
  std::vector<Node*> leaving;
  // The whole list is taken first: children added by a callback below land in the now empty
  // children_ and are not removed by this loop.
  leaving.swap(children_);
  for (Node* child : leaving) {
    if (child->running_) child->onExit();
    child->cleanup();
    child->parent_ = nullptr;
    child->autorelease();
  }
}

void Node::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

Node* Node::childByTag(int tag) const {
  // The walk is in draw order, so among children with the same tag the one with the lowest z wins.
  for (Node* child : children())
    if (child->tag_ == tag) return child;
  return nullptr;
}

const std::vector<Node*>& Node::children() const {
  sortChildrenIfNeeded();
  return children_;
}

void Node::setZOrder(int zOrder) {
  if (zOrder == zOrder_) return;  // children are kept in (z, arrival) order: nothing moves
  zOrder_ = zOrder;
  if (parent_) parent_->childrenUnsorted_ = true;
}

void Node::sortChildrenIfNeeded() const {
  if (!childrenUnsorted_) return;
  // No two children of a parent share an arrival number, so equal z keeps the order of adding even
  // though std::sort is not stable.
  std::sort(children_.begin(), children_.end(), [](const Node* l, const Node* r) {
    return l->zOrder_ != r->zOrder_ ? l->zOrder_ < r->zOrder_ : l->arrival_ < r->arrival_;
  });
  childrenUnsorted_ = false;
}

bool Node::isVisibleInTree() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->visible_) return false;
  return true;
}

// --- transform ---

const Affine& Node::nodeToParent() const {
  if (!dirty_) return toParent_;
  // translate(position) * rotate * scale * translate(-anchor * contentSize); clockwise degrees
  // in y-up space turn +x towards -y.
  float cosR = 1, sinR = 0;
  if (rotation_ != 0) {
    const float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
    cosR = std::cos(radians);
    sinR = std::sin(radians);
  }
  Affine m{cosR * scaleX_, -sinR * scaleX_, sinR * scaleY_, cosR * scaleY_, 0, 0};
  const Vec2 anchorPoints{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
  // Chosen so that the anchor point lands on position_. With size 100x50, anchor (0.5, 0.5), scale
  // 2, no rotation and position (200, 100), tx = 200 - 2 * 50 = 100 and ty = 100 - 2 * 25 = 50;
  // the local point (50, 25) then maps to (200, 100).
  m.tx = position_.x - (m.a * anchorPoints.x + m.c * anchorPoints.y);
  m.ty = position_.y - (m.b * anchorPoints.x + m.d * anchorPoints.y);
  toParent_ = m;
  dirty_ = false;
  return toParent_;
}

Affine Node::nodeToWorld() const {
  Affine m = nodeToParent();
  // Each ancestor's transform is applied after the ones below it, so the walk must go upwards from
  // this node.
  for (const Node* p = parent_; p; p = p->parent_) m = m.then(p->nodeToParent());
  return m;
}

// If this node or an ancestor has a scale of zero, the inverse is all zeros and the result is (0,
// 0).
Vec2 Node::convertToNodeSpace(Vec2 world) const { return nodeToWorld().inverse().apply(world); }

Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorld().apply(local); }

Rect Node::boundingBox() const {
  const Affine& m = nodeToParent();
  // In the parent's space. All four corners are needed because rotation can make any of them the
  // extreme: a 100x50 node turned by 90 degrees gives a 50x100 box.
  const Vec2 corners[4] = {m.apply({0, 0}), m.apply({contentSize_.width, 0}),
                           m.apply({contentSize_.width, contentSize_.height}),
                           m.apply({0, contentSize_.height})};
  float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
  for (const Vec2& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

// --- lifecycle ---

void Node::onEnter() {
  // Set before the walk, so a child added by a callback enters at once through addChild; the
  // running_ test below keeps a child from entering twice.
  running_ = true;
  for (Node* child : ChildrenSnapshot(children()))
    if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onExit() {
  ActionManager::shared().wake(actionListSlot_);  // its waits stop counting outside the scene
  // Removed children stay valid in the snapshot, since the pool still holds them; the parent test
  // skips them. running_ is cleared only after the children have left.
  for (Node* child : ChildrenSnapshot(children()))
    if (child->parent_ == this && child->running_) child->onExit();
  running_ = false;
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAll();
  for (Node* child : ChildrenSnapshot(children()))
    if (child->parent_ == this) child->cleanup();
}

// --- drawing ---

DrawContext Node::childContext(const DrawContext& parentContext) const {
  DrawContext context;
  context.list = parentContext.list;
  context.world = nodeToParent().then(parentContext.world);
  // Integer product scaled back to 0..255: 255 leaves the other factor unchanged, and 128 under
  // 128 gives 16384 / 255 = 64.
  context.opacity = static_cast<uint8_t>(parentContext.opacity * opacity_ / 255);
  context.color = {static_cast<uint8_t>(parentContext.color.r * color_.r / 255),
                   static_cast<uint8_t>(parentContext.color.g * color_.g / 255),
                   static_cast<uint8_t>(parentContext.color.b * color_.b / 255)};
  return context;
}

void Node::visit(const DrawContext& parentContext) {
  if (!visible_) return;
  const DrawContext context = childContext(parentContext);
  sortChildrenIfNeeded();
  std::size_t i = 0;
  // Children with negative z are drawn behind this node's own content, the others in front.
  // Stopping at the first z of 0 or more relies on the sort above.
  for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(context);
  draw(context);
  for (; i < children_.size(); ++i) children_[i]->visit(context);
}

}  // namespace pc
