// Menu items: the buttons a Menu holds.
//
// A MenuItem is a node whose content box is the area that takes the finger. It can be enabled
// or not, is "selected" while a finger presses it, and runs its callback with itself as sender
// when activated (a tap released over it). Items are anchored at their centre.
//
// MenuItemSprite shows one of three image nodes: the normal image, the selected image while
// pressed and the disabled image while disabled (each falls back to the normal image when
// missing). The images become children of the item, laid out from its bottom-left corner;
// position or scale them afterwards for a different pressed look. MenuItemImage builds the
// same from image files.
//
//   auto* play = pc::MenuItemImage::create("UI/play.png", "UI/play_down.png", "",
//                                          [](pc::Ref* sender) { startGame(); });
//   auto* cover = pc::MenuItem::create([](pc::Ref*) { close(); });  // invisible, any size
//   cover->setContentSize(pc::Director::shared().visibleSize());
#pragma once

#include <functional>
#include <string>

#include "engine/core/Node.h"

namespace pc {

class MenuItem : public Node {
 public:
  using Callback = std::function<void(Ref* sender)>;

  static MenuItem* create(Callback callback = {}) { return makeAutoreleased<MenuItem>(std::move(callback)); }
  bool init(Callback callback);

  void setCallback(Callback callback) { callback_ = std::move(callback); }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  bool isSelected() const { return selected_; }

  // The pressed look on and off; the menu calls these as the finger comes and goes.
  virtual void select() { selected_ = true; }
  virtual void unselect() { selected_ = false; }
  // Runs the callback when the item is enabled.
  virtual void activate();

  // True when the world point (design points) lies in the item's content box.
  bool containsWorldPoint(Vec2 world) const;

 protected:
  bool init() override { return init(Callback{}); }

 private:
  Callback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

class MenuItemSprite : public MenuItem {
 public:
  // `selected` and `disabled` may be null. The item's content size is the normal image's.
  static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                Callback callback = {}) {
    return makeAutoreleased<MenuItemSprite>(normal, selected, disabled, std::move(callback));
  }
  static MenuItemSprite* create(Node* normal, Node* selected, Callback callback) {
    return create(normal, selected, nullptr, std::move(callback));
  }
  bool init(Node* normal, Node* selected, Node* disabled, Callback callback);

  void setNormalImage(Node* image);
  void setSelectedImage(Node* image);
  void setDisabledImage(Node* image);
  Node* normalImage() const { return normal_; }
  Node* selectedImage() const { return selected_; }

  void setEnabled(bool enabled) override;
  void select() override;
  void unselect() override;

 protected:
  using MenuItem::init;

 private:
  void replaceImage(Node*& slot, Node* image);
  void showCurrentImage();
  Node* normal_ = nullptr;
  Node* selected_ = nullptr;
  Node* disabled_ = nullptr;
};

class MenuItemImage : public MenuItemSprite {
 public:
  // Empty paths mean "no such image". A file that cannot be loaded gives an empty image.
  static MenuItemImage* create(const std::string& normal, const std::string& selected,
                               const std::string& disabled = "", Callback callback = {}) {
    return makeAutoreleased<MenuItemImage>(normal, selected, disabled, std::move(callback));
  }
  static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback callback) {
    return create(normal, selected, "", std::move(callback));
  }
  bool init(const std::string& normal, const std::string& selected, const std::string& disabled,
            Callback callback);

 protected:
  using MenuItemSprite::init;
};

}  // namespace pc
