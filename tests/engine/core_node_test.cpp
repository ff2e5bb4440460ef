/*
 * Checks the scene tree's nodes: placing content in world space, drawing order with inherited
 * looks, tags, entering and leaving a scene, and release through the autorelease pool. The fixture
 * gives each test a fresh running scene, so a node added to it enters at once. No test steps a
 * frame; drawing is checked by visiting a tree directly. Nodes are held by plain pointers, which
 * stay good because nothing drains the pool before a test is done with them.
 */
#include <string>
#include <vector>

#include "core_fixture.h"
#include "engine/core/Node.h"
#include "engine/render/DrawList.h"

namespace pc::test {
namespace {

using NodeTest = CoreTest;

void expectNear(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3);
  EXPECT_NEAR(got.y, want.y, 1e-3);
}

// translate(position) * rotate * scale * translate(-anchor * size), rotation clockwise.
TEST_F(NodeTest, TransformPlacesContentAroundTheAnchor) {
  Node* n = Node::create();
  n->setContentSize({40, 20});
  n->setAnchorPoint({0.5f, 0.5f});
  n->setPosition(100, 50);
  expectNear(n->convertToWorldSpace({20, 10}), {100, 50});  // the anchor sits on the position
  expectNear(n->convertToWorldSpace({0, 0}), {80, 40});
  n->setScale(2);
  // The point is 20 right of the anchor (20, 10); doubled that is 40, so x becomes 100 + 40.
  expectNear(n->convertToWorldSpace({40, 10}), {140, 50});
  n->setRotation(90);  // clockwise: the right edge turns downwards
  expectNear(n->convertToWorldSpace({40, 10}), {100, 10});
  expectNear(n->convertToWorldSpace({20, 20}), {120, 50});
  // Scaled to 80 x 40, the content is 40 wide and 80 high after the quarter turn, centred on (100,
  // 50).
  const Rect box = n->boundingBox();
  EXPECT_NEAR(box.minX(), 80, 1e-3);
  EXPECT_NEAR(box.maxX(), 120, 1e-3);
  EXPECT_NEAR(box.minY(), 10, 1e-3);
  EXPECT_NEAR(box.maxY(), 90, 1e-3);
  expectNear(n->convertToNodeSpace({100, 10}), {40, 10});
}

TEST_F(NodeTest, ChildrenLiveInTheParentsContentSpace) {
  Node* parent = Node::create();
  parent->setContentSize({200, 100});
  parent->setAnchorPoint({0.5f, 0.5f});
  parent->setPosition(360, 640);
  parent->setScale(0.5f, 2);
  Node* child = Node::create();
  child->setPosition(200, 100);  // the parent's top-right corner
  parent->addChild(child);
  scene->addChild(parent);
  // From the parent's anchor (100, 50) the child's origin is (100, 50) away, which the uneven
  // scale turns into (50, 100).
  expectNear(child->convertToWorldSpace({0, 0}), {360 + 50, 640 + 100});
  expectNear(child->convertToNodeSpace({360 - 50, 640 - 100}), {-200, -100});  // the parent's bottom-left
}

// Draws record their name, opacity and colour, in the order the tree visits them.
struct Recorder : Node {
  std::vector<std::string>* out = nullptr;
  std::string name;
  // Of the colour only green is kept: the root's red and blue are 255, so they would not show
  // whether a tint was passed down.
  void draw(const DrawContext& c) override {
    out->push_back(name + ":" + std::to_string(c.opacity) + ":" + std::to_string(c.color.g));
  }
  static Recorder* make(std::vector<std::string>* out, std::string name) {
    auto* r = makeAutoreleased<Recorder>();
    r->out = out;
    r->name = std::move(name);
    return r;
  }
};

// Needs neither director nor renderer. A context left at its defaults does not change the root's
// own look, as the expected root:128:128 shows.
void visitTree(Node* root) {
  DrawList list;
  DrawContext c;
  c.list = &list;
  root->visit(c);
}

TEST_F(NodeTest, VisitDrawsByZWithStableTiesAndCascadesLooks) {
  std::vector<std::string> out;
  Recorder* root = Recorder::make(&out, "root");
  root->setOpacity(128);
  root->setColor({255, 128, 255});
  const std::pair<const char*, int> kids[] = {{"a", 3}, {"b", -1}, {"c", 3}, {"d", 0}, {"e", -1}};
  for (auto [name, z] : kids) root->addChild(Recorder::make(&out, name), z);
  // Drawing order: b, e (z -1), d (0), a, c (3, in order of addition).
  Recorder* half = static_cast<Recorder*>(root->children().back());
  ASSERT_EQ(half->name, "c");
  half->setOpacity(128);
  visitTree(root);
  // Children with negative z come before the root's own draw, the others after it. The opacity of
  // c is 128 * 128 / 255, about 64.
  EXPECT_EQ(out, (std::vector<std::string>{"b:128:128", "e:128:128", "root:128:128", "d:128:128", "a:128:128",
                                           "c:64:128"}));

  out.clear();
  root->childByTag(Node::kNoTag)->setZOrder(10);  // "b", the first in drawing order, goes last
  // No visit has run since the z change, yet index 0 must already be e, so children() has to be in
  // drawing order whenever it is read.
  static_cast<Recorder*>(root->children()[0])->setVisible(false);  // e, now the only negative child
  visitTree(root);
  EXPECT_EQ(out,
            (std::vector<std::string>{"root:128:128", "d:128:128", "a:128:128", "c:64:128", "b:128:128"}));
}

TEST_F(NodeTest, TagsAndVisibilityInTree) {
  Node* parent = Node::create();
  Node* child = Node::create();
  scene->addChild(parent, 0, 1001);
  parent->addChild(child, 5, 7);
  EXPECT_EQ(scene->childByTag(1001), parent);
  EXPECT_EQ(parent->childByTag(7), child);
  EXPECT_EQ(child->zOrder(), 5);
  EXPECT_TRUE(child->isVisibleInTree());
  parent->setVisible(false);
  EXPECT_FALSE(child->isVisibleInTree());
  scene->removeChildByTag(1001);
  EXPECT_EQ(scene->childByTag(1001), nullptr);
  // Only the parent was removed; the child must stop running with it.
  EXPECT_FALSE(child->isRunning());
}

TEST_F(NodeTest, EnterAndExitReachTheWholeSubtree) {
  struct Tracker : Node {
    std::string* log = nullptr;
    char name = '?';
    // Logs after the base call, which enters the children, so the deepest node comes first. onExit
    // logs before its base call and so gives the opposite order.
    void onEnter() override {
      Node::onEnter();
      *log += name;
    }
    void onExit() override {
      *log += static_cast<char>(name - 'a' + 'A');
      Node::onExit();
    }
  };
  std::string log;
  auto make = [&](char name) {
    auto* t = makeAutoreleased<Tracker>();
    t->log = &log;
    t->name = name;
    return t;
  };
  Tracker* a = make('a');
  a->addChild(make('b'));
  a->children()[0]->addChild(make('c'));
  EXPECT_EQ(log, "");
  scene->addChild(a);
  EXPECT_EQ(log, "cba");  // each node reports after its subtree entered
  EXPECT_TRUE(a->children()[0]->children()[0]->isRunning());
  log.clear();
  a->removeFromParent();
  EXPECT_EQ(log, "ABC");
}

TEST_F(NodeTest, PoolDrainFollowsDestructorsThatAutoreleaseMore) {
  int destroyed = 0;
  struct Chain : Node {
    int* destroyed = nullptr;
    int depth = 0;
    ~Chain() override {
      ++*destroyed;
      if (depth > 0) {  // a destructor handing a new object to the pool
        auto* next = makeAutoreleased<Chain>();
        next->destroyed = destroyed;
        next->depth = depth - 1;
      }
    }
  };
  auto* first = makeAutoreleased<Chain>();
  first->destroyed = &destroyed;
  // Depths 3, 2, 1 and 0 make four objects; the one at depth 0 ends the chain.
  first->depth = 3;
  // A single drain has to go on until the pool is empty. Releasing just the objects present at the
  // start would destroy one and leave its successor waiting.
  AutoreleasePool::current().drain();
  EXPECT_EQ(destroyed, 4);
  EXPECT_EQ(AutoreleasePool::current().size(), 0u);
}

}  // namespace
}  // namespace pc::test
