/*
 * Runs a command through the shell with its standard streams redirected to files in a temporary
 * folder, then collects the exit code and both outputs. The files must be read before `dir` goes
 * out of scope and deletes them.
 */
#include "ToolRun.h"

#include <sys/wait.h>

#include <cstdlib>

#include "Files.h"
#include "TempFolder.h"

namespace pc::test {

ToolRun runTool(const std::string& executable, const std::string& arguments, const std::string& input) {
  TempFolder dir("tool");
  writeFile(dir.file("in"), input);
  const std::string command =
      executable + " " + arguments + " <" + dir.file("in") + " >" + dir.file("out") + " 2>" + dir.file("err");
  const int status = std::system(command.c_str());
  ToolRun run;
  run.exitCode = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = readFile(dir.file("out"));
  run.err = readFile(dir.file("err"));
  return run;
}

}  // namespace pc::test
