// Until the game's own start exists, the desktop shows an engine test scene: a colour layer
// and a turning sprite, enough to see the window, the scaling and the frame loop working.
#include "GameStart.h"

#include <cmath>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/platform/Audio.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace {

// A round, friendly disc with a darker rim, made in code so the scene needs no files.
pc::Texture* discTexture(int size) {
  std::vector<uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
  const float r = size / 2.0f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
      uint8_t* p = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
      const bool rim = d > r * 0.85f;
      p[0] = rim ? 200 : 255;
      p[1] = rim ? 110 : 170;
      p[2] = rim ? 40 : 60;
      p[3] = d <= r ? 255 : 0;
    }
  }
  return pc::TextureCache::shared().addImage("petchain/test-disc", rgba.data(), size, size);
}

}  // namespace

void startGame(pc::Director& director) {
  director.setAnimationInterval(1.0 / 60.0);
  director.view().setDesignResolution({720, 1280}, pc::ResolutionPolicy::FixedHeight);
  director.setFocusHandlers(
      [&director] {
        director.stopAnimation();
        pc::Audio::shared().pauseMusic();
      },
      [&director] {
        director.startAnimation();
        pc::Audio::shared().resumeMusic();
      });

  const pc::Size visible = director.visibleSize();
  pc::Scene* scene = pc::Scene::create();
  scene->addChild(pc::ColorLayer::create({120, 190, 230, 255}));
  pc::Sprite* disc = pc::Sprite::createWithTexture(discTexture(160));
  disc->setPosition(visible.width / 2, visible.height / 2);
  disc->runAction(pc::act::forever(pc::act::rotateBy(2.0f, 360)));
  scene->addChild(disc);
  director.runScene(scene);
}
