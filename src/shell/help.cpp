/*
 * Prints the command table in its own order, one line per entry, so an entry added there appears
 * here and is counted too.
 */
#include "shell/help.h"

#include <string>

#include "shell/registry.h"

void ShowHelp(Console& console) {
  const TCommandList& commands = Commands();
  console.WriteLine("Heres all " + std::to_string(commands.size()) + " commands:");
  for (const TCommandEntry& entry : commands) {
    std::string line(entry.word);
    line += ' ';
    line += entry.command.help;
    console.WriteLine(line);
  }
  console.WriteLine("");
  console.WriteLine("All commands have no parameters");
}
