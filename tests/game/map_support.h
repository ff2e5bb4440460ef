// Shared set-up of the title and map tests: a harness on a fresh store, helpers to open the
// map as the screens do and to find its nodes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Harness.h"
#include "data/UserData.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Settings.h"
#include "map/LevelScene.h"

namespace map_test {

class MapTest : public ::testing::Test {
 protected:
  explicit MapTest(pc::test::HarnessOptions options = {}) : harness(options) {}

  // Opens the map as LevelScene::scene(levelId, intoLevel, false) does and runs two frames:
  // the scroll view lands on its level in the first.
  LevelScene* openMap(int levelId = 0, bool intoLevel = false) {
    pc::Scene* scene = LevelScene::scene(levelId, intoLevel, false);
    map = dynamic_cast<LevelScene*>(scene->children().front());
    harness.runScene(scene);
    harness.stepFrames(1);
    return map;
  }

  // The running scene's first layer, as its class.
  template <class T>
  T* screen() const {
    pc::Scene* running = pc::Director::shared().runningScene();
    return running && !running->children().empty() ? dynamic_cast<T*>(running->children().front()) : nullptr;
  }

  // A child of the map that is a T, or nullptr.
  template <class T>
  T* dialog() const {
    for (pc::Node* child : map->children())
      if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
  }

  // The node of `level` on its page: the open button (in the page's level menu) or the lock.
  pc::Node* levelNode(int level, bool* open = nullptr) const;

  // Taps a node's centre.
  void tapNode(pc::Node* node) {
    ASSERT_NE(node, nullptr);
    harness.tap(node->convertToWorldSpace({node->contentSize().width / 2, node->contentSize().height / 2}));
  }

  UserData* user() const { return UserData::sharedUserData(); }
  int64_t now() const { return pc::wallClock().seconds; }

  pc::test::Harness harness;
  LevelScene* map = nullptr;
};

inline pc::Node* MapTest::levelNode(int level, bool* open) const {
  for (int a = 0; a < LevelScene::kPages; ++a) {
    pc::Node* page = map->pageNode(a);
    if (!page) continue;
    if (pc::Node* menu = page->childByTag(LevelScene::kTagLevelMenu))
      if (pc::Node* button = menu->childByTag(level)) {
        if (open) *open = true;
        return button;
      }
    if (pc::Node* lock = page->childByTag(level)) {
      if (open) *open = false;
      return lock;
    }
  }
  return nullptr;
}

}  // namespace map_test
