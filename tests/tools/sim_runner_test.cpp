// petchain-sim: scripts and their errors, the state dump, and a recorded session replayed to the
// same final state (in-process and through the executable).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Files.h"
#include "Script.h"
#include "SimSession.h"
#include "TempFolder.h"
#include "ToolRun.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/InputRecording.h"
#include "engine/platform/Settings.h"
#include "engine/render/TextureCache.h"

namespace fs = std::filesystem;

namespace {

const std::string kLevels = std::string(PETCHAIN_FIXTURES_DIR) + "/levels/scene";

sim::SessionOptions levelOptions(int level) {
  sim::SessionOptions options;
  options.level = level;
  options.resourceFolders = {kLevels};
  return options;
}

using TempDir = pc::test::TempFolder;
using pc::test::readFile;
using pc::test::writeFile;

// Runs the executable with `args` (after `environment`, such as "TMPDIR=x "); returns its exit
// code, and leaves its standard output and error in the folder's files "out" and "err".
int runSim(const std::string& args, const TempDir& dir, const std::string& environment = "") {
  const pc::test::ToolRun run = pc::test::runTool(environment + PETCHAIN_SIM_EXE, args);
  writeFile(dir.file("out"), run.out);
  writeFile(dir.file("err"), run.err);
  return run.exitCode;
}

// The last line of a text.
std::string lastLine(const std::string& text) {
  std::istringstream lines(text);
  std::string line, last;
  while (std::getline(lines, line))
    if (!line.empty()) last = line;
  return last;
}

Json::Value parse(const std::string& line) {
  Json::Value value;
  std::istringstream in(line);
  in >> value;
  return value;
}

// The state without what depends on the wall clock of the run (sound throttling).
Json::Value boardState(Json::Value dump) {
  dump.removeMember("sounds");
  dump.removeMember("hostCalls");
  return dump;
}

TEST(SimScript, BadLinesAreReportedWithTheirNumber) {
  struct Case {
    const char* script;
    int line;
    const char* says;
  };
  const Case cases[] = {
      {"dump\njump 1,2\n", 2, "unknown command \"jump\""},
      {"# a comment\n\nchain 8,0 8\n", 3, "\"8\" is not R,C"},
      {"chain\n", 1, "at least one"},
      {"chain 8.5,0 8,1\n", 1, "whole numbers"},
      {"drag 10,20 30,x\n", 1, "not X,Y"},
      {"wait\n", 1, "seconds"},
      {"wait -1\n", 1, "seconds"},
      {"tap 5\n", 1, "X Y"},
      {"dump now\n", 1, "no arguments"},
      {"back 2\n", 1, "no arguments"},
      {"clock 1800\n", 1, "+SECONDS"},
      {"clock +\n", 1, "+SECONDS"},
      {"clock +-5\n", 1, "+SECONDS"},
      {"clock +1h\n", 1, "+SECONDS"},
      {"clock\n", 1, "+SECONDS"},
      // a run plays at most a day of game time: more would keep the runner busy for hours
      {"wait 1e20\n", 1, "more than 86400 s, the most game time a run plays"},
      {"dump\nwait 86400.5\n", 2, "more than 86400 s"},
      {"wait 50000\nwait 40000\n", 2, "the waits add up to more than 86400 s"},
      {"tap 1e300 5\n", 1, "X Y"},
      {"drag 1,2 3,-1e39\n", 1, "not X,Y"},
  };
  for (const Case& c : cases) {
    std::vector<sim::Command> commands;
    sim::ScriptError error;
    EXPECT_FALSE(sim::parseScript(c.script, commands, error)) << c.script;
    EXPECT_EQ(error.line, c.line) << c.script;
    EXPECT_NE(error.message.find(c.says), std::string::npos) << c.script << " -> " << error.message;
    EXPECT_TRUE(commands.empty());
  }
}

TEST(SimScript, EveryCommandReads) {
  std::vector<sim::Command> commands;
  sim::ScriptError error;
  ASSERT_TRUE(sim::parseScript(
      "chain 8,0 8,1 7,2\r\ndrag 60,140 160,140\nwait 1.5\ntap 660 1230\nback\n  dump\nclock +1800.5\n",
      commands, error))
      << error.message;
  ASSERT_EQ(commands.size(), 7u);
  EXPECT_EQ(commands[0].kind, sim::Command::Kind::Chain);
  ASSERT_EQ(commands[0].cells.size(), 3u);
  EXPECT_EQ(commands[0].cells[2].row, 7);
  EXPECT_EQ(commands[0].cells[2].col, 2);
  EXPECT_EQ(commands[1].points[1], pc::Vec2(160, 140));
  EXPECT_DOUBLE_EQ(commands[2].seconds, 1.5);
  EXPECT_EQ(commands[3].points[0], pc::Vec2(660, 1230));
  EXPECT_EQ(commands[4].kind, sim::Command::Kind::Back);
  EXPECT_EQ(commands[5].kind, sim::Command::Kind::Dump);
  EXPECT_EQ(commands[5].line, 6);
  EXPECT_EQ(commands[6].kind, sim::Command::Kind::Clock);
  EXPECT_DOUBLE_EQ(commands[6].seconds, 1800.5);
}

// The wall clock starts where --clock puts it, moves with game time, and jumps at "clock +N".
// A script can wait for the waiting player's hint and read its cells in the dump.
TEST(SimRunner, TheDumpShowsTheHintedCellsOnceTheHintShows) {
  TempDir dir("sim");
  writeFile(dir.file("script"), "wait 1\ndump\nwait 5\ndump\n");
  ASSERT_EQ(runSim("--level 4 --resources " + kLevels + " " + dir.file("script"), dir), 0) << readFile(dir.file("err"));
  std::istringstream lines(readFile(dir.file("out")));
  std::string early, late;
  std::getline(lines, early);
  std::getline(lines, late);
  EXPECT_EQ(parse(early)["hint"], Json::Value(Json::arrayValue));
  const Json::Value hint = parse(late)["hint"];
  ASSERT_GE(hint.size(), 3u) << late.substr(0, 200);
  for (const Json::Value& cell : hint) EXPECT_TRUE(cell.isArray() && cell.size() == 2 && cell[0].isInt());
}

TEST(SimRunner, TheWallClockStartsAtTheGivenMomentAndJumpsForward) {
  TempDir dir("sim");
  writeFile(dir.file("script"), "dump\nwait 2\ndump\nclock +1800\ndump\n");
  ASSERT_EQ(runSim("--level 4 --clock 5000 --resources " + kLevels + " " + dir.file("script"), dir), 0)
      << readFile(dir.file("err"));
  std::istringstream lines(readFile(dir.file("out")));
  std::vector<Json::Int64> clocks;
  for (std::string line; std::getline(lines, line);) clocks.push_back(parse(line)["clock"].asInt64());
  ASSERT_EQ(clocks.size(), 4u);  // three dumps and the final state
  EXPECT_EQ(clocks[0], 5000);
  EXPECT_EQ(clocks[1], 5002);
  EXPECT_EQ(clocks[2], 6802);
  EXPECT_EQ(clocks[3], 6802);
  EXPECT_NE(runSim("--level 4 --clock -1 --resources " + kLevels + " " + dir.file("script"), dir), 0);
  EXPECT_NE(readFile(dir.file("err")).find("--clock"), std::string::npos) << readFile(dir.file("err"));
}

sim::SessionOptions fixtureOptions(const std::string& folder, int level) {
  sim::SessionOptions options;
  options.level = level;
  options.resourceFolders = {std::string(PETCHAIN_FIXTURES_DIR) + "/levels/" + folder};
  return options;
}

// Level 7 of the tutorial fixtures: step 0 wants the four G of the bottom row, no fewer.
TEST(SimSession, TheDumpShowsTheTutorialStepAndARefusedChainLeavesTheBoard) {
  sim::Session session(fixtureOptions("tutorial", 7));
  session.start();
  session.stepFrames(1);
  const Json::Value first = session.dump();
  EXPECT_EQ(first["tutorialStep"].asInt(), 0);
  EXPECT_FALSE(first["previewing"].asBool());

  ASSERT_TRUE(session.chain({{8, 0}, {8, 1}, {8, 2}}));
  const Json::Value refused = session.dump();
  EXPECT_EQ(refused["cells"], first["cells"]);
  EXPECT_EQ(refused["movesLeft"], first["movesLeft"]);
  EXPECT_EQ(refused["score"], first["score"]);
  EXPECT_EQ(refused["tutorialStep"].asInt(), 0);

  ASSERT_TRUE(session.chain({{8, 0}, {8, 1}, {8, 2}, {8, 3}}));
  const Json::Value moved = session.dump();
  EXPECT_EQ(moved["movesLeft"].asInt(), first["movesLeft"].asInt() - 1);
  EXPECT_EQ(moved["tutorialStep"].asInt(), 1);
}

TEST(SimSession, TheDumpShowsThePreviewWhileItRuns) {
  sim::Session session(fixtureOptions("scroll", 940));
  session.start();
  session.stepFrames(1);
  EXPECT_TRUE(session.dump()["previewing"].asBool());
  EXPECT_FALSE(session.inputReady());
  ASSERT_TRUE(session.runUntilInputReady());
  const Json::Value after = session.dump();
  EXPECT_FALSE(after["previewing"].asBool());
  EXPECT_EQ(after["tutorialStep"].asInt(), -1);
}

TEST(SimScript, TheLongestWaitReads) {
  std::vector<sim::Command> commands;
  sim::ScriptError error;
  ASSERT_TRUE(sim::parseScript("wait 80000\nwait 6400\n", commands, error)) << error.message;
  EXPECT_DOUBLE_EQ(commands[0].seconds + commands[1].seconds, 86400);
}

// A byte-order mark before the first command is not part of it.
TEST(SimScript, ALeadingByteOrderMarkIsSkipped) {
  std::vector<sim::Command> commands;
  sim::ScriptError error;
  ASSERT_TRUE(sim::parseScript("\xEF\xBB\xBFwait 1\ndump\n", commands, error)) << error.message;
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].kind, sim::Command::Kind::Wait);
}

