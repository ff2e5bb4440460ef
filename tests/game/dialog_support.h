// Shared set-up of the dialog tests: the play screen's fixture levels with first-run progress,
// and helpers to find and tap a dialog's buttons and to see where a dialog sent the player.
#pragma once

#include <gtest/gtest.h>

#include "app/PopupLayer.h"
#include "data/LevelManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "map/LevelScene.h"
#include "scene_support.h"

namespace dialog_test {

class DialogTest : public scene_test::SceneTest {
 protected:
  // The first child of `parent` of dialog type T, or nullptr.
  template <class T>
  static T* child(pc::Node* parent) {
    for (pc::Node* node : parent->children())
      if (auto* found = dynamic_cast<T*>(node)) return found;
    return nullptr;
  }

  static pc::Node* button(PopupLayer* dialog, int tag) {
    return pc::test::Harness::findByTag(dialog->getMenuButton(), tag);
  }

  static pc::Vec2 worldCentre(pc::Node* node) {
    return node->parent()->convertToWorldSpace(node->position());
  }

  void tapButton(PopupLayer* dialog, int tag) {
    pc::Node* b = button(dialog, tag);
    ASSERT_NE(b, nullptr) << "button " << tag;
    ASSERT_TRUE(b->isVisibleInTree()) << "button " << tag;
    harness.tap(worldCentre(b));
  }

  // A scene holding only `dialog`, run at once.
  template <class T>
  T* show(T* dialog, int zOrder = 2000) {
    pc::Scene* scene = pc::Scene::create();
    scene->addChild(dialog, zOrder);
    harness.runScene(scene);
    return dialog;
  }

  // A map on screen holding the dialog `make(map)` builds for it.
  template <class Make>
  auto showOnMap(Make make, int zOrder) {
    pc::Scene* scene = pc::Scene::create();
    LevelScene* map = LevelScene::create();
    scene->addChild(map);
    auto* dialog = make(map);
    map->addChild(dialog, zOrder);
    harness.runScene(scene);
    return dialog;
  }

  // True once the running scene is the map, opened for `level` (with its start dialog or not).
  ::testing::AssertionResult onMap(int level, bool intoLevel) {
    harness.stepFrames(1);
    pc::Scene* running = pc::Director::shared().runningScene();
    if (!running || running->children().empty() || !dynamic_cast<LevelScene*>(running->children().front()))
      return ::testing::AssertionFailure() << "the map is not on screen";
    if (LevelScene::s_selectLevelId != level || LevelScene::s_intoLevel != intoLevel)
      return ::testing::AssertionFailure()
             << "map for level " << LevelScene::s_selectLevelId << ", into level " << LevelScene::s_intoLevel;
    return ::testing::AssertionSuccess();
  }

  UserData* user = UserData::sharedUserData();  // after the harness: on its fresh store
};

}  // namespace dialog_test
