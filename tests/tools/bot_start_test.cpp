// petchain-bot's start: a temporary folder its plays cannot use is one clear message, before any
// worker starts, not an abort in every worker.
#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "ToolRun.h"

namespace {

TEST(BotStart, ATemporaryFolderThatCannotBeUsedIsAClearError) {
  pc::test::TempFolder dir("bot-start");
  const pc::test::ToolRun run =
      pc::test::runTool("TMPDIR=" + dir.file("missing") + " " PETCHAIN_BOT_EXE,
                        "--level 1 --plays 1 --jobs 1 --report " + dir.file("report"));
  EXPECT_EQ(run.exitCode, 2) << run.err;
  EXPECT_NE(run.err.find("petchain-bot: no usable temporary folder"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("set TMPDIR to a writable folder"), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("terminate"), std::string::npos) << run.err;
}

}  // namespace