// An error quotes a bounded excerpt of the word it is about, however long the line.
TEST(SimScript, ErrorsQuoteABoundedExcerpt) {
  const std::string huge(1 << 20, 'x');
  for (const std::string& script : {huge + "\n", "chain " + huge + "\n", "set " + huge + " 1\n"}) {
    std::vector<sim::Command> commands;
    sim::ScriptError error;
    ASSERT_FALSE(sim::parseScript(script, commands, error));
    EXPECT_LT(error.message.size(), 200u) << error.message.substr(0, 200);
    EXPECT_NE(error.message.find("(1048576 bytes)"), std::string::npos) << error.message.substr(0, 200);
  }
}

// Without a usable temporary folder the runner has nowhere to keep its store: it says so and
// stops, instead of aborting on an exception or keeping the store at the filesystem root.
TEST(SimRunner, ATemporaryFolderThatCannotBeUsedIsAClearError) {
  TempDir dir("sim");
  writeFile(dir.file("script"), "dump\n");
  writeFile(dir.file("plain"), "x");
  const std::string cases[] = {dir.file("missing"), dir.file("plain"), "", "/proc"};
  for (const std::string& tmpdir : cases) {
    SCOPED_TRACE("TMPDIR=" + tmpdir);
    const int code = runSim("--level 4 --resources " + kLevels + " " + dir.file("script"), dir,
                            "TMPDIR='" + tmpdir + "' ");
    EXPECT_EQ(code, 1) << readFile(dir.file("err"));
    EXPECT_NE(readFile(dir.file("err")).find("set TMPDIR to a writable folder"), std::string::npos)
        << readFile(dir.file("err"));
    EXPECT_EQ(readFile(dir.file("out")), "");
  }
  EXPECT_FALSE(fs::exists("/settings.db"));
}

