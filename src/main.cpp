#include <iostream>

#include "console/console.h"
#include "shell/startup.h"

int main() {
  std::ios::sync_with_stdio(false);
  // The console flushes a prompt itself when the read would wait; a tie would flush every time.
  std::cin.tie(nullptr);
  Console console(std::cin, std::cout);
  CreateDataDirectory(console);
  RunSession(console);
  return 0;
}
