// Start-up yardstick: the least a C++ line-reading console program costs.
#include <iostream>
#include <string>
int main() {
  std::string line;
  std::cout << "> " << std::flush;
  while (std::getline(std::cin, line)) {
    if (line == "exit") break;
    std::cout << "> " << std::flush;
  }
}
