#include "shell/registry.h"

#include <algorithm>

#include "calculators/calculators.h"
#include "colorcode/color_code.h"
#include "regulator/voltage_regulator.h"
#include "shell/help.h"

namespace {

// 3 / 5 x 100 in 80-bit arithmetic is one unit in the last place above 60, so three matching
// letters of five reach the rcode threshold and two do not.
constexpr Quantity kThreeOfFive = ExactQuantity(0xF000000000000001, -58);

// Where each word's code lives: a handler is in the file named after it in snake case, under
// calculators/ (amphours: BatteryDuration in calculators/battery_duration.cpp; presistor and
// scap: ReciprocalSum in calculators/reciprocal_sum.cpp; sresistor and pcap: SeriesSum), except
// rcode in colorcode/color_code.cpp, vreg in regulator/voltage_regulator.cpp and help in
// shell/help.cpp.
TCommandList BuildCommands() {
  TCommandList commands;
  commands.reserve(18);
  AddCommand(commands, "lreact", {InductiveReactance, "Inductive Reactance", 100});
  AddCommand(commands, "vreg", {VoltageRegulator, "Voltage Regulator", 75});
  AddCommand(commands, "rcode",
             {ResistorColorCode, "Calculates resistor color code", kThreeOfFive});
  AddCommand(commands, "adc", {AdcConverter, "Analog Digital Converter", 100});
  AddCommand(commands, "ohmslaw", {OhmsLaw, "Starts Ohms law calculator", 75});
  AddCommand(commands, "presistor", {ReciprocalSum, "Parallel resistance", 100});
  AddCommand(commands, "scap", {ReciprocalSum, "Series capacitance", 100});
  AddCommand(commands, "fuse", {FuseRating, "Fuse rating", 75});
  AddCommand(commands, "sresistor", {SeriesSum, "Series resistance", 100});
  AddCommand(commands, "pcap", {SeriesSum, "Parallel capacitance", 100});
  AddCommand(commands, "amphours", {BatteryDuration, "Calculates duration of a battery", 40});
  AddCommand(commands, "creact", {CapacitiveReactance, "Capacitive Reactance", 100});
  AddCommand(commands, "led", {LedResistor, "LED Resistor calculator", 100});
  AddCommand(commands, "exit", {nullptr, "Ends Tarvex", 100});
  AddCommand(commands, "astable", {Astable555, "555 Astable Multivibrator", 60});
  AddCommand(commands, "vd", {VoltageDivider, "Voltage Divider", 100});
  AddCommand(commands, "help", {ShowHelp, "Displays this screen", 75});
  AddCommand(commands, "mono", {Monostable, "Monostable multivibrator", 75});
  return commands;
}

}  // namespace

void AddCommand(TCommandList& commands, std::string_view word, TTarvexCommand command) {
  // Every command word is lower-case ASCII, so plain comparison is the case-insensitive order.
  const auto place = std::lower_bound(
      commands.begin(), commands.end(), word,
      [](const TCommandEntry& entry, std::string_view key) { return entry.word < key; });
  commands.insert(place, TCommandEntry{word, command});
}

const TCommandList& Commands() {
  static const TCommandList commands = BuildCommands();
  return commands;
}
