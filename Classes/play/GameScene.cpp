// The level-play screen: set-up, HUD, scoring, objectives, the end of a level.
#include "play/GameScene.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/OpJni.h"
#include "app/UIUtil.h"
#include "board/AnimalObj.h"
#include "board/GameLayer.h"
#include "data/LevelManager.h"
#include "data/UserData.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/LabelAtlas.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Slider.h"
#include "play/LoseLayer.h"
#include "play/PauseLayer.h"
#include "play/WinLayer.h"

namespace {

constexpr const char* kSmallDigits = "UI/GameUI/main_num_2.png";  // 18 x 28 glyphs from '0'
constexpr const char* kMoveDigits = "UI/main_num_1.png";          // 26 x 36 glyphs from '0'
constexpr float kSmallGlyphWidth = 18;
constexpr int kHudZ = 22;
constexpr int kPanelZ = 300;
constexpr int kBadgeZ = 301;
constexpr int kSplashZ = 600;
constexpr int kFlyingMovesZ = 2000;
constexpr int kEndDialogZ = 2000;
constexpr int kPauseDialogZ = 1000;
constexpr float kFlyingMovesSeconds = 1.2f;
constexpr int kBonusMultiplier = 5;

pc::LabelAtlas* smallNumber(const std::string& text) {
  return pc::LabelAtlas::create(text, kSmallDigits, static_cast<int>(kSmallGlyphWidth), 28, '0');
}

std::string format(const char* pattern, int a) {
  char text[32];
  std::snprintf(text, sizeof text, pattern, a);
  return text;
}

std::string format(const char* pattern, int a, int b) {
  char text[48];
  std::snprintf(text, sizeof text, pattern, a, b);
  return text;
}

// The colour number of a recipe code: G 1, R 2, Y 3, P 4, B 5; 0 for anything else.
int recipeColourNumber(const char* code) {
  switch (code[0]) {
    case 'G':
      return G;
    case 'R':
      return R;
    case 'Y':
      return Y;
    case 'P':
      return P;
    case 'B':
      return B;
    default:
      return 0;
  }
}

bool isCaged(const AnimalObj* piece) {
  const int state = piece->getAnimalStateType();
  return state == MovingCell || state == Cell;
}

}  // namespace

pc::Scene* GameScene::scene(SkillData skills) {
  pc::Scene* scene = pc::Scene::create();
  if (GameScene* layer = GameScene::create(skills)) scene->addChild(layer);
  return scene;
}

GameScene* GameScene::create(SkillData skills) { return pc::makeAutoreleased<GameScene>(skills); }

bool GameScene::init(SkillData skills) {
  if (!Layer::init()) return false;
  skillData = skills;
  level_ = UserData::sharedUserData()->selectedLevel;

  addBackground();
  addPanels();

  gameLayer = GameLayer::create();
  if (!gameLayer) return false;
  gameLayer->SetGameScene(this);
  addChild(gameLayer, 1);

  InitTop();
  gameLayer->InitSkill(skillData);
  OpJni::onEvent("into_level", "level_id", level_);
  setTouchEnabled(true, 0, true);
  return true;
}

// --- set-up ---

void GameScene::addBackground() {
  const pc::Size win = pc::Director::shared().winSize();
  const bool ownPicture = level_ == 1 || level_ == 2 || level_ == 4 || level_ == 5;
  pc::Sprite* bg = pc::Sprite::create(format("UI/GameUI/game_bg_%d.jpg", ownPicture ? level_ : 4));
  bg->setScale(win.width / 720, win.height / 1280);
  bg->setPosition(win.width / 2, win.height / 2);
  addChild(bg, -1);
}

