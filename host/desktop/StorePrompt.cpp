/*
 * Builds the store question from a dimming layer, a panel, labels and a two-button menu, and turns
 * the player's choice into one call of the stored callback. A button press and leaving the scene
 * both take the callback out of answer_ before calling it, so whichever comes first uses it up and
 * the other finds nothing to call.
 */
#include "StorePrompt.h"

#include "engine/core/Director.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/LabelTrueType.h"
#include "engine/render/NineSprite.h"
#include "engine/ui/Menu.h"

namespace {

constexpr const char* kFont = "fonts/VAG Rounded LT Pro Thin.ttf";
constexpr const char* kPanel = "UI/tensile_panel.png";
const pc::Size kPanelSize{500, 320};
const pc::Size kButtonSize{190, 76};

pc::LabelTrueType* label(const std::string& text, float size, pc::Color3B colour) {
  pc::LabelTrueType* l = pc::LabelTrueType::create(text, kFont, size);
  l->setColor(colour);
  l->setAnchorPoint({0.5f, 0.5f});
  return l;
}

}  // namespace

bool StorePrompt::init(const std::string& product, const std::string& price, Answer answer) {
  if (!Layer::init()) return false;
  answer_ = std::move(answer);
  const pc::Size win = pc::Director::shared().winSize();
  const pc::Vec2 c{win.width / 2, win.height / 2};
  addChild(pc::ColorLayer::create({0, 0, 0, 170}), 0);

  pc::NineSprite* panel = pc::NineSprite::create(kPanel);
  panel->setContentSize(kPanelSize);
  panel->setPosition(c);
  addChild(panel, 1);

  pc::LabelTrueType* heading = label("Desktop store", 26, {150, 110, 80});
  heading->setPosition(c + pc::Vec2{0, 115});
  addChild(heading, 2);
  pc::LabelTrueType* what = label("Buy " + product + "?", 40, {110, 60, 30});
  what->setPosition(c + pc::Vec2{0, 60});
  addChild(what, 2, kTagProduct);
  pc::LabelTrueType* cost = label(price, 36, {60, 130, 40});
  cost->setPosition(c + pc::Vec2{0, 5});
  addChild(cost, 2, kTagPrice);

  pc::Menu* menu = pc::Menu::create();
  menu->setPosition(0, 0);
  // One below the layer's own priority, as lower numbers are served first: touchBegan claims every
  // touch, so the buttons have to be asked before the layer.
  menu->setTouchPriority(kTouchPriority - 1);
  addChild(menu, 3);
  addButton(menu, "Cancel", c + pc::Vec2{-110, -90}, {235, 120, 100}, kTagCancel);
  addButton(menu, "Buy", c + pc::Vec2{110, -90}, {120, 200, 90}, kTagBuy);

  setTouchEnabled(true, kTouchPriority, true);
  return true;
}

void StorePrompt::addButton(pc::Node* menu, const std::string& text, pc::Vec2 at, pc::Color3B colour,
                            int tag) {
  // The plate is tinted; the name beside it stays white (colour passes down to children).
  auto face = [&](pc::Color3B tint) {
    pc::Node* holder = pc::Node::create();
    holder->setContentSize(kButtonSize);
    const pc::Vec2 middle{kButtonSize.width / 2, kButtonSize.height / 2};
    pc::NineSprite* plate = pc::NineSprite::create(kPanel);
    plate->setContentSize(kButtonSize);
    plate->setColor(tint);
    plate->setPosition(middle);
    holder->addChild(plate);
    pc::LabelTrueType* name = label(text, 34, {255, 255, 255});
    name->setPosition(middle);
    holder->addChild(name, 1);
    return holder;
  };
  // The pressed plate is the same colour at four fifths: Cancel's 235, 120, 100 becomes 188, 96,
  // 80.
  const pc::Color3B pressed{static_cast<uint8_t>(colour.r * 0.8), static_cast<uint8_t>(colour.g * 0.8),
                            static_cast<uint8_t>(colour.b * 0.8)};
  // face runs twice because the normal and the pressed look each need their own nodes.
  pc::MenuItemSprite* button = pc::MenuItemSprite::create(face(colour), face(pressed),
                                                          [this, tag](pc::Ref*) { answer(tag == kTagBuy); });
  button->setPosition(at);
  button->setTag(tag);
  menu->addChild(button);
}

// The callback is moved out and answer_ cleared before anything else runs, because
// removeFromParent leads to onExit, which would otherwise report a second answer of false. The
// parent is checked last, since the callback itself may already have taken the prompt off the
// screen.
void StorePrompt::answer(bool buy) {
  Answer answer = std::move(answer_);
  answer_ = nullptr;
  if (answer) answer(buy);
  if (parent()) removeFromParent();
}

// Still holding a callback here means no button was pressed, so the asker hears false; after
// answer() or forget() it is empty and nothing is sent.
void StorePrompt::onExit() {
  Layer::onExit();
  Answer unanswered = std::move(answer_);
  answer_ = nullptr;
  if (unanswered) unanswered(false);
}
