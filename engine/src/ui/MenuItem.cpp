#include "engine/ui/MenuItem.h"

#include <cassert>

#include "engine/render/Sprite.h"

namespace pc {

bool MenuItem::init(Callback callback) {
  callback_ = std::move(callback);
  setAnchorPoint({0.5f, 0.5f});
  return true;
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // The callback may replace itself or drop the last reference to this item.
  RefPtr<MenuItem> keepAlive(this);
  Callback callback = callback_;
  callback(this);
}

bool MenuItem::containsWorldPoint(Vec2 world) const {
  const Size size = contentSize();
  return Rect(0, 0, size.width, size.height).contains(convertToNodeSpace(world));
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Callback callback) {
  if (!MenuItem::init(std::move(callback))) return false;
  setNormalImage(normal);
  setSelectedImage(selected);
  setDisabledImage(disabled);
  return true;
}

void MenuItemSprite::setNormalImage(Node* image) {
  replaceImage(normal_, image);
  // The item takes the finger over the normal image as it is drawn (scaled).
  if (image) {
    const Size size = image->contentSize();
    setContentSize({size.width * image->scaleX(), size.height * image->scaleY()});
  } else {
    setContentSize({});
  }
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(selected_, image); }
void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabled_, image); }

void MenuItemSprite::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  showCurrentImage();
}

void MenuItemSprite::select() {
  MenuItem::select();
  showCurrentImage();
}

void MenuItemSprite::unselect() {
  MenuItem::unselect();
  showCurrentImage();
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
  if (slot == image) return;
  if (slot) removeChild(slot);
  slot = image;
  if (image) {
    assert(!image->parent() && "a menu item image must not have a parent yet");
    image->setAnchorPoint({0, 0});
    image->setPosition(0, 0);
    addChild(image);
  }
  showCurrentImage();
}

// Exactly one image shows: the disabled one while disabled, the selected one while pressed,
// otherwise (or when the wanted one is missing) the normal one.
void MenuItemSprite::showCurrentImage() {
  Node* shown = normal_;
  if (!isEnabled() && disabled_) shown = disabled_;
  if (isEnabled() && isSelected() && selected_) shown = selected_;
  for (Node* image : {normal_, selected_, disabled_}) {
    if (image) image->setVisible(image == shown);
  }
}

namespace {

Node* imageFromFile(const std::string& path) { return path.empty() ? nullptr : Sprite::create(path); }

}  // namespace

bool MenuItemImage::init(const std::string& normal, const std::string& selected, const std::string& disabled,
                         Callback callback) {
  return MenuItemSprite::init(imageFromFile(normal), imageFromFile(selected), imageFromFile(disabled),
                              std::move(callback));
}

}  // namespace pc