void GameScene::addPanels() {
  const pc::Size win = pc::Director::shared().winSize();
  const float scale = win.width / 720;

  leftPanel = pc::Sprite::create("UI/GameUI/game_top_bg.png");
  leftPanel->setScale(scale);
  leftPanel->setAnchorPoint({0, 1});
  leftPanel->setPosition(0, win.height);
  addChild(leftPanel, kPanelZ);

  rightPanel = pc::Sprite::create("UI/GameUI/game_top_bg.png");
  rightPanel->setFlipX(true);
  rightPanel->setScale(scale);
  rightPanel->setAnchorPoint({1, 1});
  rightPanel->setPosition(win.width, win.height);
  addChild(rightPanel, kPanelZ);

  movesBadge = pc::Sprite::create("UI/GameUI/game_sun.png");
  movesBadge->setAnchorPoint({0.5f, 1});
  movesBadge->setPosition(win.width / 2, win.height);
  addChild(movesBadge, kBadgeZ);

  // The pause button sits in the right panel, 10 points from its right edge.
  auto* pause = UIUtil::sharedUIUtil()->createMenuItemSprite(
      pc::Sprite::create("UI/GameUI/main_btn_pause.png"), pc::Sprite::create("UI/GameUI/main_btn_pause.png"),
      this, &GameScene::pauseTouchDownAction);
  const pc::Size panel = rightPanel->contentSize();
  pause->setPosition(panel.width - 10 - pause->contentSize().width / 2, panel.height / 2);
  pc::Menu* menu = pc::Menu::create({pause});
  menu->setTouchPriority(-210);
  menu->setPosition(0, 0);
  rightPanel->addChild(menu, kHudZ);
}

void GameScene::InitTop() {
  bonusPhase = false;
  targetReached = false;
  score = 0;
  recipeStep = 0;
  collected = 0;
  LevelManager* lm = LevelManager::getInstance();
  levelType = lm->GetLevelType();
  // Kept here: the board has set it (a jelly level counts its jelly), and the level file may be
  // read again while the level runs (the pause dialog's reminder).
  targetNumber_ = lm->GetTargetNumber();
  const auto thresholds = lm->GetStarScore();
  std::copy(thresholds.begin(), thresholds.end(), starScores_);

  addObjectiveIcon();
  const pc::Size left = leftPanel->contentSize();
  targetLabel = smallNumber("");
  targetLabel->setAnchorPoint({0, 0.5f});
  targetLabel->setPosition(left.width * 0.5f + 40, left.height * 0.5f);
  leftPanel->addChild(targetLabel, kHudZ);
  if (levelType == RecipeLevel) {
    setTargetText(0, objectiveTarget());
  } else if (levelType == ScoreLevel || levelType < SkullLevel || levelType > ScoreLevel) {
    targetLabel->setString(format("%d", targetNumber_));
    fitTargetLabel();
  } else {
    setTargetText(collected, objectiveTarget());
  }
  addProgressBar();

  const pc::Size right = rightPanel->contentSize();
  scoreLabel = smallNumber("0");
  scoreLabel->setAnchorPoint({0, 0.5f});
  scoreLabel->setPosition(right.width * 0.5f - 130, right.height * 0.5f);
  rightPanel->addChild(scoreLabel, kHudZ);
  addStarGauges();
  fitScoreLabel();
  addMovesCounter();

  fingerLabel = smallNumber("");
  fingerLabel->setVisible(false);
  addChild(fingerLabel, 3000);
}

void GameScene::addObjectiveIcon() {
  const char* picture = "UI/GameUI/game_score.png";
  switch (levelType) {
    case SkullLevel:
      picture = "UI/GameUI/game_skull.png";
      break;
    case ItemLevel:
      picture = "UI/GameUI/game_item.png";
      break;
    case DiggingLevel:
    case RecipeLevel:
      picture = "UI/GameUI/game_kong.png";
      break;
    case JellyLevel:
      picture = "UI/GameUI/game_jelly.png";
      break;
    default:
      break;
  }
  pc::Sprite* icon = pc::Sprite::create(picture);
  const pc::Size panel = leftPanel->contentSize();
  icon->setPosition(icon->contentSize().width * 0.5f + 16, panel.height * 0.5f + 2);
  leftPanel->addChild(icon, kHudZ - 1);
  objectiveIcon = icon;
  const pc::Vec2 centre{icon->contentSize().width / 2, icon->contentSize().height / 2};

  if (levelType == DiggingLevel) {
    pc::Sprite* scarecrow = pc::Sprite::create("UI/GameUI/game_scarecrow_1.png");
    scarecrow->setScale(0.4f);
    scarecrow->setPosition(centre + pc::Vec2{0, 5});
    icon->addChild(scarecrow);
  } else if (levelType == RecipeLevel) {
    const auto& steps = LevelManager::getInstance()->GetRecipeType();
    recipeIcon = pc::Sprite::create();
    recipeIcon->setScale(0.4f);
    recipeIcon->setPosition(centre + pc::Vec2{0, 5});
    icon->addChild(recipeIcon);
    recipeCountLabel = smallNumber("");
    recipeCountLabel->setPosition(centre - pc::Vec2{0, 10});
    icon->addChild(recipeCountLabel, 1);
    if (!steps.empty()) showRecipeStep();
  }
}

