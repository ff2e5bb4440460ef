// MainScene: the title screen. An animated farm picture with the logo, three pets jumping into
// the grass, a light rain of particles, a pulsing play button (to the map) and buttons for more
// games, sharing, rating and settings. Building it loads the board's sprite sheets and the name
// table, seeds the random sequence and starts the music; Back is handed to the host.
//
//   pc::Director::shared().runScene(MainScene::scene());
#pragma once

#include <memory>

#include "engine/core/Layer.h"

namespace pc {
class Scene;
class Sprite;
}  // namespace pc

class MapPageLoader;

class MainScene : public pc::Layer {
 public:
  static pc::Scene* scene();
  static MainScene* create();
  bool init() override;
  void onEnter() override;
  void onExit() override;
  void keyBack() override;

  // Menu tags, for tests and tools.
  static constexpr int kTagMenu = 100;

  void onPlay(pc::Ref* sender);
  void onMore(pc::Ref* sender);
  void onShare(pc::Ref* sender);
  void onRate(pc::Ref* sender);
  void onSetting(pc::Ref* sender);

 protected:
  ~MainScene() override;

 private:
  void InitBG();
  void InitMenu();
  void addPet(int index, float grassHeight);
  void addRain();

  pc::Sprite* background_ = nullptr;
  // The map's first pages, decoded while the title is shown, so Play opens the map at once.
  std::unique_ptr<MapPageLoader> mapPages_;
};