// A --data-dir whose store another process holds is refused, and its progress is left alone.
TEST(SimRunner, AStoreInUseByAnotherCopyIsAClearError) {
  TempDir dir("sim");
  writeFile(dir.file("script"), "dump\n");
  pc::Settings& store = pc::Settings::shared();
  ASSERT_TRUE(store.open(dir.file("data/settings.db")));
  const int code = runSim(
      "--level 4 --resources " + kLevels + " --data-dir " + dir.file("data") + " " + dir.file("script"), dir);
  store.close();
  EXPECT_EQ(code, 1);
  EXPECT_NE(readFile(dir.file("err")).find("is in use by another copy of the game"), std::string::npos)
      << readFile(dir.file("err"));
  EXPECT_EQ(readFile(dir.file("out")), "");
}

TEST(SimRunner, AScriptErrorExitsWith2BeforePlaying) {
  TempDir dir("sim");
  writeFile(dir.file("script"), "chain 8,0 8,1 8,2\ndump\nfly away\n");
  EXPECT_EQ(runSim("--level 4 --resources " + kLevels + " " + dir.file("script"), dir), 2);
  EXPECT_NE(readFile(dir.file("err")).find("script:3: unknown command \"fly\""), std::string::npos)
      << readFile(dir.file("err"));
  EXPECT_EQ(readFile(dir.file("out")), "");
}

