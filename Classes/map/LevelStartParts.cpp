/*
 * Builds the pieces of the level dialogs from sprites, labels and menu items, and adds each to the
 * parent or menu the caller passes. The larger pieces are put together from addSprite and addText.
 * Most positions are fixed offsets from the caller's centre; the title is laid out from measured
 * widths, and the coin button's place is converted from the map's space. Stars and scores are read
 * from UserData once, when a piece is built, so they do not follow later changes.
 */
#include "map/LevelStartParts.h"

#include <cstdio>
#include <cstdlib>

#include "app/UIUtil.h"
#include "data/LevelManager.h"
#include "data/UserData.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/LabelTrueType.h"
#include "engine/render/NineSprite.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "map/LevelScene.h"

namespace level_start {
namespace {

// The pattern must take exactly one int. Text beyond 95 characters is cut off, since the buffer
// also holds the terminator.
std::string format(const char* pattern, int value) {
  char text[96];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

}  // namespace

pc::Sprite* addSprite(pc::Node* parent, const std::string& path, pc::Vec2 position, int z, int tag) {
  pc::Sprite* sprite = pc::Sprite::create(path);
  sprite->setPosition(position);
  parent->addChild(sprite, z, tag);
  return sprite;
}

// An empty box, as addBestScore passes, skips the fitting and leaves the text at kFontSize. The
// Left anchor makes position.x the edge where the text starts, so sentences of different lengths
// line up.
pc::LabelTrueType* addText(pc::Node* parent, const std::string& text, pc::Vec2 position, pc::Size box,
                           pc::TextAlign align, pc::Color3B colour, int z) {
  pc::LabelTrueType* label =
      pc::LabelTrueType::create(text, kFont, kFontSize, box, align, pc::VerticalAlign::Center);
  fitToBox(label, box);
  label->setColor(colour);
  label->setAnchorPoint(align == pc::TextAlign::Left ? pc::Vec2{0, 0.5f} : pc::Vec2{0.5f, 0.5f});
  label->setPosition(position);
  parent->addChild(label, z);
  return label;
}

// Does nothing when either side of the box is zero or less, so a box with only a width wraps the
// text without limiting its height.
void fitToBox(pc::LabelTrueType* label, pc::Size box) {
  if (box.width <= 0 || box.height <= 0) return;
  label->setDimensions({box.width, 0});  // as tall as the wrapped text
  // Takes one point off at a time, from 28 down to 18 at the least. If 28 and 27 are too tall and
  // 26 fits, it stops at 26; a text still too tall at 18 stays at 18.
  for (float size = kFontSize; label->contentSize().height > box.height && size > kSmallestFontSize;)
    label->setFontSize(--size);
  // The free height was only for measuring. The full box is put back so that vertical centring
  // works within it.
  label->setDimensions(box);
}

void addStars(pc::Node* dialog, pc::Vec2 centre, int level, float firstX, float pitch, float topY) {
  const int best = UserData::sharedUserData()->GetLevelStarNum(level);
  for (int i = 1; i <= 3; ++i) {
    char path[64];
    // With a best of 2, stars 1 and 2 use the images ending in _1 and star 3 the one ending in _2;
    // a best of 0 gives _2 for all three.
    std::snprintf(path, sizeof path, "UI/LevelStartUI/level_star%d_%d.png", i, i - 1 < best ? 1 : 2);
    addSprite(dialog, path,
              centre + pc::Vec2{firstX + pitch * i, topY - static_cast<float>(std::abs(80 - 40 * i))});
  }
}

void addBestScore(pc::Node* dialog, pc::Vec2 centre, int level, float y) {
  pc::NineSprite* panel = pc::NineSprite::create("UI/tensile_panel.png");
  panel->setContentSize({530, 94});
  panel->setAnchorPoint({0.5f, 0.5f});
  panel->setPosition(centre + pc::Vec2{0, y});
  dialog->addChild(panel);
  addSprite(dialog, "UI/LevelStartUI/level_score_star.png", centre + pc::Vec2{-180, y});
  const int best = UserData::sharedUserData()->GetLevelScore(level);
  // The plate is light: the dialog's brown reads on it where a pale text would fade.
  addText(dialog, format("Beat your best: %d", best), centre + pc::Vec2{20, y}, {}, pc::TextAlign::Center);
}

// The word is first added without a position because its width is known only once the sprite
// exists. With widths 100 and 80 the pair is 198 wide and left is -99, so the word goes to x = -49
// and the number to x = 59.
void addLevelTitle(pc::Node* dialog, pc::Vec2 centre, int level, float y, int numberTag) {
  constexpr float kSpace = 18;
  pc::Sprite* word = addSprite(dialog, "UI/LevelStartUI/lv.png", {});
  pc::LabelAtlas* number =
      pc::LabelAtlas::create(std::to_string(level), "UI/TopUI/live_num_time.png", 40, 54, '0');
  const float wordWidth = word->contentSize().width, numberWidth = number->contentSize().width;
  const float left = -(wordWidth + kSpace + numberWidth) / 2;
  word->setPosition(centre + pc::Vec2{left + wordWidth / 2, y});
  number->setPosition(centre + pc::Vec2{left + wordWidth + kSpace + numberWidth / 2, y});
  dialog->addChild(number, 0, numberTag);
}

pc::MenuItemSprite* addButton(pc::Menu* menu, const std::string& image, pc::Vec2 position, int tag,
                              pc::MenuItem::Callback callback) {
  pc::MenuItemSprite* button = UIUtil::sharedUIUtil()->createMenuItemSpriteBySprite(
      pc::Sprite::create(image), pc::Sprite::create(image), std::move(callback));
  button->setPosition(position);
  button->setTag(tag);
  menu->addChild(button);
  return button;
}

// Both targets are worked out once from the starting scale, so the pulse does not drift: a node at
// scale 1 swings between 1.15 and 0.9.
void pulseForever(pc::Node* node) {
  const float scale = node->scale();
  node->runAction(pc::act::forever(pc::act::sequence({
      pc::act::scaleTo(0.8f, scale + 0.15f),
      pc::act::scaleTo(0.8f, scale - 0.1f),
  })));
}

// The level's data must already be loaded through InitLveleData. A type without a case gives an
// empty string.
std::string objectiveText(const LevelManager& level) {
  const int target = level.GetTargetNumber();
  switch (level.GetLevelType()) {
    case ScoreLevel:
      return format("Reach %d points!", target);
    case RecipeLevel:
      return format("Find %d Pet groups of the same color!", target);
    case JellyLevel:
      return "Clear all the gray slime!";
    case DiggingLevel:
      return format("Splat %d slime guards!", target);
    case ItemLevel:
      return format("Bring %d diamonds to the bottom!", target);
    case SkullLevel:
      return "Free the captured Pet!";
  }
  return "";
}

// The last coin waits 0.4 s and flies for 0.4 s, so the whole flight takes 0.8 s. Each coin
// removes itself, and the caller has nothing to tidy up.
void flyCoins(pc::Node* dialog, pc::Vec2 from, pc::Vec2 to, int z) {
  for (int i = 0; i < 3; ++i) {
    pc::Sprite* coin = addSprite(dialog, "UI/BuyUI/gold_icon.png", from, z);
    coin->runAction(pc::act::sequence({
        pc::act::delay(0.2f * i),
        pc::act::moveTo(0.4f, to),
        pc::act::removeSelf(),
    }));
  }
}

// Accepts a null map. A missing map, bar or button leads to the fallback, 80 in from the right
// edge and 50 below the top of the window.
pc::Vec2 coinButtonPosition(LevelScene* map, const pc::Node* dialog) {
  const pc::Node* bar = map ? map->childByTag(LevelScene::kTagTopMenu) : nullptr;
  if (const pc::Node* button = bar ? bar->childByTag(LevelScene::kTagGoldButton) : nullptr)
    return centreIn(button, dialog);
  const pc::Size window = pc::Director::shared().winSize();
  return dialog->convertToNodeSpace({window.width - 80, window.height - 50});
}

// The middle is taken in the node's own space and goes through world space, so the two nodes need
// not share a parent.
pc::Vec2 centreIn(const pc::Node* node, const pc::Node* dialog) {
  const pc::Size size = node->contentSize();
  return dialog->convertToNodeSpace(node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

}  // namespace level_start
