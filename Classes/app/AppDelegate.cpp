#include "app/AppDelegate.h"

#include <memory>

#include "app/MainScene.h"
#include "data/UserData.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/NotificationCenter.h"
#include "engine/platform/Audio.h"

namespace {

std::unique_ptr<AppDelegate>& application() {
  static std::unique_ptr<AppDelegate> app;
  return app;
}

constexpr pc::Size kDesignSize{720, 1280};

}  // namespace

void AppDelegate::surfaceCreated(int width, int height, SceneFactory firstScene) {
  pc::Director& director = pc::Director::shared();
  if (application()) {
    // The surface was re-created after its context was lost: the host had the textures
    // uploaded again with their next draw; the screens hear that the game is back.
    pc::NotificationCenter::shared().post("event_come_to_foreground");
    return;
  }
  if (width > 0 && height > 0) {
    director.view().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
  } else {
    pc::log("surface size %d x %d ignored; keeping the current frame", width, height);
  }
  application() = std::make_unique<AppDelegate>(std::move(firstScene));
  application()->finishLaunching();
}

AppDelegate* AppDelegate::shared() { return application().get(); }

void AppDelegate::releaseApplication() {
  pc::Director::shared().setFocusHandlers({}, {});
  application().reset();
}

AppDelegate::AppDelegate(SceneFactory firstScene) : firstScene_(std::move(firstScene)) {}

pc::ResolutionPolicy AppDelegate::policyFor(float width, float height) {
  // (h x 480 - w x 1280) / (w x 720) >= 0; the sign of the numerator decides.
  if (width <= 0) return pc::ResolutionPolicy::FixedHeight;
  return height * 480 - width * 1280 >= 0 ? pc::ResolutionPolicy::FixedWidth
                                          : pc::ResolutionPolicy::FixedHeight;
}

bool AppDelegate::finishLaunching() {
  pc::Director& director = pc::Director::shared();
  director.setFocusHandlers([this] { enterBackground(); }, [this] { enterForeground(); });
  director.setAnimationInterval(1.0 / 60.0);
  const pc::Size frame = director.view().frameSize();
  director.view().setDesignResolution(kDesignSize, policyFor(frame.width, frame.height));

  UserData* user = UserData::sharedUserData();
  pc::Audio::shared().setMusicVolume(user->GetMusicValue() / 100.0f);
  pc::Audio::shared().setEffectsVolume(user->GetSoundValue() / 100.0f);

  // The title screen, unless the host asks for another first scene.
  pc::Scene* scene = firstScene_ ? firstScene_() : MainScene::scene();
  if (!scene) {
    pc::log("no first scene to run; showing an empty one");
    scene = pc::Scene::create();
  }
  director.runScene(scene);
  return true;
}

void AppDelegate::enterBackground() {
  pc::Director::shared().stopAnimation();
  pc::Audio::shared().pauseMusic();
}

void AppDelegate::enterForeground() {
  pc::Director::shared().startAnimation();
  pc::Audio::shared().resumeMusic();
}
