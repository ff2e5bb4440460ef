// AppDelegate: the application object — brings the game up on its first rendering surface and
// follows it into the background and back.
//
// The host's renderer calls AppDelegate::surfaceCreated each time its surface is created. The
// first call sets the frame size, makes the one application object and launches it: the
// 1/60 s frame interval, the 720 x 1280 design resolution with the policy that suits the screen,
// the stored volumes, and the first scene: the title screen, unless the host supplies another
// (the desktop's --level N opens that level's play screen). A later call (the surface was re-created) posts
// "event_come_to_foreground" and changes nothing else.
//
//   AppDelegate::surfaceCreated(1080, 2340, nullptr);   // starts on the title screen
#pragma once

#include <functional>

#include "engine/core/View.h"

namespace pc {
class Scene;
}

class AppDelegate {
 public:
  using SceneFactory = std::function<pc::Scene*()>;

  // The renderer's start-up, see above. A size that is not positive keeps the current frame;
  // a null factory starts on the title screen.
  static void surfaceCreated(int width, int height, SceneFactory firstScene);
  // The application object made by the first surfaceCreated, or nullptr.
  static AppDelegate* shared();
  // Drops the application object, so the next surfaceCreated starts afresh (process end, tests).
  static void releaseApplication();

  explicit AppDelegate(SceneFactory firstScene);

  // Configures the director and runs the first scene; true.
  bool finishLaunching();
  // Stops the animation and pauses the music; back in the foreground both resume.
  void enterBackground();
  void enterForeground();

  // The policy for a screen of w x h pixels: fixed width only for screens at least 8/3 as tall
  // as wide, fixed height otherwise.
  static pc::ResolutionPolicy policyFor(float width, float height);

 private:
  SceneFactory firstScene_;
};
