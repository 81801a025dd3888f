/*
 * Turns kProgramCommand, a null-terminated word list, into a running program or a shell command.
 */
#include <unistd.h>

#include <string_view>

#include "program_command.h"
#include "support/program.h"

void ExecProgram() { ::execv(kProgramCommand[0], const_cast<char* const*>(kProgramCommand)); }

std::string ProgramShellCommand() {
  std::string command;
  for (const char* const* word = kProgramCommand; *word != nullptr; ++word) {
    if (!command.empty()) command += ' ';
    command += '\'';
    for (char c : std::string_view(*word)) {
      // A quote closes the quoted text, adds an escaped quote and reopens: it's becomes 'it'\''s'.
      if (c == '\'') {
        command += "'\\''";
      } else {
        command += c;
      }
    }
    command += '\'';
  }
  return command;
}
