#include "regulator/voltage_regulator.h"

#include <string>

void VoltageRegulator(Console& console) {
  TRegulatorSettings settings;
  std::string answer;
  console.ReadLine("Load settings for LM317(y for yes, n for no, f from a file, or x for exit):",
                   answer);
  if (answer.empty()) return;
  // Only the first character counts; anything that is not y, f or x, a blank included, is n.
  switch (answer.front()) {
    case 'y':
    case 'Y':
      settings = kRegulatorPresets;
      break;
    case 'f':
    case 'F':
      if (!LoadSettingsFile(console, settings)) return;
      break;
    case 'x':
    case 'X':
      return;
    default:
      break;
  }
  RunRegulatorCalculation(console, settings);
}
