#include "regulator/voltage_regulator.h"

#include <string>

void VoltageRegulator(Console& console) {
  TRegulatorSettings settings;
  std::string answer;
  console.ReadLine("Load settings for LM317(y for yes, n for no, f from a file, or x for exit):",
                   answer, ReadKind::kChoice);
  // An empty answer ends the command. Otherwise only the first character counts: anything but
  // y, f or x is n, a leading blank or tab included.
  if (answer.empty()) return;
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