void GameScene::addProgressBar() {
  const pc::Size panel = leftPanel->contentSize();
  progressBar = pc::Slider::create("UI/GameUI/main_schedule_down.png", "UI/GameUI/main_schedule.png",
                                   "UI/GameUI/main_schedule_top.png");
  progressBar->setRange(0, 1000);
  progressBar->setValue(0);
  progressBar->setTouchEnabled(false);
  progressBar->setPosition(panel.width * 0.5f - 25, panel.height * 0.5f + 2);
  leftPanel->addChild(progressBar, kHudZ - 1);
  progressMarker = progressBar->thumb();
  if (progressMarker) progressMarker->setVisible(false);
}

void GameScene::addStarGauges() {
  const pc::Size panel = rightPanel->contentSize();
  pc::Vec2 at{panel.width * 0.5f, panel.height * 0.5f + 5};
  for (int i = 0; i < 3; ++i) {
    pc::Sprite* empty = pc::Sprite::create("UI/GameUI/main_star_down.png");
    empty->setPosition(at);
    rightPanel->addChild(empty, kHudZ - 1);
    pc::ProgressTimer* gauge = pc::ProgressTimer::create(pc::Sprite::create("UI/GameUI/main_star.png"));
    gauge->setType(pc::ProgressTimer::Type::Bar);
    gauge->setMidpoint({0, 0});
    gauge->setBarChangeRate({0, 1});
    gauge->setPercentage(0);
    gauge->setPosition(at);
    rightPanel->addChild(gauge, kHudZ);
    starGauges[i] = gauge;
    earnedStars_[i] = pc::Sprite::create("UI/GameUI/main_star_won.png");
    earnedStars_[i]->setPosition(at);
    earnedStars_[i]->setVisible(false);
    rightPanel->addChild(earnedStars_[i], kHudZ + 1);
    at.x += gauge->contentSize().width;
  }
}

void GameScene::addMovesCounter() {
  movesLeft = LevelManager::getInstance()->GetMoveLimit();
  movesLabel = pc::LabelAtlas::create(format("%d", movesLeft), kMoveDigits, 26, 36, '0');
  const pc::Size badge = movesBadge->contentSize();
  movesLabel->setPosition(badge.width / 2, badge.height / 2);
  movesBadge->addChild(movesLabel, kHudZ);
  // The first three levels teach the chain; they do not show the move counter.
  if (level_ >= 1 && level_ <= 3) movesLabel->setVisible(false);
}

// --- scoring ---

int GameScene::piecePoints(AnimalObj* piece) const {
  if (!isAnimalColour(piece->getAnimalType())) return 50;
  const int place = piece->getRemoveNum();
  int points = place >= 1 ? 200 + 50 * ((place - 1) / 3) : 50;
  const int row = piece->getRow(), col = piece->getCol();
  if (Shock* marker = gameLayer->shockAt(row, col)) {
    const int affect = marker->getAnimalAffect();
    if (affect == AffectRow || affect == AffectColumn) points += 500;
    if (affect == AffectBoth) points += bonusPhase ? 500 : 1000;
  }
  const int state = piece->getAnimalStateType();
  if (state == MovingCell || state == Cell) points += 10000;
  if (state == Bomb || state == Changing) points += 500;
  if (AnimalBox* box = gameLayer->boxAt(row, col); box && box->getAnimalBoxType() == AnimalBoxType::Sludge)
    points += 500;
  return points;
}

void GameScene::UpInfo(AnimalObj* piece) {
  if (!piece || !gameLayer) return;
  int points = piecePoints(piece);
  if (bonusPhase) points *= kBonusMultiplier;
  showScore(points, boardToScene(piece->position()));
  score += points;
  countObjective(piece);
  scoreChanged();
}