// As the desktop game does: a level without a file is named and the run exits 1 without playing.
TEST(SimRunner, ALevelWithoutAFileExitsWith1) {
  TempDir dir("sim");
  writeFile(dir.file("script"), "dump\n");
  EXPECT_EQ(runSim("--level 9999 --resources " + kLevels + " " + dir.file("script"), dir), 1);
  EXPECT_NE(readFile(dir.file("err")).find("petchain-sim: there is no level 9999 (no JSON/level_9999.json)"),
            std::string::npos)
      << readFile(dir.file("err"));
  EXPECT_EQ(readFile(dir.file("out")), "");
  EXPECT_EQ(runSim("--level 4 --resources " + kLevels + " " + dir.file("script"), dir), 0);
}

TEST(SimSession, TheDumpShowsTheMoveAndWhatItPlayed) {
  sim::Session session(levelOptions(4));
  session.start();
  const Json::Value first = session.dump();
  ASSERT_TRUE(session.chain({{8, 0}, {8, 1}, {8, 2}}));
  const Json::Value state = session.dump();
  EXPECT_EQ(state["movesLeft"].asInt(), 9);
  EXPECT_EQ(state["score"].asInt(), 600);
  EXPECT_EQ(state["objective"].asInt(), 105);
  EXPECT_EQ(state["target"].asInt(), 1000);
  EXPECT_FALSE(state["won"].asBool());
  EXPECT_FALSE(state["lost"].asBool());
  EXPECT_EQ(state["boardWidth"].asInt(), 7);
  EXPECT_EQ(state["boardHeight"].asInt(), 9);
  EXPECT_EQ(state["rowOffset"].asInt(), 0);
  ASSERT_EQ(state["cells"].size(), 9u);
  ASSERT_EQ(state["cells"][8].size(), 7u);
  EXPECT_EQ(state["cells"][8][3]["type"].asInt(), G);  // untouched green
  EXPECT_EQ(state["cells"][8][3]["state"].asInt(), Normal);
  EXPECT_EQ(state["cells"][8][3]["function"].asInt(), None);
  EXPECT_EQ(state["tiles"][4][3]["type"].asInt(), 3);  // the sludge cell
  EXPECT_EQ(state["tiles"][4][3]["level"].asInt(), 1);

  // Sounds and host calls are those since the previous dump.
  auto played = [](const Json::Value& dump, const std::string& path) {
    int n = 0;
    for (const Json::Value& s : dump["sounds"]) n += s["path"].asString() == path;
    return n;
  };
  EXPECT_EQ(played(state, "music/removing_creatures_1.ogg"), 1);
  EXPECT_EQ(played(state, "music/removing_creatures_3.ogg"), 1);
  int opened = 0;
  for (const Json::Value& call : first["hostCalls"]) opened += call["args"][0].asString() == "into_level";
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(state["hostCalls"].size(), 0u);
}

