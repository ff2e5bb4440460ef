// Boosts chosen before the level, fired once the board is quiet, and the board's side of the
// end-of-level bonus.
#include "GameLayer.h"

#include "GameLayerRules.h"

using namespace board;

// The chosen boosts fire once the board is quiet.
void GameLayer::InitSkill(SkillData) {}
// Bonus: the closing wave of hops; returns its length in seconds.
float GameLayer::GameOverJump() { return 0; }
// Bonus: every special piece on the board fires.
void GameLayer::RemoveExistingSkill() {}
// Bonus: the moves left become spirits that make cross pieces.
void GameLayer::GameOverAddSkill(pc::Vec2, int) {}
