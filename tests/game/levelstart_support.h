// Shared set-up of the level start dialog tests: the map scene with a dialog on it, fixture
// levels from tests/fixtures/levels/start (score levels with a row of greens that allow every
// boost, a diamonds level 5, level 20 that does not allow the super pet), a fresh player, and
// helpers to press buttons.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Harness.h"
#include "data/UserData.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/LabelTrueType.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/MenuItem.h"
#include "map/LevelScene.h"
#include "play/GameScene.h"

namespace levelstart_test {

inline pc::test::HarnessOptions startOptions(bool screenshots = false) {
  pc::test::HarnessOptions options;
  options.fixtureFolder = "levels/start";
  options.screenshots = screenshots;
  return options;
}

// The first node of type T in the tree under `root` (pre-order), or nullptr.
template <class T>
T* findOf(pc::Node* root) {
  if (!root) return nullptr;
  if (auto* found = dynamic_cast<T*>(root)) return found;
  for (pc::Node* child : root->children())
    if (T* found = findOf<T>(child)) return found;
  return nullptr;
}

// Every TrueType text under `root`.
inline std::vector<std::string> textsUnder(pc::Node* root) {
  std::vector<std::string> texts;
  if (auto* label = dynamic_cast<pc::LabelTrueType*>(root)) texts.push_back(label->string());
  for (pc::Node* child : root->children())
    for (std::string& text : textsUnder(child)) texts.push_back(std::move(text));
  return texts;
}

// True when some sprite under `root` shows the picture `path`.
inline bool showsPicture(pc::Node* root, const std::string& path) {
  if (auto* sprite = dynamic_cast<pc::Sprite*>(root);
      sprite && sprite->texture() && sprite->texture()->path() == path)
    return true;
  for (pc::Node* child : root->children())
    if (showsPicture(child, path)) return true;
  return false;
}

class LevelStartTest : public ::testing::Test {
 protected:
  explicit LevelStartTest(bool screenshots = false) : harness(startOptions(screenshots)) {}

  // The map of `level` chosen, with "UNLOCK_LEVEL" `unlock` (and stars enough for every area,
  // so the map keeps it).
  LevelScene* openMap(int level, int unlock = 0) {
    user->SetUnlockLevel(unlock);
    user->SetConutStar(1000);
    user->selectedLevel = level;
    pc::Scene* scene = LevelScene::scene(0, false, false);
    map = keep(dynamic_cast<LevelScene*>(scene->children().front()));
    harness.runScene(scene);
    return map;
  }

  // Adds `dialog` to the map as the map's level choice does.
  template <class Dialog>
  Dialog* show(Dialog* dialog, int z = 99, int tag = 1005) {
    map->addChild(dialog, z, tag);
    harness.stepFrames(1);
    return keep(dialog);
  }

  // Keeps a node alive to the end of the test, so it can be asked about after it has left.
  template <class T>
  T* keep(T* node) {
    if (node) kept.emplace_back(node);
    return node;
  }

  // Taps the middle of a button and lets the frame after it run (close and start act then).
  void press(pc::Node* button) {
    ASSERT_NE(button, nullptr);
    const pc::Size size = button->contentSize();
    harness.tap(button->convertToWorldSpace({size.width / 2, size.height / 2}));
    harness.stepFrames(1);
  }
  void press(pc::Node* dialog, int tag) { press(pc::test::Harness::findByTag(dialog, tag)); }

  bool onMap(const pc::Node* dialog) const { return dialog->parent() == map; }
  // False once the map has been replaced (Back with none of its dialogs open leaves it).
  bool mapShown() const { return map->isRunning(); }
  GameScene* playScreen() const {
    pc::Scene* running = pc::Director::shared().runningScene();
    return running && !running->children().empty() ? dynamic_cast<GameScene*>(running->children().front())
                                                   : nullptr;
  }
  long now() const { return static_cast<long>(pc::wallClock().seconds); }

  pc::test::Harness harness;
  UserData* user = UserData::sharedUserData();
  LevelScene* map = nullptr;
  std::vector<pc::RefPtr<pc::Node>> kept;  // released before the harness resets the engine
};

}  // namespace levelstart_test
