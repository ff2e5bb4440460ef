// The guided tutorial on the board: masks, forbidden pieces, the finger and step advance.
//
// A step is shown when the board is built (step 1) and after every accepted move or tap. It may
// dim the board except a few raised pieces, forbid touching others, trace the chain to draw with
// a finger, ask for a longer chain, and show a message: a veil that a tap takes away, or the
// talking guide with a line from CSV/Tutorial.csv.
#include <cmath>

#include "board/GameLayer.h"
#include "board/GameLayerRules.h"
#include "data/TutorialManager.h"
#include "data/UINameUtil.h"
#include "engine/core/Director.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/LabelTrueType.h"
#include "engine/render/NineSprite.h"
#include "engine/ui/Menu.h"

using namespace board;

namespace {

constexpr int kZTutorialLayer = 999;
constexpr int kZHighlighted = 2000;
constexpr int kZFinger = 10000;
constexpr int kTapMenuPriority = -4010;
constexpr float kFingerSpeed = 200;  // points per second between two cells of the path
constexpr float kFingerFade = 0.5f;
constexpr float kGuideTextTop = 60;  // from the panel's top to the guide's first line
const char* const kTutorialFont = "fonts/VAG Rounded LT Pro Thin.ttf";

bool tutorialFlag() { return TutorialManager::getInstance()->getIsTutorial(); }

}  // namespace

void GameLayer::InitTutorial() {
  tutorialStepNumber_ = 1;
  minChainLength_ = 3;
  tutorialShockCell.x = tutorialShockCell.y = 0;
  tutorialLinesOnTop = false;
  tutorialSteps_.clear();
  if (!tutorialFlag()) return;
  TutorialManager* tutorial = TutorialManager::getInstance();
  tutorialSteps_ = tutorial->GetSteps();
  if (tutorialSteps_.empty()) return;

  UINameUtil::sharedUINameUtil()->initData();  // the guide's lines; loaded once per process
  createTutorialLayer();
  showTutorialStep(tutorialSteps_.front());
  const TutorialStep& first = tutorialSteps_.front();
  if (first.hasSpawnPosition) {
    tutorialShockCell.x = first.spawnPosition.x;
    tutorialShockCell.y = first.spawnPosition.y;
  }
  for (const TutorialPoint& gem : tutorial->GetSupergems())
    if (AnimalObj* p = animalAt(boardHeight - gem.y - 1, gem.x)) p->changeFunctionType(Horizontal);
}

void GameLayer::UpTutorial() {
  ++tutorialStepNumber_;
  minChainLength_ = 3;
  tutorialShockCell.x = tutorialShockCell.y = 0;
  tutorialLinesOnTop = false;
  if (!tutorialFlag()) return;
  const int steps = static_cast<int>(tutorialSteps_.size());
  if (tutorialStepNumber_ > steps) {
    removeChildByTag(kTagTutorialHint);
    // The step just passed was the last: the board is handed back whole, so a last step with a
    // mask cannot leave the level dimmed with pieces nobody may touch.
    if (tutorialStepNumber_ == steps + 1) endTutorial();
    return;
  }
  releaseTutorialPieces();
  if (tutorialLayer_) {
    tutorialLayer_->removeAllChildren();
    addDimOverlay();
  }
  removeChildByTag(kTagTutorialHint);
  showTutorialStep(tutorialSteps_[tutorialStepNumber_ - 1]);
}

bool GameLayer::CheckTutorial() {
  if (!tutorialFlag() || static_cast<int>(chain.size()) >= minChainLength_) return true;
  clearAffect();
  unselectAllAndClearLines();
  clearShockState();
  return false;
}

void GameLayer::removeLayer(pc::Ref*) {
  if (anyPieceRunning(kTagMoving)) return;  // pieces still falling: the tap does not count
  if (tutorialLayer_) tutorialLayer_->removeFromParent();
  tutorialLayer_ = nullptr;
  dimOverlay_ = nullptr;
  UpTutorial();
}

int GameLayer::tutorialStepShown() const {
  if (!tutorialFlag() || tutorialStepNumber_ > static_cast<int>(tutorialSteps_.size())) return -1;
  return tutorialStepNumber_ - 1;
}

void GameLayer::createTutorialLayer() {
  tutorialLayer_ = pc::Layer::create();
  addChild(tutorialLayer_, kZTutorialLayer);
  addDimOverlay();
}

// The veil over the whole visible area, hidden until a mask raises a piece above it.
void GameLayer::addDimOverlay() {
  const pc::Director& director = pc::Director::shared();
  const pc::Size visible = director.visibleSize();
  dimOverlay_ = pc::Sprite::create("UI/white_bg.png");
  const pc::Size picture = dimOverlay_->contentSize();
  if (picture.width > 0 && picture.height > 0)
    dimOverlay_->setScale(visible.width / picture.width, visible.height / picture.height);
  dimOverlay_->setPosition(director.visibleOrigin() + pc::Vec2{visible.width * 0.5f, visible.height * 0.5f});
  dimOverlay_->setColor({0, 0, 0});
  dimOverlay_->setOpacity(100);
  dimOverlay_->setVisible(false);
  tutorialLayer_->addChild(dimOverlay_);
}

