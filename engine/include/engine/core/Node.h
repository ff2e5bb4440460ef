// Node: the element of the scene tree.
//
// A node has a transform (position of its anchor point in the parent, scale, rotation), a
// content size, opacity and colour (both multiplied down the tree), visibility, a z-order and an
// integer tag, and owns its children (retained). Subclasses draw by overriding draw(); the
// director visits the running scene every frame.
//
// While a node is part of the running scene ("running") its actions and scheduled callbacks
// advance; a node that leaves the scene pauses them, and they resume when it re-enters.
//
//   auto* n = pc::Node::create();
//   n->setPosition({360, 640});
//   n->runAction(pc::act::moveBy(0.5f, {0, 100})->withTag(100));
//   n->schedule("tick", 0.06f, [n](float) { ... });
//   bool moving = n->runningActionCount(100) > 0;
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace pc {

class Action;
class DrawList;

// Everything a node needs from its ancestors to draw itself.
struct DrawContext {
  DrawList* list = nullptr;
  Affine world;            // node space -> window pixels (y down), the director's root included
  uint8_t opacity = 255;   // accumulated opacity of the node (own x ancestors)
  Color3B color = kWhite;  // accumulated colour (own x ancestors, per channel /255)
};

class Node : public Ref {
 public:
  static Node* create() { return makeAutoreleased<Node>(); }
  // Public so that create() factories can allocate; the protected destructor keeps nodes off
  // the stack (they are released, never deleted).
  Node() = default;
  virtual bool init() { return true; }

  // --- tree ---
  // Removal stops the child's actions and callbacks and hands the parent's reference to the
  // autorelease pool, so a node may remove itself (or its parent) from inside its own callback.
  void addChild(Node* child, int zOrder = 0, int tag = kNoTag);
  void removeChild(Node* child);
  void removeChildByTag(int tag);
  void removeAllChildren();
  void removeFromParent();
  Node* childByTag(int tag) const;             // the first child with that tag, or nullptr
  const std::vector<Node*>& children() const;  // in drawing order: by z, ties in order of addition
  Node* parent() const { return parent_; }
  void setZOrder(int zOrder);  // reorders among siblings
  int zOrder() const { return zOrder_; }
  void setTag(int tag) { tag_ = tag; }
  int tag() const { return tag_; }
  static constexpr int kNoTag = -1;

  // --- transform and looks ---
  void setPosition(Vec2 p) {
    position_ = p;
    dirty_ = true;
  }
  void setPosition(float x, float y) { setPosition({x, y}); }
  Vec2 position() const { return position_; }
  void setAnchorPoint(Vec2 a) {
    anchor_ = a;
    dirty_ = true;
  }  // (0,0) bottom-left .. (1,1) top-right
  Vec2 anchorPoint() const { return anchor_; }
  virtual void setContentSize(Size s) {
    contentSize_ = s;
    dirty_ = true;
  }
  Size contentSize() const { return contentSize_; }
  void setScale(float s) {
    scaleX_ = scaleY_ = s;
    dirty_ = true;
  }
  void setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    dirty_ = true;
  }
  void setScaleX(float s) {
    scaleX_ = s;
    dirty_ = true;
  }
  void setScaleY(float s) {
    scaleY_ = s;
    dirty_ = true;
  }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  float scale() const { return scaleX_; }
  void setRotation(float degrees) {
    rotation_ = degrees;
    dirty_ = true;
  }  // clockwise
  float rotation() const { return rotation_; }
  virtual void setOpacity(uint8_t o) { opacity_ = o; }
  uint8_t opacity() const { return opacity_; }
  virtual void setColor(Color3B c) { color_ = c; }
  Color3B color() const { return color_; }
  void setVisible(bool v) { visible_ = v; }
  bool isVisible() const { return visible_; }
  // True when this node and every ancestor is visible.
  bool isVisibleInTree() const;

  // Parent space <-> node space, and the world (scene) space of design points.
  const Affine& nodeToParent() const;
  Affine nodeToWorld() const;
  Vec2 convertToNodeSpace(Vec2 world) const;
  Vec2 convertToWorldSpace(Vec2 local) const;
  Rect boundingBox() const;  // the content rectangle in the parent's space

  // --- actions (see engine/actions/Actions.h) ---
  Action* runAction(Action* action);  // returns the action
  void stopAction(Action* action);
  void stopAllActions();
  void stopActionByTag(int tag);       // stops every action with that tag
  Action* actionByTag(int tag) const;  // an unfinished action with that tag, or nullptr
  int runningActionCount(int tag) const;
  int runningActionCount() const;

  // --- scheduling ---
  // Calls `fn(elapsed)` every `interval` seconds (0 = every frame) while the node runs, after
  // `delay` seconds, `repeat` extra times after the first (kForever = without end). Scheduling
  // an existing key replaces it.
  static constexpr unsigned kForever = ~0u;
  void schedule(const std::string& key, float interval, std::function<void(float)> fn,
                unsigned repeat = kForever, float delay = 0);
  void scheduleOnce(const std::string& key, float delay, std::function<void(float)> fn);
  void unschedule(const std::string& key);
  void unscheduleAll();
  bool isScheduled(const std::string& key) const;
  // Calls update(dt) every frame.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float /*dt*/) {}

  // --- lifecycle ---
  bool isRunning() const { return running_; }
  virtual void onEnter();  // the node joins the running scene, then its children do
  virtual void onExit();   // the node and its children leave it
  virtual void cleanup();  // stops actions and callbacks, recursively

  // --- drawing ---
  // Sorts children by z (ties in order of addition), draws negative-z children, itself, then
  // the rest. Invisible nodes and their subtrees are skipped.
  virtual void visit(const DrawContext& parentContext);
  virtual void draw(const DrawContext& /*context*/) {}

 protected:
  ~Node() override;
  DrawContext childContext(const DrawContext& parentContext) const;
  void sortChildrenIfNeeded() const;

 private:
  friend class ActionManager;
  friend class Scheduler;  // marks owners, so cleanup and destruction unschedule them
  struct RunningAction {
    Action* action;       // retained; null once stopped (slots are compacted after stepping)
    uint64_t startFrame;  // first stepped in the frame after this one
  };
  void stepActions(float dt, uint64_t frame);
  void compactActions();

  mutable std::vector<Node*> children_;
  Node* parent_ = nullptr;
  int zOrder_ = 0;
  int tag_ = kNoTag;
  unsigned arrival_ = 0;  // order of addition, breaks z ties
  unsigned nextArrival_ = 0;
  mutable bool childrenUnsorted_ = false;

  std::vector<RunningAction> actions_;
  int actionListSlot_ = -1;  // index in the action manager's list, -1 when not listed
  int steppingActions_ = 0;  // > 0 while actions_ is iterated: removals only clear slots
  bool clearedActions_ = false;  // some slot of actions_ is null until the next compaction
  bool hasSchedules_ = false;

  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
  uint8_t opacity_ = 255;
  Color3B color_ = kWhite;
  bool visible_ = true;
  bool running_ = false;

  mutable Affine toParent_;
  mutable bool dirty_ = true;
};

}  // namespace pc
