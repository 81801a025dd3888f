// A WebAssembly test under Node has no shell of its own: Node starts the system's.
#include <emscripten.h>

#include "support/program.h"

namespace {

// clang-format off
EM_JS(int, RunWithSystemShell, (const char* command), {
  const result = require('child_process').spawnSync('/bin/sh', ['-c', UTF8ToString(command)],
                                                    {stdio: 'inherit'});
  if (result.status !== null) return result.status;
  return 128 + require('os').constants.signals[result.signal];
});
// clang-format on

}  // namespace

int RunShellCommand(const std::string& command) { return RunWithSystemShell(command.c_str()); }
