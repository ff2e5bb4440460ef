/*
 * Plays sound effects by number with a limit on quick repeats, and builds image buttons and the
 * dialog backdrop. playSound looks the number up in the table that sounds() builds once from
 * soundFile, asks throttled whether its slot started too recently, then records the start and
 * plays the file. Numbers with the same file share one slot and so one start time. The button
 * builders keep no state of their own.
 */
#include "app/UIUtil.h"

#include <array>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/platform/Audio.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/Sprite.h"

UIUtil* UIUtil::m_uiUtil = nullptr;

namespace {

constexpr const char* kMusic = "music/bg.ogg";
constexpr pc::Color3B kPressedTint{200, 200, 200};

// Files of sounds 21 to 30 and 40 to 58, one each; the other numbers follow series.
constexpr std::array<const char*, 10> kSounds21 = {
    "growing_dirt_1",        "growing_dirt_2", "growing_dirt_3",   "chameleon_jelly",    "gem_trickle",
    "mushroom_bomb_explode", "critter_hit",    "SG_spirit_appear", "SG_spirit_levitate", "SG_spirit_fly",
};
// Position is meaning: sound id sits at index id - 40, so 47 is index 7, menu_button_click.
// Inserting a name in the middle shifts every later number.
constexpr std::array<const char*, 19> kSounds40 = {
    "pre_boost_sound_color",
    "pre_boost_sound_moves",
    "pre_boost_sound_supergem",
    "mushroom_bomb_hit",
    "mushroom_bomb_turn_into_dirt",
    "objective_complete",
    "splash_time",
    "menu_button_click",
    "colorsplash",
    "gold_cost",
    "show_target",
    "level_unlock_stars",
    "lose",
    "win_stars",
    "line_crush",
    "win",
    "buy_prop",
    "unlock_level",
    "coins",
};

std::string numbered(const char* stem, int n) {
  char name[64];
  std::snprintf(name, sizeof name, "music/%s_%d.ogg", stem, n);
  return name;
}

}  // namespace

UIUtil* UIUtil::sharedUIUtil() {
  if (!m_uiUtil) m_uiUtil = new UIUtil();
  return m_uiUtil;
}

// Ranges become indexes or suffixes by subtraction: 13 gives removing_creatures_3, 25 gives index
// 4, gem_trickle, and 35 gives SG_merge_5. Number 10 and those outside 1 to 58 fall through to the
// empty string.
std::string UIUtil::soundFile(int id) {
  if ((id >= 1 && id <= 9) || id == 20) return "music/connect_jelly.ogg";
  if (id >= 11 && id <= 19) return numbered("removing_creatures", id - 10);
  if (id >= 31 && id <= 39) return numbered("SG_merge", id - 30);
  if (id >= 21 && id <= 30) return std::string("music/") + kSounds21[id - 21] + ".ogg";
  if (id >= 40 && id <= 58) return std::string("music/") + kSounds40[id - 40] + ".ogg";
  return "";
}

int32_t UIUtil::millisecondNow() {
  const pc::WallTime now = pc::wallClock();
  // Wraps every 49.7 days; elapsed times are taken modulo 2^32 so the wrap does not matter.
  return static_cast<int32_t>(now.seconds * 1000 + now.microseconds / 1000);
}

const std::array<UIUtil::Sound, UIUtil::kLastSound + 1>& UIUtil::sounds() {
  static const auto table = [] {
    std::array<Sound, kLastSound + 1> out;
    for (int id = 1; id <= kLastSound; ++id) {
      out[id].file = soundFile(id);
      out[id].slot = id;
      // The search runs from 1 upwards and stops at the first match, so 2 to 9 and 20 get slot 1,
      // while an unmatched id keeps its own.
      for (int earlier = 1; earlier < id; ++earlier)
        if (out[earlier].file == out[id].file) {
          out[id].slot = earlier;
          break;
        }
    }
    return out;
  }();
  return table;
}

std::map<std::string, int32_t> UIUtil::lastPlayedTable() const {
  std::map<std::string, int32_t> table;
  for (int slot = 1; slot <= kLastSound; ++slot)
    if (m_lastPlayed[slot]) table[sounds()[slot].file] = *m_lastPlayed[slot];
  return table;
}

