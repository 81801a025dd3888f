#include "support/session.h"

#include <sstream>

#include "console/console.h"
#include "shell/startup.h"

std::string RunSessionText(const std::string& input, NumberSettings numbers,
                           const std::filesystem::path& data_directory) {
  std::istringstream in(input);
  std::ostringstream out;
  Console console(in, out, numbers, data_directory);
  RunSession(console);
  return out.str();
}

std::string RunDialogue(const std::string& input, NumberSettings numbers,
                        const std::filesystem::path& data_directory) {
  std::string text = RunSessionText(input + "exit\n", numbers, data_directory);
  const std::string head = std::string(kBanner) + "Tarvex>";
  const std::string tail = "Tarvex>";
  if (text.compare(0, head.size(), head) == 0) text.erase(0, head.size());
  if (text.size() >= tail.size() &&
      text.compare(text.size() - tail.size(), tail.size(), tail) == 0) {
    text.erase(text.size() - tail.size());
  }
  return text;
}
