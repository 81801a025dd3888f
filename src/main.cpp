#include <iostream>

#include "console/console.h"
#include "shell/startup.h"

int main() {
  std::ios::sync_with_stdio(false);
  Console console(std::cin, std::cout);
  CreateDataDirectory(console);
  RunSession(console);
  return 0;
}