void GameScene::addScore(AnimalObj* stone) {
  if (!stone) return;
  score += 50;
  showScore(50, boardToScene(stone->position()));
  // The score label, the gauges and a score objective follow every change of the score, so a
  // stone hit is not left off them until the next removal.
  if (levelType == ScoreLevel) countObjective(stone);
  scoreChanged();
}

void GameScene::scoreChanged() {
  updateStarGauges();
  scoreLabel->setString(format("%d", score));
  fitScoreLabel();
}

void GameScene::fitScoreLabel() {
  // The score starts 4 points clear of the sun's rays over the inner end of the right panel and
  // ends 4 points before the first star gauge; a long score is set smaller to keep between them.
  const pc::Size win = pc::Director::shared().winSize();
  const float sunRight =
      rightPanel->convertToNodeSpace({win.width / 2 + movesBadge->contentSize().width / 2 - 4, 0}).x;
  const float x = sunRight + 4;
  scoreLabel->setPosition(x, scoreLabel->position().y);
  const float gaugeLeft = starGauges[0]->position().x - starGauges[0]->contentSize().width / 2;
  const float room = gaugeLeft - 4 - x;
  const float width = static_cast<float>(scoreLabel->string().size()) * kSmallGlyphWidth;
  scoreLabel->setScale(width > room && width > 0 ? std::max(0.0f, room) / width : 1.0f);
}

void GameScene::updateStarGauges() {
  const int s1 = starScores_[0], s2 = starScores_[1], s3 = starScores_[2];
  auto percent = [](int part, int whole) {
    return whole > 0 ? std::min(100.0f, 100.0f * part / whole) : 100.0f;
  };
  // A threshold reached exactly fills its gauge: the star it stands for is won.
  if (score < s1) {
    starGauges[0]->setPercentage(percent(score, s1));
  } else if (score < s2) {
    starGauges[0]->setPercentage(100);
    starGauges[1]->setPercentage(percent(score - s1, s2 - s1));
  } else {
    starGauges[0]->setPercentage(100);
    starGauges[1]->setPercentage(100);
    starGauges[2]->setPercentage(percent(score - s2, s3 - s2));
  }
  showEarnedStars();
}

// A filling gauge is pale honey; a star won is the gold star laid over it, with a little pop the
// moment it is won, so a gauge at 97 % never passes for a star.
void GameScene::showEarnedStars() {
  for (int i = 0; i < 3; ++i) {
    pc::Sprite* star = earnedStars_[i];
    const bool won = score >= starScores_[i];
    if (!star || won == star->isVisible()) continue;
    star->setVisible(won);
    if (!won) continue;
    star->setScale(0.4f);
    star->runAction(pc::act::sequence({pc::act::scaleTo(0.15f, 1.3f), pc::act::scaleTo(0.1f, 1)}));
  }
}

void GameScene::countObjective(AnimalObj* piece) {
  const int target = objectiveTarget();
  switch (levelType) {
    case RecipeLevel:
      countRecipe(piece);
      return;
    case SkullLevel:
    case ItemLevel:
    case DiggingLevel:
    case JellyLevel: {
      bool counts = false;
      if (levelType == SkullLevel) counts = isCaged(piece) && piece->getLevel() <= 0;
      if (levelType == ItemLevel) counts = piece->getAnimalType() == Diamond;
      if (levelType == DiggingLevel) counts = piece->getAnimalType() == Scarecrow;
      if (levelType == JellyLevel) {
        // Every piece but a block or slime takes a layer as it goes (a colours piece and a
        // diamond too): the one that takes the last layer counts the cell, once.
        AnimalBox* box = gameLayer->boxAt(piece->getRow(), piece->getCol());
        const AnimalType type = piece->getAnimalType();
        const bool takesLayer = type != Stone && type != Scarecrow && type != Slime;
        counts =
            takesLayer && box && box->getAnimalBoxType() == AnimalBoxType::Sludge && box->getLevel() == 1;
      }
      if (counts) {
        ++collected;
        setTargetText(collected, target);
        setProgress(collected, target);
      }
      if (collected >= target) targetReached = true;
      return;
    }
    default:  // a score level, and any unknown kind
      setProgress(score, target);
      if (score >= target) targetReached = true;
      return;
  }
}

