// MapDialog: what the dialogs over the level map have in common — the map that opened them,
// their button menu, claiming every touch at their priority (so the map below stays still), and
// the Back key, which acts once, half a second after the press, while the dialog stays as it is.
//
//   class MyDialog : public MapDialog {
//     bool init(LevelScene* map) { return initDialog(map, -400, -401) && build(); }
//     void backAction() override { returnTouchDownAction(); }
//   };
//
// Positions inside a dialog are offsets from the centre of the window: at(0, -330).
#pragma once

#include <string>

#include "engine/core/Layer.h"
#include "engine/core/Ref.h"
#include "engine/ui/Menu.h"

namespace pc {
class Touch;
}  // namespace pc
class LevelScene;

class MapDialog : public pc::Layer {
 public:
  LevelScene* getLevelScene() const { return levelScene_; }
  void setLevelScene(LevelScene* map) { levelScene_ = map; }
  pc::Menu* getMenuButton() const { return menu_.get(); }
  void setMenuButton(pc::Menu* menu);

  bool touchBegan(pc::Touch*) override { return true; }  // everything under a dialog is covered
  // Runs backAction() kBackDelay seconds later, once however often Back reaches the dialog (and
  // not at all once a button has started to close or start it).
  void keyBack() override;

  static constexpr float kBackDelay = 0.5f;
  // The buttons lie over the dialog's pictures and under its labels (z 10) and flying coins.
  static constexpr int kMenuZ = 5;

 protected:
  // Takes every touch at `touchPriority` (swallowed), creates the button menu at (0, 0) with
  // its own priority and switches the Back key on.
  bool initDialog(LevelScene* map, int touchPriority, int menuPriority);
  virtual void backAction() = 0;

  // Marks the dialog as leaving (closing or starting); false when it already was, so a second
  // press of a button, or Back after a button, does nothing.
  bool beginLeaving();
  bool isLeaving() const { return leaving_; }

  // A start dialog's start: with a life left it leaves for the start banner (LevelStart2Layer)
  // with the chosen boosts, otherwise it opens the lives shop. True when it left.
  bool startLevel(bool super, bool life, bool color);

  // A dialog closing over the lives shop hands the shop its buttons back.
  void enableLivesShopMenu();

  pc::Vec2 centre() const;
  pc::Vec2 at(float dx, float dy) const;

  // The frame of the area and boost popups: the dialog backdrop, a panel `width` x 770 at the
  // centre and the light behind its picture, 50 above the centre.
  void addLitPanel(float width);
  // Their title: the ribbon and the title picture `path` on it, at the top of the panel.
  void addTitle(const std::string& path);

 private:
  LevelScene* levelScene_ = nullptr;  // the map owns the dialog
  pc::RefPtr<pc::Menu> menu_;
  bool leaving_ = false;
};
