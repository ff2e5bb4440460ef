// Running a built tool as a player of it would, from a shell: its exit code and what it printed.
//
//   pc::test::ToolRun run = pc::test::runTool(kLinter, "--resources " + dir.path());
//   EXPECT_EQ(run.exitCode, 1);
//   EXPECT_EQ(run.out, "");
#pragma once

#include <string>

namespace pc::test {

struct ToolRun {
  int exitCode = -1;  // -1 when the tool did not exit normally (a signal) or could not start
  std::string out, err;
};

// Runs `executable` with `arguments` (a shell word list) and standard input from `input`.
ToolRun runTool(const std::string& executable, const std::string& arguments, const std::string& input = "");

}  // namespace pc::test
