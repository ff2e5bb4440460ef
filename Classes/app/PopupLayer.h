// PopupLayer: what every modal dialog of the game shares. A dialog is a full-screen layer that
// claims every touch reaching it at its own priority and holds one menu of buttons a step or two
// ahead of it, so dialogs stack over their screen and the screen below gets no touches. The
// Back and Menu keys reach it; entering and leaving are logged.
//
//   class PauseLayer : public PopupLayer {
//     bool init() override { return initPopup(-600, -602); }
//     void build() override { addButton("UI/PauseUI/pause_back.png", centre() + pc::Vec2{-190, -350}, 1); }
//     void touchDownAction(pc::Ref* sender) override { ... }
//   };
//
// The layout is built once, when the dialog first enters the running scene (`build`), so a
// dialog made and added in one go shows its records at the moment it is shown.
#pragma once

#include <string>

#include "engine/core/Layer.h"
#include "engine/core/Ref.h"
#include "engine/ui/Menu.h"

namespace pc {
class Slider;
class Sprite;
class Touch;
}  // namespace pc

class PopupLayer : public pc::Layer {
 public:
  pc::Menu* getMenuButton() const { return menuButton_.get(); }
  void setMenuButton(pc::Menu* menu);

  bool touchBegan(pc::Touch*) override { return true; }  // every touch that reaches a dialog
  void keyBack() override;
  void keyMenu() override;
  void onEnter() override;
  void onExit() override;

  // The button actions, by the pressed button's tag.
  virtual void touchDownAction(pc::Ref* sender) = 0;

  // Moves the dialog to touch priority `dialog` and its menu to `menu`.
  void setPriorities(int dialog, int menu);

  // Stores a volume slider's value (tag 1 music, tag 2 sound effects) cut to a whole number and
  // gives the audio engine the value / 100 at once. Other tags do nothing.
  static void applyVolume(pc::Slider* slider);
  // Called on every change of a volume slider's value (applyVolume).
  virtual void slidelCallback(pc::Ref* sender);

  static constexpr int kMusicSlider = 1;
  static constexpr int kSoundSlider = 2;
  static constexpr int kSliderPriority = -602;

 protected:
  bool initPopup(int dialogPriority, int menuPriority);
  virtual void build() = 0;
  // The Back key, after it was logged.
  virtual void backPressed() {}

  // The window centre, where dialogs are laid out from.
  static pc::Vec2 centre();
  // The dialog backdrop (UIUtil::addDialogBackdrop) and `panel` at the centre.
  void addBackdrop(const std::string& panel, int panelTag = -1);
  pc::Sprite* addPicture(const std::string& path, pc::Vec2 at, int zOrder = 0);
  // The level's badge at the panel's top left: the objective's icon and the level number
  // (tagged `numberTag`); returned for the dialog to animate.
  pc::Sprite* addLevelBadge(int numberTag = -1);
  // A button of one picture (pressed: tinted) in the dialog's menu, calling touchDownAction.
  pc::MenuItemSprite* addButton(const std::string& path, pc::Vec2 at, int tag);
  // The music (tag 1) or sound (tag 2) slider at `at`, from 0 to 100, at the stored volume.
  pc::Slider* addVolumeSlider(int tag, pc::Vec2 at);

 private:
  pc::RefPtr<pc::Menu> menuButton_;
  bool built_ = false;
};
