// StorePrompt: the desktop store's question, "ask" mode, drawn in the game window over whatever
// is on screen: the product, its price, and Buy / Cancel. It claims every touch ahead of every
// dialog of the game until it is answered; leaving the screen unanswered (the scene changed
// under it) counts as Cancel.
//
//   auto* prompt = StorePrompt::create("800 coins", "$ 4.99", [](bool buy) { ... });
//   pc::Director::shared().runningScene()->addChild(prompt, StorePrompt::kZOrder);
#pragma once

#include <functional>
#include <string>

#include "engine/core/Layer.h"

class StorePrompt : public pc::Layer {
 public:
  using Answer = std::function<void(bool buy)>;
  static StorePrompt* create(const std::string& product, const std::string& price, Answer answer) {
    return pc::makeAutoreleased<StorePrompt>(product, price, std::move(answer));
  }
  bool init(const std::string& product, const std::string& price, Answer answer);

  bool touchBegan(pc::Touch*) override { return true; }
  void onExit() override;

  // Answers once and closes; later calls do nothing.
  void answer(bool buy);
  // The asker is gone: close without telling anyone.
  void forget() { answer_ = nullptr; }

  static constexpr int kTagBuy = 1;
  static constexpr int kTagCancel = 2;
  static constexpr int kTagProduct = 3;
  static constexpr int kTagPrice = 4;
  static constexpr int kTouchPriority = -100000;  // ahead of every dialog of the game
  static constexpr int kZOrder = 100000;

 private:
  using pc::Layer::init;
  void addButton(pc::Node* menu, const std::string& label, pc::Vec2 at, pc::Color3B colour, int tag);
  Answer answer_;
};