TEST(SimSession, AChainWaitsForInputToReturn) {
  sim::Session session(levelOptions(4));
  session.start();
  ASSERT_TRUE(session.chain({{8, 0}, {8, 1}, {8, 2}}));
  EXPECT_TRUE(session.inputReady());
  const Json::Value state = session.dump();
  for (const Json::Value& row : state["cells"])
    for (const Json::Value& cell : row)
      EXPECT_FALSE(cell.isNull()) << "the board refilled before input returned";
}

// A bot plays game after game in one process: the pictures and sheets of one play stay for the
// next on the same folders; other folders may name other pictures alike, so they load afresh.
TEST(SimSession, PicturesStayCachedForTheNextSessionOnTheSameFolders) {
  const pc::Texture* first = nullptr;
  {
    sim::Session session(levelOptions(4));
    session.start();
    session.stepFrames(1);
    first = pc::TextureCache::shared().find("UI/GameUI/game_sun.png");
    ASSERT_NE(first, nullptr);
  }
  {
    sim::Session again(levelOptions(4));
    again.start();
    again.stepFrames(1);
    EXPECT_EQ(pc::TextureCache::shared().find("UI/GameUI/game_sun.png"), first);
    EXPECT_TRUE(again.chain({{8, 0}, {8, 1}, {8, 2}}));
  }
  sim::SessionOptions elsewhere = levelOptions(4);
  elsewhere.resourceFolders.push_back(std::string(PETCHAIN_FIXTURES_DIR) + "/levels/bench");
  sim::Session other(elsewhere);
  EXPECT_EQ(pc::TextureCache::shared().find("UI/GameUI/game_sun.png"), nullptr);
}

// A session's progress lives in memory: it reads back what the game stored, leaves no store file
// behind and the next session starts fresh.
TEST(SimSession, ProgressLivesInMemoryForTheSession) {
  {
    sim::Session session(levelOptions(4));
    session.start();
    pc::Settings::shared().setInt("GOLD", 77);
    EXPECT_EQ(pc::Settings::shared().getInt("GOLD", 0), 77);
    EXPECT_FALSE(fs::exists(pc::FileUtils::shared().writableFolder() + "/settings.db"));
  }
  sim::Session next(levelOptions(4));
  EXPECT_EQ(pc::Settings::shared().getInt("GOLD", 0), 0);
}

TEST(SimSession, ARecordedSessionReplaysToTheSameState) {
  TempDir dir("sim");
  const std::string recordingPath = dir.file("session.txt");
  Json::Value played;
  {
    pc::InputFileRecorder recorder(recordingPath, 42);
    sim::SessionOptions options = levelOptions(10);  // captured pets: two cages stay unbroken here
    options.seed = 42;
    options.recorder = &recorder;
    sim::Session session(options);
    session.start();
    ASSERT_TRUE(session.chain({{7, 0}, {7, 1}, {7, 2}, {7, 3}}));
    session.drag({session.cellCentre({8, 4}), session.cellCentre({8, 5})});  // too short: no move
    ASSERT_TRUE(session.chain({{7, 4}, {7, 5}, {7, 6}, {8, 6}}));
    session.stepSeconds(0.4);
    played = boardState(session.dump());
  }
  EXPECT_EQ(played["movesLeft"].asInt(), 8);

  pc::InputReplay recording;
  ASSERT_TRUE(recording.load(recordingPath));
  EXPECT_EQ(recording.seed(), 42);
  sim::Session replayed(levelOptions(10));  // its own seed is replaced by the recording's
  ASSERT_TRUE(replayed.replay(recording));
  EXPECT_EQ(boardState(replayed.dump()), played);
}