bool GameScene::isInChain(AnimalObj* piece) const {
  const auto& chain = gameLayer->chain;
  return std::find(chain.begin(), chain.end(), piece) != chain.end();
}

// The pieces of the current step's colour that the move takes: those on a beam outside the
// chain, plus the whole chain when `removed` (a chain piece) has that colour.
int GameScene::recipeCollected(AnimalObj* removed) const {
  const int colour = recipeColourNumber(recipeColor);
  int count = 0;
  for (int row = 0; row < gameLayer->boardHeight; ++row) {
    for (int col = 0; col < gameLayer->boardWidth; ++col) {
      Shock* marker = gameLayer->shockAt(row, col);
      AnimalObj* piece = gameLayer->animalAt(row, col);
      if (marker && marker->getAnimalAffect() != NoAffect && piece && piece->getAnimalType() == colour &&
          !isInChain(piece))
        ++count;
    }
  }
  if (removed && removed->getAnimalType() == colour && isInChain(removed))
    count += static_cast<int>(gameLayer->chain.size());
  return count;
}

void GameScene::countRecipe(AnimalObj* piece) {
  const auto& steps = LevelManager::getInstance()->GetRecipeType();
  const int total = static_cast<int>(steps.size());
  if (recipeStepDone || static_cast<int>(recipeStep) >= total) return;
  collected = recipeCollected(piece);
  if (collected >= recipeCount) {
    recipeStepDone = true;
    ++recipeStep;
    collected = 0;
    if (static_cast<int>(recipeStep) < total) {
      showRecipeStep();
      setTargetText(static_cast<int>(recipeStep), total);
    } else {
      setTargetText(total, total);
      targetReached = true;
    }
  }
  setProgress(static_cast<int>(recipeStep), total);
}

void GameScene::showRecipeStep() {
  const RecipeType& step = LevelManager::getInstance()->GetRecipeType()[recipeStep];
  std::strncpy(recipeColor, step.color.c_str(), 3);
  recipeColor[3] = '\0';
  recipeCount = step.count;
  if (recipeCountLabel) recipeCountLabel->setString(format("%d", recipeCount));
  const int colour = recipeColourNumber(recipeColor);
  if (recipeIcon && colour > 0) recipeIcon->setTexture(format("UI/GameUI/game_animal_%d.png", colour));
}

// The bar shows done / of x 1000, truncated, in whole numbers: a float ratio times 1000 can fall
// just short of the exact value and lose a point. Nothing to reach counts as all of it.
void GameScene::setProgress(int done, int of) {
  const int64_t value64 = of > 0 ? int64_t{done} * 1000 / of : 1000;
  const int value = static_cast<int>(std::min<int64_t>(kProgressCap, value64));
  progressBar->setValue(static_cast<float>(value));
  if (progressMarker) progressMarker->setVisible(value >= kMarkerThreshold);
}

void GameScene::setTargetText(int done, int of) {
  targetLabel->setString(format("%d:%d", done, of));
  fitTargetLabel();
}

void GameScene::fitTargetLabel() {
  // The sun hangs over the inner end of the left panel; its rays reach to 4 points inside its
  // picture. The label keeps 4 points clear of them.
  const pc::Size win = pc::Director::shared().winSize();
  const float sunLeft =
      leftPanel->convertToNodeSpace({win.width / 2 - movesBadge->contentSize().width / 2 + 4, 0}).x;
  const float room = sunLeft - 4 - targetLabel->position().x;
  const float width = static_cast<float>(targetLabel->string().size()) * kSmallGlyphWidth;
  targetLabel->setScale(width > room && width > 0 ? std::max(0.0f, room) / width : 1.0f);
}

int GameScene::objectiveTarget() const {
  if (levelType == DiggingLevel) return gameLayer ? gameLayer->scarecrowCount : 0;
  if (levelType == RecipeLevel) return static_cast<int>(LevelManager::getInstance()->GetRecipeType().size());
  return targetNumber_;
}

void GameScene::showScore(int points, pc::Vec2 where) {
  floatingScore = smallNumber(format("%d", points));
  floatingScore->setAnchorPoint({0.5f, 0.5f});
  floatingScore->setScale(1.2f);
  floatingScore->setPosition(where);
  addChild(floatingScore, kHudZ);
  floatingScore->runAction(pc::act::sequence({pc::act::moveBy(0.8f, {0, 30}), pc::act::removeSelf()}));
}

