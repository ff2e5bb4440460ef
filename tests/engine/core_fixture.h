// Shared set-up of the core tests: a fresh director running an empty scene, stepped by hand.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Backends.h"

namespace pc::test {

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Director::shared().reset();
    scene = Scene::create();
    Director::shared().runScene(scene);
  }
  void TearDown() override { Director::shared().reset(); }
  static void frames(int n) {
    for (int i = 0; i < n; ++i) Director::shared().stepFrame(false);
  }
  static uint64_t frame() { return Director::shared().frameCount(); }
  Scene* scene = nullptr;
};

inline InputEvent inputEvent(InputEvent::Kind kind, Vec2 pixel = {}) {
  InputEvent e{};
  e.kind = kind;
  e.pixel = pixel;
  return e;
}

// Counts its own destruction so tests can prove a node was freed (or not yet).
class CountedNode : public Node {
 public:
  static CountedNode* create(int* destroyed) {
    auto* n = makeAutoreleased<CountedNode>();
    n->destroyed_ = destroyed;
    return n;
  }

 protected:
  ~CountedNode() override {
    if (destroyed_) ++*destroyed_;
  }

 private:
  int* destroyed_ = nullptr;
};

}  // namespace pc::test
