// The checks of one tutorial file, against the board of its level.
#include <string>

#include "JsonPlace.h"
#include "Lint.h"
#include "data/JsonRead.h"
#include "data/TutorialManager.h"

namespace lint {

// Walks the JSON tree of one tutorial and reports wrong types, points off the board and unknown
// text keys. The entry point first makes sure that the level has a tutorial, that the file can be
// read as JSON and that the level's board is available, then builds a short-lived checker and runs
// it once. The checker goes from the steps down to their masks, hand paths and hints, extending
// the place string on the way so that a report names the exact element. It holds references to the
// linter and the parsed root, so both must outlive it.
class TutorialCheck {
 public:
  TutorialCheck(Linter& linter, std::string file, const Json::Value& root, BoardShape board)
      : linter_(linter), file_(std::move(file)), root_(root), board_(board) {}

  void run() {
    const Json::Value& steps = jsonMember(root_, "steps");
    if (!steps.isArray() || steps.empty())
      problem("steps", "no steps (the level plays without its tutorial)");
    for (int i = 0; i < jsonSize(steps); ++i) checkStep(jsonElement(steps, i), element("steps", i), i == 0);
    const Json::Value& gems = jsonMember(root_, "supergems");
    if (!gems.isNull() && !gems.isArray())
      problem("supergems", std::string("is ") + typeName(gems) + ", not an array");
    for (int i = 0; i < jsonSize(gems); ++i) checkPoint(jsonElement(gems, i), element("supergems", i));
  }

 private:
  void problem(const std::string& place, const std::string& reason) { linter_.report(file_, place, reason); }

  // Returns ok unchanged but reports only a value that is present: null gives false in silence. A
  // caller that stops on false therefore treats a null member as optional, while a wrong type is
  // both reported and skipped.
  bool expect(const Json::Value& v, bool ok, const std::string& place, const char* wanted) {
    if (!v.isNull() && !ok) problem(place, std::string("is ") + typeName(v) + ", not " + wanted);
    return ok;
  }

  void checkPoint(const Json::Value& point, const std::string& place) {
    if (!expect(point, point.isObject(), place, "an object with \"x\" and \"y\"")) return;
    const Json::Value& x = jsonMember(point, "x");
    const Json::Value& y = jsonMember(point, "y");
    // Unlike the point itself, a null coordinate is reported, since null is not an integer. The
    // asInt calls below rely on this return.
    if (!x.isInt() || !y.isInt()) {
      problem(place, "\"x\" and \"y\" must both be integers");
      return;
    }
    // Cells count from 0, so on a board 7 wide x = 6 passes and x = 7 is reported.
    if (x.asInt() < 0 || x.asInt() >= board_.width || y.asInt() < 0 || y.asInt() >= board_.height)
      problem(place, "cell (" + std::to_string(x.asInt()) + ", " + std::to_string(y.asInt()) +
                         ") is outside the board of " + std::to_string(board_.width) + " x " +
                         std::to_string(board_.height));
  }

  void checkStep(const Json::Value& step, const std::string& place, bool first) {
    if (!expect(step, step.isObject(), place, "an object")) return;
    const Json::Value& mask = jsonMember(step, "disabledGemsArray");
    const std::string maskPlace = member(place, "disabledGemsArray");
    if (expect(mask, mask.isArray(), maskPlace, "an array of strings")) {
      // The board size is an upper limit for the mask: fewer rows, or shorter ones, pass without a
      // report.
      if (jsonSize(mask) > board_.height)
        problem(maskPlace, std::to_string(jsonSize(mask)) + " mask rows on a board of " +
                               std::to_string(board_.height) + " rows");
      for (int i = 0; i < jsonSize(mask); ++i) {
        const Json::Value& row = jsonElement(mask, i);
        if (!expect(row, row.isString(), element(maskPlace, i), "a string")) continue;
        if (static_cast<int>(row.asString().size()) > board_.width)
          problem(element(maskPlace, i), "a mask " + std::to_string(row.asString().size()) +
                                             " wide on a board " + std::to_string(board_.width) + " wide");
      }
    }
    const Json::Value& path = jsonMember(step, "handPath");
    if (expect(path, path.isArray(), member(place, "handPath"), "an array of points"))
      for (int i = 0; i < jsonSize(path); ++i)
        checkPoint(jsonElement(path, i), element(member(place, "handPath"), i));

    const Json::Value& length = jsonMember(step, "minSnakeLength");
    // 0 passes, as do 3 and above; 1, 2 and negative lengths are reported.
    if (expect(length, length.isInt(), member(place, "minSnakeLength"), "an integer") &&
        length.asInt() != 0 && length.asInt() < 3)
      problem(member(place, "minSnakeLength"),
              std::to_string(length.asInt()) + " is below the shortest chain, 3");

    const Json::Value& spawn = jsonMember(step, "supergemSpawnPosition");
    // In a later step the mere presence of the member is the problem, so its coordinates are not
    // examined.
    if (!first && !spawn.isNull())
      problem(member(place, "supergemSpawnPosition"), "only read in the first step");
    if (first && !spawn.isNull()) {
      checkPoint(spawn, member(place, "supergemSpawnPosition"));
      // A 0 is a valid cell for checkPoint, so it needs a test of its own: (0, 2) on a board 7 x 7
      // passes the bounds and is reported here.
      if (jsonInt(spawn, "x") == 0 || jsonInt(spawn, "y") == 0)
        problem(member(place, "supergemSpawnPosition"), "a 0 in either coordinate leaves the position unset");
    }
    checkHint(jsonMember(step, "hintOverlay"), member(place, "hintOverlay"));
  }

  void checkHint(const Json::Value& hint, const std::string& place) {
    if (!expect(hint, hint.isObject(), place, "an object")) return;
    const Json::Value& tap = jsonMember(hint, "tapToContinue");
    // The result is dropped because no further test depends on this value.
    expect(tap, tap.isBool(), member(place, "tapToContinue"), "a boolean");
    const Json::Value& image = jsonMember(hint, "talkingJellyImage");
    expect(image, image.isString(), member(place, "talkingJellyImage"), "a string");
    const Json::Value& text = jsonMember(hint, "talkingJellyText");
    // The type test comes first so that asString sees a string. Empty text needs no key; other
    // text must be a known one.
    if (expect(text, text.isString(), member(place, "talkingJellyText"), "a string") &&
        !text.asString().empty() && !linter_.tutorialKeys().count(text.asString()))
      problem(member(place, "talkingJellyText"),
              "key " + quoted(text.asString()) + " is not in CSV/Tutorial.csv");
  }

  Linter& linter_;
  std::string file_;
  const Json::Value& root_;
  BoardShape board_;
};

void Linter::checkTutorial(const std::string& path, int level) {
  // Tested before the file is read, so a file for such a level gets this one report whatever it
  // holds.
  if (!TutorialManager::hasTutorial(level)) {
    report(path, "document",
           "level " + std::to_string(level) + " is not a tutorial level, so this file is never read");
    return;
  }
  std::optional<Json::Value> root = readJson(path);
  if (!root) return;
  std::optional<BoardShape> board = boardOf(level, path);
  if (!board) {
    char name[32];
    // Pads to four digits, so level 7 gives level_0007.json; even the longest int fits in the 32
    // characters.
    std::snprintf(name, sizeof name, "level_%04d.json", level);
    report(path, "document", std::string("no readable ") + name + " to check the tutorial against");
    return;
  }
  // The checker is a temporary that is gone after this statement, while root stays alive until the
  // function returns.
  TutorialCheck(*this, path, *root, *board).run();
}

}  // namespace lint
