// The actions nodes run: factory functions in pc::act, each returning an autoreleased action
// that Node::runAction keeps alive until it finishes.
//
//   node->runAction(pc::act::sequence({
//       pc::act::delay(0.5f),
//       pc::act::moveBy(0.2f, {0, -100}),
//       pc::act::call([this] { landed(); }),
//   })->withTag(100));
//
// Timing rules:
// - An action started in frame N (from a callback, a touch handler or between frames) gets its
//   first step in frame N + 1, and each frame advances it by the frame time (1/60 s). So
//   sequence({delay(0.5), call(fn)}) started after frame 0 calls fn during frame 30.
// - Sequences, repeats and forever hand the unused time of a finished child to the next one,
//   so back-to-back moves lose no time and instant actions (call, show, hide, removeSelf) run
//   in the same frame as the end of the action before them.
// - A node runs an action with a tag (runningActionCount(tag) > 0) exactly while the action is
//   unfinished: in the frame it ends it stops counting.
// - moveBy, jumpBy and bezierBy add their motion to the node's position, so two of them (or one
//   and a moveTo) running together combine.
// - Angles are degrees clockwise; opacity 0..255.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace pc {

class Node;

namespace act {

// Waits `seconds`.
Action* delay(float seconds);

Action* moveTo(float seconds, Vec2 position);
Action* moveBy(float seconds, Vec2 delta);
// Hops along parabolas of `height` points, `jumps` of them, ending at the position (or offset).
Action* jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
Action* jumpBy(float seconds, Vec2 delta, float height, int jumps = 1);
// A cubic Bézier from the start position through control points c1, c2 to `end`. For bezierBy
// the three points are offsets from the start position.
Action* bezierTo(float seconds, Vec2 c1, Vec2 c2, Vec2 end);
Action* bezierBy(float seconds, Vec2 c1, Vec2 c2, Vec2 end);

Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
Action* scaleBy(float seconds, float factor);
Action* scaleBy(float seconds, float factorX, float factorY);
Action* rotateTo(float seconds, float degrees);  // straight from the current angle to `degrees`
Action* rotateBy(float seconds, float degrees);

Action* fadeTo(float seconds, uint8_t opacity);
Action* fadeIn(float seconds);   // to opacity 255
Action* fadeOut(float seconds);  // to opacity 0
Action* tintTo(float seconds, Color3B color);

// Instant actions: they take no time and act on their first step.
Action* show();
Action* hide();
Action* call(std::function<void()> fn);
Action* callWithNode(std::function<void(Node*)> fn);
Action* removeSelf();  // removes the node from its parent (which stops its actions)

// One after another.
Action* sequence(std::initializer_list<Action*> actions);
Action* sequence(const std::vector<Action*>& actions);
// All at once; finishes when the longest has.
Action* together(std::initializer_list<Action*> actions);
Action* together(const std::vector<Action*>& actions);
// `times` runs in a row (times >= 1).
Action* repeat(Action* action, unsigned times);
// Runs again and again until stopped. An action that takes no time runs once per frame.
Action* forever(Action* action);
// Eases the wrapped action's time with -0.5 * (cos(pi t) - 1): slow start, slow end.
Action* sineInOut(Action* action);

}  // namespace act
}  // namespace pc