TEST(SimRunner, RecordThenReplayThroughTheCommandLine) {
  TempDir dir("sim");
  writeFile(dir.file("script"), "chain 8,0 8,1 8,2\nwait 0.5\nchain 8,3 8,4 7,5 8,6\ndump\n");
  const std::string resources = " --resources " + kLevels;
  // Touches are recorded in window pixels: a replay on another window size would miss the cells.
  ASSERT_EQ(runSim("--level 10 --window 540x960 --seed 9" + resources + " --record " + dir.file("rec") + " " +
                       dir.file("script"),
                   dir),
            0)
      << readFile(dir.file("err"));
  const std::string out = readFile(dir.file("out"));
  const Json::Value recorded = boardState(parse(lastLine(out)));
  EXPECT_EQ(recorded["movesLeft"].asInt(), 8);
  EXPECT_EQ(boardState(parse(out.substr(0, out.find('\n')))), recorded);  // dump, then the end: same state

  // The same session as a version-1 file, which says neither its level nor its window.
  std::string v1 = readFile(dir.file("rec"));
  v1.replace(0, v1.find('\n'), "petchain-input 1");
  for (const char* header : {"frame 540 960\n", "tag level 10\n"})
    v1.erase(v1.find(header), std::strlen(header));
  writeFile(dir.file("rec-v1"), v1);
  std::string longTag = readFile(dir.file("rec"));
  longTag.replace(longTag.find("tag level 10"), 12, "tag level " + std::string(1 << 20, 'x'));
  writeFile(dir.file("rec-long-tag"), longTag);

  struct Case {
    const char* args;
    int exitCode;
    const char* says;  // on standard error, when refused
  };
  const Case cases[] = {
      {"--replay rec", 0, ""},  // level and window from the recording
      {"--replay rec --level 10 --window 540x960", 0, ""},
      {"--replay rec --level 4", 2, "--level 4 differs from the level of the recording"},
      {"--replay rec --window 720x1280", 2, "--window 720x1280 differs from the window of the recording"},
      {"--replay rec-v1 --level 10 --window 540x960", 0, ""},
      {"--replay rec-v1 --window 540x960", 2, "does not say its level; give it with --level"},
      {"--replay rec-long-tag", 2, "names the level \"xxxxxxxx"},
  };
  for (const Case& c : cases) {
    std::string args = c.args;
    args.replace(args.find("rec"), 3, dir.file("rec"));
    ASSERT_EQ(runSim(args + resources, dir), c.exitCode) << c.args << ": " << readFile(dir.file("err"));
    if (c.exitCode == 0) {
      EXPECT_EQ(boardState(parse(lastLine(readFile(dir.file("out"))))), recorded) << c.args;
    } else {
      EXPECT_NE(readFile(dir.file("err")).find(c.says), std::string::npos)
          << c.args << ": " << readFile(dir.file("err")).substr(0, 300);
      EXPECT_LT(readFile(dir.file("err")).size(), 400u) << c.args << ": the message is not bounded";
      EXPECT_EQ(readFile(dir.file("out")), "") << c.args;
    }
  }
}

}  // namespace

TEST(SimSession, TheBoostsFireBeforeTheFirstMove) {
  sim::SessionOptions options = levelOptions(4);
  options.boosts = SkillData{1, 1, 1};
  sim::Session session(options);
  session.start();
  ASSERT_TRUE(session.runUntilInputReady());
  session.stepSeconds(0.5);  // the last supergem lands
  const Json::Value state = session.dump();
  EXPECT_EQ(state["movesLeft"].asInt(), 13);
  int supergems = 0;
  for (const Json::Value& row : state["cells"])
    for (const Json::Value& cell : row) supergems += cell["function"].asInt() != None;
  EXPECT_EQ(supergems, 2);
  EXPECT_EQ(state["spirits"].size(), 0u);
}

TEST(SimSession, TheDumpListsTheSpiritsInFlight) {
  sim::Session session(levelOptions(4));
  session.start();
  ASSERT_TRUE(session.runUntilInputReady());
  // Seven greens along the bottom row: one spirit rises from the seventh.
  std::vector<pc::Vec2> points;
  for (int col = 0; col < 7; ++col) points.push_back(session.cellCentre({8, col}));
  session.drag(points);
  const Json::Value rising = session.dump();
  ASSERT_EQ(rising["spirits"].size(), 1u);
  EXPECT_EQ(rising["spirits"][0]["x"].asInt(), static_cast<int>(points.back().x));
  ASSERT_TRUE(session.runUntilInputReady());
  session.stepSeconds(0.3);
  EXPECT_EQ(session.dump()["spirits"].size(), 0u);
}