void GameLayer::showTutorialStep(const TutorialStep& step) {
  for (int i = 0; i < static_cast<int>(step.disabledGems.size()); ++i) {
    const std::string& mask = step.disabledGems[i];
    const int row = step.maskRow(i, boardHeight);
    for (int col = 0; col < static_cast<int>(mask.size()); ++col) {
      AnimalObj* p = animalAt(row, col);
      if (!p) continue;
      if (mask[col] == 'x') {
        p->SetEnabled(false);
      } else if (mask[col] == ' ') {
        p->setZOrder(kZHighlighted);
        p->SetEnabled(true);
        if (!tutorialLayer_) createTutorialLayer();
        dimOverlay_->setVisible(true);
      }
    }
  }
  tutorialLinesOnTop = !step.disabledGems.empty();
  minChainLength_ = step.minSnakeLength;
  showTutorialFinger(step);
  showTutorialMessage(step);
}

// The finger fades in on the first cell, glides along the path at 200 points a second and fades
// out, again and again. Its top-left corner (the fingertip) sits on the cell centres.
void GameLayer::showTutorialFinger(const TutorialStep& step) {
  if (step.handPath.empty()) return;
  std::vector<pc::Vec2> cells;
  for (const TutorialPoint& point : step.handPath)
    cells.push_back(positionOfItem(boardHeight - point.y - 1, point.x));
  auto* finger = pc::Sprite::create("UI/finger.png");
  finger->setAnchorPoint({0, 1});
  finger->setPosition(cells.front());
  finger->setOpacity(0);
  std::vector<pc::Action*> loop = {act::moveTo(0, cells.front()), act::fadeIn(kFingerFade)};
  for (size_t i = 1; i < cells.size(); ++i)
    loop.push_back(act::moveTo(cells[i - 1].distance(cells[i]) / kFingerSpeed, cells[i]));
  loop.push_back(act::fadeOut(kFingerFade));
  finger->runAction(act::forever(act::sequence(loop)));
  addChild(finger, kZFinger, kTagTutorialHint);
}

void GameLayer::showTutorialMessage(const TutorialStep& step) {
  if (!step.tapToContinue && step.talkingJellyImage.empty()) return;
  if (!tutorialLayer_) createTutorialLayer();
  const pc::Size visible = pc::Director::shared().visibleSize();
  if (step.tapToContinue) {
    auto* veil = pc::ColorLayer::create({0, 0, 0, 150});
    tutorialLayer_->addChild(veil);
    auto* cover = pc::MenuItem::create([this](pc::Ref* sender) { removeLayer(sender); });
    cover->setContentSize(visible);
    cover->setPosition(visible.width * 0.5f, visible.height * 0.5f);
    auto* menu = pc::Menu::create({cover});
    menu->setPosition(0, 0);
    menu->setTouchPriority(kTapMenuPriority);  // before the board and every button of the screen
    tutorialLayer_->addChild(menu);
    // Beside the veil rather than on it, where it would take the veil's black and its opacity;
    // on a light plate below the board, where the pets do not show through it, and breathing so
    // the eye finds it.
    const pc::Size veilSize = veil->contentSize();
    auto* hint = pc::NineSprite::create("UI/tensile_panel.png");
    hint->setContentSize({420, 76});
    hint->setPosition(veil->position() + pc::Vec2{veilSize.width * 0.5f, veilSize.height * 0.07f});
    auto* words = pc::LabelTrueType::create("Tap to continue", kTutorialFont, 44);
    words->setColor({210, 105, 30});
    words->setPosition(210, 38);
    hint->addChild(words);
    hint->runAction(act::forever(act::sequence({act::scaleTo(0.6f, 1.06f), act::scaleTo(0.6f, 1.0f)})));
    tutorialLayer_->addChild(hint);
  }
  if (!step.talkingJellyImage.empty()) {
    auto* panel = pc::Sprite::create("UI/GameUI/charTutorialMsg.png");
    panel->setPosition(visible.width * 0.5f, visible.height / 6 * 5);
    tutorialLayer_->addChild(panel);
    const pc::Size size = panel->contentSize();
    const std::string text = UINameUtil::sharedUINameUtil()->getUIName(step.talkingJellyText);
    auto* line = pc::LabelTrueType::create(text, kTutorialFont, 32, {size.width - 60, 400},
                                           pc::TextAlign::Center, pc::VerticalAlign::Top);
    line->setColor({210, 105, 30});
    line->setAnchorPoint({0.5f, 1});
    // The screen's top panels overlap the panel's upper edge: the text starts below them.
    line->setPosition(size.width * 0.5f, size.height - kGuideTextTop);
    panel->addChild(line);
    auto* guide = pc::Sprite::create("UI/GameUI/" + step.talkingJellyImage);
    guide->setPosition(-10, 0);
    panel->addChild(guide);
  }
}

void GameLayer::endTutorial() {
  if (tutorialLayer_) tutorialLayer_->removeFromParent();
  tutorialLayer_ = nullptr;
  dimOverlay_ = nullptr;
  releaseTutorialPieces();
}

// Every piece touchable again, back at its normal depth.
void GameLayer::releaseTutorialPieces() {
  for (AnimalObj* p : animals) {
    if (!p) continue;
    p->setIsEnabled(true);
    p->setIsTutorial(false);
    p->setZOrder(kZPiece);
  }
}
