#include "shell/startup.h"

#include <filesystem>
#include <system_error>

#include "shell/command_line.h"
#include "shell/registry.h"

void CreateDataDirectory(const Console& console) {
  std::error_code ignored;
  std::filesystem::create_directory(console.data_directory(), ignored);
}

void RunSession(Console& console) {
  console.WriteLine("Brindlewick Tarvex v1.0");
  console.WriteLine("For a list of commands type \"help\"");
  // The registry is built here, before the first prompt, so that building it is part of
  // start-up and not of the first command line's answer.
  Commands();
  while (RunCommandLine(console)) {
  }
  console.Flush();
}
