// GameScene: the level-play screen. It owns the board (GameLayer) and the HUD around it — the
// objective, score, progress bar, star gauges, move counter and pause button — scores every piece
// the board removes, counts moves, decides when the level is won or lost and runs the scene's
// side of the end-of-level bonus.
//
//   UserData::sharedUserData()->selectedLevel = 7;
//   pc::Director::shared().replaceScene(GameScene::scene(SkillData{1, 0, 0}));
//
// The board reports to the scene: MoveStep() once per accepted chain, UpInfo(piece) for every
// piece it removes, addScore(stone) for a hit on a stone, CheckGameOver() when a move has settled.
// Touches reach the scene first (priority 0, swallowed) and are passed on to the board.
//
// The end of a level opens its dialog over the board (WinLayer, LoseLayer; the pause button opens
// PauseLayer); the outcome is also kept in `outcome` (and `stars` once won), where tools such as
// the scenario runner read it.
#pragma once

#include "data/BoardTypes.h"
#include "engine/core/Layer.h"

namespace pc {
class Scene;
class Sprite;
class LabelAtlas;
class ProgressTimer;
class Slider;
class Touch;
}  // namespace pc
class AnimalObj;
class GameLayer;

class GameScene : public pc::Layer {
 public:
  static pc::Scene* scene(SkillData skills);
  static GameScene* create(SkillData skills);
  bool init(SkillData skills);

  enum class Outcome { Playing, Bonus, Won, Lost };

  // --- called by the board ---
  void MoveStep();                  // one move used
  void UpInfo(AnimalObj* piece);    // a piece was removed: score it and count the objective
  void addScore(AnimalObj* stone);  // a hit on a stone: 50 points
  // The board has settled after a move: lose, start the win, or play on. True when the level
  // has ended (lost, or the objective is met).
  bool CheckGameOver();
  void GameOver();               // the level is lost
  void AddLife(pc::Node* from);  // three extra moves fly from `from` to the move counter
  void MoveEnd();                // the extra moves have arrived
  // True when bought moves could be played: the board has a chain, or its repair can make one.
  bool movesWouldHelp() const;

  // --- end of the level ---
  void RemoveExistingSkill();
  void SplashEnd();
  void UpState();  // hands the moves left to the board as bonus spirits, in batches
  void GameWin();

  // --- HUD ---
  void InitTop();
  void showScore(int points, pc::Vec2 where);  // floating points, `where` in this layer's space
  void pauseTouchDownAction(pc::Ref* sender);

  bool touchBegan(pc::Touch* touch) override;
  void touchMoved(pc::Touch* touch) override;
  void touchEnded(pc::Touch* touch) override;
  void touchCancelled(pc::Touch* touch) override;

  // The level's numbers, in the order the play screen keeps them.
  bool bonusPhase = false;  // piece scores are multiplied by 5
  SkillData skillData;
  bool targetReached = false;
  char recipeColor[4] = {0, 0, 0, 0};  // colour code of the current recipe step
  int32_t recipeCount = 0;             // pieces the current recipe step needs
  int32_t levelType = 0;
  pc::Node* objectiveIcon = nullptr;
  pc::Sprite* recipeIcon = nullptr;
  pc::LabelAtlas* recipeCountLabel = nullptr;
  pc::LabelAtlas* targetLabel = nullptr;
  pc::LabelAtlas* scoreLabel = nullptr;
  pc::LabelAtlas* floatingScore = nullptr;
  pc::LabelAtlas* fingerLabel = nullptr;
  int32_t collected = 0;  // objective progress; on recipe levels, of the current step
  int32_t movesLeft = 0;
  uint32_t recipeStep = 0;  // recipe steps done
  GameLayer* gameLayer = nullptr;
  pc::Sprite* leftPanel = nullptr;
  pc::Sprite* rightPanel = nullptr;
  pc::Sprite* movesBadge = nullptr;
  pc::LabelAtlas* movesLabel = nullptr;
  pc::Slider* progressBar = nullptr;  // 0 to 1000
  int32_t score = 0;
  pc::Node* progressMarker = nullptr;
  pc::ProgressTimer* starGauges[3] = {nullptr, nullptr, nullptr};  // 0 to 100 %
  bool recipeStepDone = false;  // a recipe step was completed during the current move

  Outcome outcome = Outcome::Playing;
  int stars = 0;  // stars won, set when the level is won

  int level() const { return level_; }
  // The gold star laid over gauge i (0..2) once its star is won; hidden before.
  pc::Sprite* earnedStar(int i) const { return earnedStars_[i]; }
  // The number the objective counts up to: the target of the level file, the board's scarecrows
  // on digging levels, the number of steps on recipe levels.
  int objectiveTarget() const;
  // Where the move counter is, in this layer's space.
  pc::Vec2 movesCounterPosition() const;

  static constexpr int kProgressCap = 940;      // the bar never shows more of its 1000
  static constexpr int kMarkerThreshold = 150;  // the marker shows from this bar value on

 private:
  void addBackground();
  void addPanels();
  void addObjectiveIcon();
  void addProgressBar();
  void addStarGauges();
  void addMovesCounter();
  void pulseMovesCounter(float upSeconds, float downSeconds);
  int piecePoints(AnimalObj* piece) const;
  void scoreChanged();
  void updateStarGauges();
  void countObjective(AnimalObj* piece);
  void countRecipe(AnimalObj* piece);
  int recipeCollected(AnimalObj* removed) const;
  bool isInChain(AnimalObj* piece) const;
  void showRecipeStep();
  void setProgress(int done, int of);  // the bar at done / of, truncated and capped
  void setTargetText(int done, int of);
  // Scales the objective label down as far as its text needs to end clear of the sun.
  void fitTargetLabel();
  void fitScoreLabel();
  void showEarnedStars();
  void updateFingerLabel(pc::Touch* touch);
  pc::Vec2 boardToScene(pc::Vec2 boardPoint) const;

  int level_ = 1;
  int starScores_[3] = {0, 0, 0};
  int targetNumber_ = 0;  // the level's target number as the level started
  pc::Sprite* earnedStars_[3] = {nullptr, nullptr, nullptr};  // laid over a gauge once its star is won
  pc::Sprite* splash_ = nullptr;
};