pc::Vec2 GameScene::boardToScene(pc::Vec2 boardPoint) const {
  return convertToNodeSpace(gameLayer->convertToWorldSpace(boardPoint));
}

// --- moves ---

void GameScene::pulseMovesCounter(float upSeconds, float downSeconds) {
  movesLabel->stopAllActions();
  movesLabel->setScale(1);
  movesLabel->runAction(
      pc::act::sequence({pc::act::scaleTo(upSeconds, 1.4f), pc::act::scaleTo(downSeconds, 1)}));
  movesLabel->setString(format("%d", movesLeft));
}

void GameScene::MoveStep() {
  movesLeft = std::max(0, movesLeft - 1);
  pulseMovesCounter(0.15f, 0.15f);
}

pc::Vec2 GameScene::movesCounterPosition() const {
  return convertToNodeSpace(movesBadge->convertToWorldSpace(movesLabel->position()));
}

void GameScene::AddLife(pc::Node* from) {
  const pc::Vec2 start = from && from->parent()
                             ? convertToNodeSpace(from->parent()->convertToWorldSpace(from->position()))
                             : movesCounterPosition();
  pc::Sprite* spirit = pc::Sprite::create("eff/shock.png");
  spirit->setPosition(start);
  addChild(spirit, kFlyingMovesZ);
  spirit->runAction(pc::act::moveTo(kFlyingMovesSeconds, movesCounterPosition())->withTag(100));
  spirit->runAction(pc::act::sequence(
      {pc::act::delay(kFlyingMovesSeconds), pc::act::call([this] { MoveEnd(); }), pc::act::removeSelf()}));
}

void GameScene::MoveEnd() {
  movesLeft = std::max(0, movesLeft + 3);
  pulseMovesCounter(0.25f, 0.15f);
  UIUtil::sharedUIUtil()->playSound(30);
  // Extra moves bought on a lost level give the board back to the player.
  if (outcome == Outcome::Lost) {
    outcome = Outcome::Playing;
    setTouchEnabled(true);
  }
}

// --- the end of a level ---

bool GameScene::CheckGameOver() {
  if (outcome != Outcome::Playing) return true;
  if (movesLeft == 0 && !targetReached) {
    GameOver();
    return true;
  }
  if (targetReached) {
    outcome = Outcome::Bonus;
    // The level is won: a pause dialog opened while the winning move settled goes, so leaving
    // through it cannot throw the win away.
    const std::vector<pc::Node*> shown = children();
    for (pc::Node* child : shown)
      if (dynamic_cast<PauseLayer*>(child)) child->removeFromParent();
    gameLayer->GameOverJump();
    setTouchEnabled(false);
    const float wave = static_cast<float>(gameLayer->boardWidth + gameLayer->boardHeight) * 0.07f;
    runAction(pc::act::sequence({pc::act::delay(wave), pc::act::call([this] { RemoveExistingSkill(); })}));
    return true;
  }
  return false;
}

void GameScene::GameOver() {
  // Only a level still being played can be lost: once the objective is met (a stalemate found
  // after the winning move settles) the bonus runs on to the win.
  if (outcome != Outcome::Playing) return;
  OpJni::onEvent("fail_level", "level_id", level_);
  outcome = Outcome::Lost;
  setTouchEnabled(false);
  addChild(LoseLayer::create(this), kEndDialogZ);
}

bool GameScene::movesWouldHelp() const { return !gameLayer || gameLayer->canBePlayed(); }

void GameScene::RemoveExistingSkill() {
  gameLayer->RemoveExistingSkill();
  const pc::Size win = pc::Director::shared().winSize();
  splash_ = pc::Sprite::create("UI/imgLastHurrahSplash.png");
  splash_->setPosition(win.width / 2, win.height / 2);
  addChild(splash_, kSplashZ);
  if (level_ >= 1 && level_ <= 3) {
    // The first levels end without a bonus.
    splash_->setVisible(false);
    runAction(pc::act::sequence({pc::act::delay(1), pc::act::call([this] { GameWin(); })}));
    UIUtil::sharedUIUtil()->playSound(46);
  } else if (movesLeft == 0) {
    splash_->setVisible(false);
    runAction(pc::act::sequence({pc::act::delay(0.3f), pc::act::call([this] { SplashEnd(); })}));
  } else {
    splash_->setScale(win.width / 720);
    splash_->setOpacity(0);
    splash_->runAction(pc::act::sequence({pc::act::delay(0.3f), pc::act::fadeIn(1), pc::act::fadeOut(1),
                                          pc::act::call([this] { SplashEnd(); })}));
    UIUtil::sharedUIUtil()->playSound(46);
  }
}

