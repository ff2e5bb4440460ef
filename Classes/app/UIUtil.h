// UIUtil: the shared sound and button helpers every screen uses.
//
// Sound effects are addressed by number (1 to 58, each naming a file under "music/"); a file
// played again too soon is skipped, so a burst of removals does not stack the same sound. The
// three button builders make the image buttons of the dialogs, the map and the game screen,
// each with its own pressed look.
//
//   UIUtil* ui = UIUtil::sharedUIUtil();
//   ui->playSound(47);                                   // a button press
//   auto* ok = ui->createMenuItemSpriteBySprite(pc::Sprite::create("UI/ok.png"),
//                                               pc::Sprite::create("UI/ok.png"), this,
//                                               &PauseLayer::touchDownAction);
//
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/MenuItem.h"

namespace pc {
class Node;
class Sprite;
}  // namespace pc

class UIUtil : public pc::Ref {
 public:
  static UIUtil* sharedUIUtil();

  // Plays the effect of sound number `id` once, unless its file started too recently: ids 1 to
  // 9 always play, id 25 waits more than 119 ms, every other id more than 299 ms. Ids outside
  // 1 to 58, and 10, play nothing.
  void playSound(int id);
  // The background music "music/bg.ogg"; the first argument is not used.
  void PlayMusic(int, bool loop);
  void preloadSound();
  // Wall-clock milliseconds (seconds x 1000 + microseconds / 1000), wrapped to 32 bits.
  static int32_t millisecondNow();

  // The file of a sound number, or "" when the number plays nothing.
  static std::string soundFile(int id);
  // The dim picture every dialog lays over the screen: "UI/layer_bg.jpg" stretched to the window,
  // centred on it, added to `dialog` at `zOrder`.
  static pc::Sprite* addDialogBackdrop(pc::Node* dialog, int zOrder = 0);
  // When each file last started, by path (millisecondNow values).
  std::map<std::string, int32_t> lastPlayedTable() const;
  // Forgets every start (tests that pin the wall clock again from the same moment).
  void clearSoundTimes() { m_lastPlayed = {}; }

  // Builders of image buttons; the callback gets the button as sender. Each takes ownership of
  // the two sprites, which must not have a parent yet.
  //
  // Pressed look: the `selected` sprite tinted (200, 200, 200).
  pc::MenuItemSprite* createMenuItemSpriteBySprite(pc::Sprite* normal, pc::Sprite* selected,
                                                   pc::MenuItem::Callback callback);
  // Pressed look: the `selected` sprite at scale 0.92 and opacity 200, its corner at 5% of the
  // button's size.
  pc::MenuItemSprite* createMenuItemSprite(pc::Sprite* normal, pc::Sprite* selected,
                                           pc::MenuItem::Callback callback);
  // A level button: both sprites carry the level number in the map's digits, the pressed one
  // tinted (200, 200, 200) together with its number.
  pc::MenuItemSprite* createMenuItemSprite1(pc::Sprite* normal, pc::Sprite* selected,
                                            pc::MenuItem::Callback callback, int number);

  // The same builders with a target and one of its member functions as the callback.
  template <class T>
  pc::MenuItemSprite* createMenuItemSpriteBySprite(pc::Sprite* normal, pc::Sprite* selected, T* target,
                                                   void (T::*selector)(pc::Ref*)) {
    return createMenuItemSpriteBySprite(normal, selected, bind(target, selector));
  }
  template <class T>
  pc::MenuItemSprite* createMenuItemSprite(pc::Sprite* normal, pc::Sprite* selected, T* target,
                                           void (T::*selector)(pc::Ref*)) {
    return createMenuItemSprite(normal, selected, bind(target, selector));
  }
  template <class T>
  pc::MenuItemSprite* createMenuItemSprite1(pc::Sprite* normal, pc::Sprite* selected, T* target,
                                            void (T::*selector)(pc::Ref*), int number) {
    return createMenuItemSprite1(normal, selected, bind(target, selector), number);
  }

 private:
  UIUtil() = default;
  // The target owns the menu that holds the button, so it outlives every press.
  template <class T>
  static pc::MenuItem::Callback bind(T* target, void (T::*selector)(pc::Ref*)) {
    return [target, selector](pc::Ref* sender) { (target->*selector)(sender); };
  }
  static constexpr int kLastSound = 58;
  // A sound plays on most moves: its file and the slot of its start time are worked out once.
  struct Sound {
    std::string file;  // "" for numbers that play nothing
    int slot = 0;      // the lowest number with the same file
  };
  static const std::array<Sound, kLastSound + 1>& sounds();
  bool throttled(int id, int slot, int32_t now) const;

  static UIUtil* m_uiUtil;
  // When the file of each slot last started (millisecondNow values), by slot.
  std::array<std::optional<int32_t>, kLastSound + 1> m_lastPlayed{};
};
