// Reading the scenario runner's scripts.
#include "Script.h"

#include "ProgressKeys.h"
#include "engine/core/Excerpt.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace sim {
namespace {

// Points are floats: a larger number would turn into infinity on the way.
bool fitsAFloat(double v) { return std::fabs(v) <= FLT_MAX; }

// Reads "A,B" as two numbers; false unless the whole word is exactly that.
bool readPair(const std::string& word, double& a, double& b) {
  // The split is at the first comma, so "1,2,3" becomes "1" and "2,3", and the second part fails
  // because its parsing stops at the other comma.
  const std::size_t comma = word.find(',');
  if (comma == std::string::npos) return false;
  const std::string first = word.substr(0, comma), second = word.substr(comma + 1);
  if (first.empty() || second.empty()) return false;
  char* end = nullptr;
  a = std::strtod(first.c_str(), &end);
  // The range check also turns away "inf" and "nan", which strtod accepts as numbers.
  if (*end != '\0' || !fitsAFloat(a)) return false;
  b = std::strtod(second.c_str(), &end);
  return *end == '\0' && fitsAFloat(b);
}

// The whole word must be a number. The output is written even when the result is false, so callers
// use it only after success.
bool readNumber(const std::string& word, double& value) {
  char* end = nullptr;
  value = std::strtod(word.c_str(), &end);
  return !word.empty() && *end == '\0' && fitsAFloat(value);
}

// The bound keeps the later cast to int in range. Negative whole numbers pass.
bool isWhole(double v) { return v == std::floor(v) && std::fabs(v) < 1e6; }

}  // namespace

bool parseScript(const std::string& text, std::vector<Command>& commands, ScriptError& error) {
  commands.clear();
  // Editors may start a UTF-8 file with a byte-order mark: it is not part of the first command.
  const std::string_view bom = "\xEF\xBB\xBF";
  // A text shorter than the mark simply compares as different and is read as it stands.
  std::istringstream lines(text.compare(0, bom.size(), bom) == 0 ? text.substr(bom.size()) : text);
  std::string line;
  int number = 0;
  double waited = 0;  // seconds of game time the script's waits add up to
  // Captures the line number by reference, so it reports the line being read at the time. Clearing
  // the commands means a caller never receives half a script.
  auto fail = [&](const std::string& message) {
    error = {number, message};
    commands.clear();
    return false;
  };
  while (std::getline(lines, line)) {
    // Counted before blank and comment lines are skipped, so errors match the numbers an editor
    // shows.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string verb;
    // Extraction skips leading blanks, so an indented "#" also starts a comment.
    if (!(words >> verb) || verb[0] == '#') continue;
    std::vector<std::string> args;
    for (std::string w; words >> w;) args.push_back(w);

    Command command;
    command.line = number;
    if (verb == "chain" || verb == "drag") {
      // Both verbs read comma pairs; a chain stores them as whole-number cells, a drag as float
      // points that may have fractions.
      const bool cells = verb == "chain";
      command.kind = cells ? Command::Kind::Chain : Command::Kind::Drag;
      if (args.empty()) return fail(verb + " needs at least one " + (cells ? "R,C cell" : "X,Y point"));
      for (const std::string& arg : args) {
        double a = 0, b = 0;
        if (!readPair(arg, a, b))
          return fail("\"" + pc::excerpt(arg) + "\" is not " + (cells ? "R,C" : "X,Y"));
        if (cells) {
          if (!isWhole(a) || !isWhole(b))
            return fail("\"" + pc::excerpt(arg) + "\" is not a cell: R,C are whole numbers");
          command.cells.push_back({static_cast<int>(a), static_cast<int>(b)});
        } else {
          command.points.push_back({static_cast<float>(a), static_cast<float>(b)});
        }
      }
    } else if (verb == "wait") {
      command.kind = Command::Kind::Wait;
      // The order matters: the argument count is checked before args[0] is touched, and the sign
      // is tested only after the number has been read.
      if (args.size() != 1 || !readNumber(args[0], command.seconds) || command.seconds < 0)
        return fail("wait needs one number of seconds, 0 or more");
      // The limit applies to the running total: after a wait of 50000 s, a second one of 50000 s
      // makes 100000, above 86400, and fails on its own line. Clock steps are not added.
      waited += command.seconds;
      if (waited > kMostGameSeconds)
        return fail("the waits add up to more than " + std::to_string(static_cast<long>(kMostGameSeconds)) +
                    " s, the most game time a run plays (24 hours)");
    } else if (verb == "tap") {
      command.kind = Command::Kind::Tap;
      double x = 0, y = 0;
      if (args.size() != 2 || !readNumber(args[0], x) || !readNumber(args[1], y))
        return fail("tap needs two numbers: X Y");
      command.points.push_back({static_cast<float>(x), static_cast<float>(y)});
    } else if (verb == "set") {
      command.kind = Command::Kind::Set;
      if (args.size() != 2) return fail("set needs a key and a value: set KEY VALUE");
      std::string why;
      // Checking the key while parsing stops a bad script before any command runs, and setProgress
      // silently ignores a key it does not know.
      if (!isProgressKey(args[0], args[1], why)) return fail(why);
      command.key = args[0];
      command.value = args[1];
    } else if (verb == "clock") {
      command.kind = Command::Kind::Clock;
      // A wrong number of arguments becomes an empty step, which the length test below rejects
      // with the same message.
      const std::string step = args.size() == 1 ? args[0] : "";
      // The character after the plus must be a digit or a point, because the number parser alone
      // would take "+-5" as a step backwards.
      if (step.size() < 2 || step[0] != '+' ||
          !(std::isdigit(static_cast<unsigned char>(step[1])) || step[1] == '.') ||
          !readNumber(step.substr(1), command.seconds))
        return fail("clock needs a step forward: +SECONDS, 0 or more");
    } else if (verb == "back" || verb == "dump") {
      command.kind = verb == "back" ? Command::Kind::Back : Command::Kind::Dump;
      if (!args.empty()) return fail(verb + " takes no arguments");
    } else {
      return fail("unknown command \"" + pc::excerpt(verb) +
                  "\" (expected chain, drag, wait, tap, back, set, clock or dump)");
    }
    commands.push_back(std::move(command));
  }
  // An empty script, or one with only comments, succeeds with no commands.
  return true;
}

}  // namespace sim
