#include "shell/registry.h"

#include <cstddef>
#include <iterator>

#include "calculators/calculators.h"
#include "colorcode/color_code.h"
#include "regulator/voltage_regulator.h"
#include "shell/help.h"

namespace {

// 3 / 5 x 100 in 80-bit arithmetic is one unit in the last place above 60, so three matching
// letters of five reach the rcode threshold and two do not.
constexpr Quantity kThreeOfFive = TimesTwoToThe(0xF000000000000001, -58);

// Where each word's code lives: a handler is in the file named after it in snake case, under
// calculators/ (amphours: BatteryDuration in calculators/battery_duration.cpp; presistor and
// scap: ParallelResistance and SeriesCapacitance in calculators/reciprocal_sum.cpp; sresistor and
// pcap: SeriesResistance and ParallelCapacitance in calculators/series_sum.cpp), except
// rcode in colorcode/color_code.cpp, vreg in regulator/voltage_regulator.cpp and help in
// shell/help.cpp. The entries are in alphabetical order of their words, the order help lists
// them and SelectCommand scans them.
constexpr TCommandEntry kCommands[] = {
    {"adc", {AdcConverter, "Analog Digital Converter", 100}},
    {"amphours", {BatteryDuration, "Calculates duration of a battery", 40}},
    {"astable", {Astable555, "555 Astable Multivibrator", 60}},
    {"creact", {CapacitiveReactance, "Capacitive Reactance", 100}},
    {"exit", {nullptr, "Ends Tarvex", 100}},
    {"fuse", {FuseRating, "Fuse rating", 75}},
    {"help", {ShowHelp, "Displays this screen", 75}},
    {"led", {LedResistor, "LED Resistor calculator", 100}},
    {"lreact", {InductiveReactance, "Inductive Reactance", 100}},
    {"mono", {Monostable, "Monostable multivibrator", 75}},
    {"ohmslaw", {OhmsLaw, "Starts Ohms law calculator", 75}},
    {"pcap", {ParallelCapacitance, "Parallel capacitance", 100}},
    {"presistor", {ParallelResistance, "Parallel resistance", 100}},
    {"rcode", {ResistorColorCode, "Calculates resistor color code", kThreeOfFive}},
    {"scap", {SeriesCapacitance, "Series capacitance", 100}},
    {"sresistor", {SeriesResistance, "Series resistance", 100}},
    {"vd", {VoltageDivider, "Voltage Divider", 100}},
    {"vreg", {VoltageRegulator, "Voltage Regulator", 75}},
};

// Every word is lower-case ASCII, so plain comparison is the case-insensitive order; each word
// comes strictly after the one before it.
// (A loop: the C++ library of emscripten 3.1.6 has no std::ranges::adjacent_find.)
constexpr bool StrictlyAscending(const auto& entries) {
  for (std::size_t i = 1; i < std::size(entries); ++i) {
    if (!(entries[i - 1].word < entries[i].word)) return false;
  }
  return true;
}
static_assert(StrictlyAscending(kCommands));

}  // namespace

TCommandList Commands() { return kCommands; }