namespace {

// The dump's lines, parsed.
std::vector<Json::Value> dumps(const std::string& text) {
  std::vector<Json::Value> out;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    Json::Value value;
    std::istringstream in(line);
    if (Json::parseFromStream(Json::CharReaderBuilder(), in, &value, nullptr)) out.push_back(value);
  }
  return out;
}

}  // namespace

// Stored values at the integer limits (an edited or damaged store) open the map and run its
// lives clock without an overflow: under the sanitizers the lives clock used to abort here.
TEST(SimRunner, StoredValuesAtTheIntegerLimitsOpenTheMap) {
  TempDir dir("sim");
  writeFile(dir.file("script"),
            "set USER_GOLD 2147483647\nset COUNT_STAR 2147483647\nset UNLOCK_LEVEL -5\n"
            "set MAX_LEVEL_ANNI_VALUE 2147483647\nset LAST_USE_LIVES_TIME -9223372036854775808\n"
            "set USER_LIVES -3\nset LEVEL_STAR_1 7\ntap 360 576\nwait 3\ndump\n");
  ASSERT_EQ(runSim("--window 720x1280 " + dir.file("script"), dir), 0) << readFile(dir.file("err"));
  const std::vector<Json::Value> states = dumps(readFile(dir.file("out")));
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.front()["scene"].asString(), "LevelScene");
}

// Without --level the runner starts on the title as the game does; the taps use design points;
// progress kept in --data-dir survives to the next run, and the dump names the screen, the
// open dialogs and the stored values.
TEST(SimRunner, StartsOnTheTitleAndKeepsProgressInTheDataFolder) {
  TempDir dir("sim");
  const std::string data = dir.file("data");
  writeFile(dir.file("first"), "set USER_GOLD 69\nset UNLOCK_LEVEL 3\ndump\ntap 360 576\nwait 1\ndump\n");
  ASSERT_EQ(runSim("--window 720x1280 --data-dir " + data + " " + dir.file("first"), dir), 0)
      << readFile(dir.file("err"));
  std::vector<Json::Value> first = dumps(readFile(dir.file("out")));
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0]["scene"].asString(), "MainScene");
  EXPECT_EQ(first[1]["scene"].asString(), "LevelScene");
  EXPECT_EQ(first[1]["store"]["USER_GOLD"].asInt(), 69);
  EXPECT_EQ(first[1]["store"]["UNLOCK_LEVEL"].asInt(), 3);
  EXPECT_TRUE(first[1]["dialogs"].isArray());

  writeFile(dir.file("second"), "tap 360 576\nwait 1\ntap 590 1225\nwait 0.5\ndump\n");
  ASSERT_EQ(runSim("--data-dir " + data + " " + dir.file("second"), dir), 0) << readFile(dir.file("err"));
  std::vector<Json::Value> second = dumps(readFile(dir.file("out")));
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second[0]["store"]["USER_GOLD"].asInt(), 69) << "kept between runs";
  ASSERT_EQ(second[0]["dialogs"].size(), 1u) << second[0]["dialogs"];
  EXPECT_EQ(second[0]["dialogs"][0].asString(), "BuyGoldLayer") << "the coin button opened the shop";
}

TEST(SimScript, SetTakesAProgressKeyAndAValue) {
  std::vector<sim::Command> commands;
  sim::ScriptError error;
  EXPECT_TRUE(sim::parseScript("set USER_GOLD 69\nset LEVEL_STAR_12 3\n", commands, error));
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[1].key, "LEVEL_STAR_12");
  for (const char* bad : {"set GOLD 5\n", "set USER_GOLD many\n", "set USER_GOLD\n"})
    EXPECT_FALSE(sim::parseScript(bad, commands, error)) << bad;
}
