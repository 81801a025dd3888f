/*
 * Runs a shell command and returns its exit code.
 */
#include <sys/wait.h>

#include <cstdlib>

#include "support/program.h"

int RunShellCommand(const std::string& command) {
  const int status = std::system(command.c_str());
  // Death by signal 9 gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
