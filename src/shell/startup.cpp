#include "shell/startup.h"

#include "shell/command_line.h"

void RunSession(Console& console) {
  console.WriteLine("Brindlewick Tarvex v1.0");
  console.WriteLine("For a list of commands type \"help\"");
  while (RunCommandLine(console)) {
  }
  // The picture of the last answer goes with the session.
  console.Show(NoFigure{});
  console.Flush();
}