// The exemption goes by id but the start time by slot: after id 3 plays, id 20 is refused for 299
// ms although id 3 may repeat at once.
bool UIUtil::throttled(int id, int slot, int32_t now) const {
  if (id >= 1 && id <= 9) return false;
  const std::optional<int32_t>& last = m_lastPlayed[slot];
  if (!last) return false;
  // Subtracting as unsigned keeps the wrap well defined: from 2147483600 to -2147483596 gives 100
  // elapsed, where signed subtraction would overflow.
  const auto elapsed = static_cast<int32_t>(static_cast<uint32_t>(now) - static_cast<uint32_t>(*last));
  // A clock set back gives a negative time since the last start: play rather than stay silent
  // until the clock catches up.
  if (elapsed < 0) return false;
  return elapsed <= (id == 25 ? 119 : 299);
}

void UIUtil::playSound(int id) {
  if (id < 1 || id > kLastSound) return;
  const Sound& sound = sounds()[id];
  if (sound.file.empty()) return;
  const int32_t now = millisecondNow();
  if (throttled(id, sound.slot, now)) return;
  // Written only when the sound plays, so refused calls do not lengthen the wait: after a start at
  // 0, a call at 200 is refused and one at 310 plays.
  m_lastPlayed[sound.slot] = now;
  pc::Audio::shared().playEffect(sound.file);
}

void UIUtil::PlayMusic(int, bool loop) { pc::Audio::shared().playMusic(kMusic, loop); }

void UIUtil::preloadSound() { pc::Audio::shared().preloadMusic(kMusic); }

pc::MenuItemSprite* UIUtil::createMenuItemSpriteBySprite(pc::Sprite* normal, pc::Sprite* selected,
                                                         pc::MenuItem::Callback callback) {
  if (selected) selected->setColor(kPressedTint);
  return pc::MenuItemSprite::create(normal, selected, std::move(callback));
}

pc::MenuItemSprite* UIUtil::createMenuItemSprite(pc::Sprite* normal, pc::Sprite* selected,
                                                 pc::MenuItem::Callback callback) {
  pc::MenuItemSprite* item = pc::MenuItemSprite::create(normal, selected, std::move(callback));
  if (selected) {
    // Placed after the item laid it out at its corner.
    const pc::Size size = selected->contentSize();
    // On a button 100 points wide the pressed picture is 92 wide and runs from 5 to 97, close to
    // centred.
    selected->setScale(0.92f);
    selected->setOpacity(200);
    selected->setPosition(0.05f * size.width, 0.05f * size.height);
  }
  return item;
}

pc::MenuItemSprite* UIUtil::createMenuItemSprite1(pc::Sprite* normal, pc::Sprite* selected,
                                                  pc::MenuItem::Callback callback, int number) {
  const std::string text = std::to_string(number);
  // Each sprite gets its own label, because a node can have only one parent.
  for (pc::Sprite* sprite : {normal, selected}) {
    if (!sprite) continue;
    pc::LabelAtlas* label = pc::LabelAtlas::create(text, "UI/LevelUI/map_level_num.png", 36, 50, '0');
    label->setAnchorPoint({0.5f, 0.5f});
    const pc::Size size = sprite->contentSize();
    label->setPosition(size.width / 2, size.height / 2);
    sprite->addChild(label);
  }
  // Colour passes down the tree, so the pressed sprite's tint also tints its number.
  if (selected) selected->setColor(kPressedTint);
  return pc::MenuItemSprite::create(normal, selected, std::move(callback));
}

pc::Sprite* UIUtil::addDialogBackdrop(pc::Node* dialog, int zOrder) {
  const pc::Size win = pc::Director::shared().winSize();
  pc::Sprite* backdrop = pc::Sprite::create("UI/layer_bg.jpg");
  // Width and height scale separately from a 720 by 1280 base: a 1080 by 1280 window gives 1.5 and
  // 1.
  backdrop->setScale(win.width / 720, win.height / 1280);
  backdrop->setPosition(win.width / 2, win.height / 2);
  dialog->addChild(backdrop, zOrder);
  return backdrop;
}