void GameScene::SplashEnd() {
  if (splash_) {
    splash_->removeFromParent();
    splash_ = nullptr;
  }
  runAction(pc::act::sequence({pc::act::delay(0.5f), pc::act::call([this] { UpState(); })}));
}

void GameScene::UpState() {
  auto again = [this](float seconds) {
    runAction(pc::act::sequence({pc::act::delay(seconds), pc::act::call([this] { UpState(); })}));
  };
  if (gameLayer->anyPieceRunning(kTagMoving) || gameLayer->anyPieceRunning(kTagRemoving)) {
    again(0.5f);
    return;
  }
  bonusPhase = true;
  const pc::Vec2 counter = gameLayer->convertToNodeSpace(convertToWorldSpace(movesCounterPosition()));
  const int m = movesLeft;
  int handed = 0;
  if (m < 3) {
    gameLayer->GameOverAddSkill(counter, m);
    if (m == 0) {
      GameWin();
      return;
    }
    movesLeft = 0;
    handed = m;
  } else if (m == 4) {
    movesLeft = 0;
    gameLayer->GameOverAddSkill(counter, 4);
    handed = 4;
  } else {
    movesLeft -= 3;
    gameLayer->GameOverAddSkill(counter, 3);
    handed = 3;
  }
  pulseMovesCounter(0.15f, 0.15f);
  again(static_cast<float>(handed) * 0.2f + (movesLeft == 0 ? 2.0f : 1.0f));
}

void GameScene::GameWin() {
  if (outcome == Outcome::Won) return;
  OpJni::onEvent("win_level", "level_id", level_);
  stars = score >= starScores_[2] ? 3 : score >= starScores_[1] ? 2 : score >= starScores_[0] ? 1 : 0;
  outcome = Outcome::Won;
  addChild(WinLayer::create(stars, score), kEndDialogZ);
}

// --- touch ---

void GameScene::pauseTouchDownAction(pc::Ref*) {
  UIUtil::sharedUIUtil()->playSound(47);
  // Once the level is won or lost its dialog decides; pausing the bonus would let a won level go.
  if (outcome != Outcome::Playing) return;
  addChild(PauseLayer::create(), kPauseDialogZ);
}

bool GameScene::touchBegan(pc::Touch* touch) {
  const bool kept = gameLayer->touchBegan(touch);
  // A new move may complete a recipe step. A touch the board refuses while a move still
  // resolves starts none, so the step that move completed keeps it from completing another.
  if (kept) {
    recipeStepDone = false;
    updateFingerLabel(touch);
  }
  return kept;
}

void GameScene::touchMoved(pc::Touch* touch) {
  gameLayer->touchMoved(touch);
  updateFingerLabel(touch);
}

void GameScene::touchEnded(pc::Touch* touch) {
  gameLayer->touchEnded(touch);
  fingerLabel->setVisible(false);
}

void GameScene::touchCancelled(pc::Touch* touch) {
  gameLayer->touchCancelled(touch);
  fingerLabel->setVisible(false);
}

// On recipe levels the finger carries what the chain drawn so far would count for the step.
void GameScene::updateFingerLabel(pc::Touch* touch) {
  const auto& steps = LevelManager::getInstance()->GetRecipeType();
  if (levelType != RecipeLevel || static_cast<std::size_t>(recipeStep) >= steps.size() ||
      gameLayer->chain.empty()) {
    fingerLabel->setVisible(false);
    return;
  }
  fingerLabel->setString(format("%d:%d", recipeCollected(gameLayer->chain.front()), recipeCount));
  fingerLabel->setPosition(convertToNodeSpace(touch->location()) + pc::Vec2{0, 20});
  fingerLabel->setVisible(true);
}
