/*
 * Runs whole sessions against a RecordingView and checks the pictures the commands hand to it,
 * next to the text they print. RunWithFigures plays the input and returns text and figures
 * together; ValuesOf and PartsOf then flatten a CircuitFigure into strings, so that a table row
 * can state the expected picture in readable form. The first test covers commands that draw a
 * circuit and ties the computed numbers back to the printed text. The second covers commands that
 * draw nothing and must remove the picture left by the command before them.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "console/figure.h"
#include "quantity/figure_values.h"
#include "support/recording_view.h"

namespace {

// A figure's values and parts written as one line each, so that a table shows them plainly:
// "name|text|unit|role" and "series text unit error% effect bands".
std::vector<std::string> ValuesOf(const CircuitFigure& figure) {
  std::vector<std::string> lines;
  for (const FigureValue& value : figure.values) {
    // The bars keep an empty field visible: "Current||A|error" has no number, "Analog
    // Value|127||computed" has no unit.
    lines.push_back(value.name + "|" + value.text.number + "|" + value.text.unit + "|" +
                    std::string(ValueRoleName(value.role)));
  }
  return lines;
}

// Flattens the suggested standard resistors in the order the figure holds them, which the tables
// expect to be E12, E24, E96. The order counts, since the vectors are compared element by element.
std::vector<std::string> PartsOf(const CircuitFigure& figure) {
  std::vector<std::string> lines;
  for (const StandardPart& part : figure.standard) {
    // No blank is added between number and unit: a number without a prefix letter brings its own.
    // So "560.000 " keeps a space before the unit, while "4.700k" stands directly against it.
    std::string line = part.of + " " + part.series + " " + part.value.number + part.value.unit +
                       " " + part.error.number + part.error.unit + " ";
    // The conditional binds tighter than +=, so the whole choice is appended. The effect is what
    // the circuit would do with the standard part in place of the exact one: 12 V across 560
    // instead of 600 ohms gives Current=21.429mA. The sum of a resistor list has no such effect
    // and gets "-".
    line += part.effect
                ? part.effect->name + "=" + part.effect->text.number + part.effect->text.unit
                : "-";
    // The tables expect four bands for E12 and E24, ending in Silver and Gold, and five for E96,
    // ending in Brown, because its values have three digits.
    for (const ColorBand& band : part.bands) line += " " + band.name;
    lines.push_back(line);
  }
  return lines;
}

// What one run leaves behind: the printed text, and the figures in the order they were shown,
// including the NoFigure entries that clear the picture.
struct Session {
  std::string text;
  std::vector<Figure> figures;
};

// The view is local to the call, so its figures are moved into the result before it goes away.
Session RunWithFigures(const std::string& input, NumberSettings numbers = {}) {
  RecordingView view;
  // The session must run to its end before the figures are taken: the view fills while the
  // commands run, and the clearing NoFigure arrives last.
  std::string text = RunSessionWithView(input, view, numbers);
  return {std::move(text), std::move(view.figures)};
}

// The roles follow how an answer was used, not only what was typed: a 0 in ohmslaw, or an x as bit
// count, keeps its text but is "blank". Given values keep the typed spelling (20m), while computed
// ones have the dialogue's format (240.000m). Standard parts are expected just where a resistance
// was computed; capacitors, errors and the decoded rcode value have none. For the first row, 12 V
// / 20 mA = 600 ohms, and the E12 part 560 is off by (560 - 600) / 600 = -6.667%.
TEST(CircuitFigures, EachCommandSaysItsValuesAsTheDialogueDid) {
  // A std::string, so that + can join it to the literals around it; two literals cannot be added.
  const std::string ohm = kOhmUnit;
  const struct {
    const char* input;
    const char* kind;
    std::vector<std::string> values;
    std::vector<std::string> parts;
    // Rows that leave this out use the default settings. The led row with 7,5 sets a comma, which
    // governs both the reading of 7,5 and the writing of 400,000 in its results.
    NumberSettings numbers = {};
  } cases[] = {
      {"ohmslaw\n 12 \n20m\n",
       "ohmslaw",
       {"Voltage|12|V|given", "Current|20m|A|given", "Resistance|600.000 |" + ohm + "|computed",
        "Power|240.000m|W|computed"},
       {"Resistance E12 560.000 " + ohm + " -6.667% Current=21.429mA Green Blue Brown Silver",
        "Resistance E24 620.000 " + ohm + " 3.333% Current=19.355mA Blue Red Brown Gold",
        "Resistance E96 604.000 " + ohm + " .667% Current=19.868mA Blue Black Yellow Black Brown"}},
      {"ohmslaw\n\n20m\n600\n",
       "ohmslaw",
       {"Voltage|12.000 |V|computed", "Current|20m|A|given", "Resistance|600|" + ohm + "|given",
        "Power|240.000m|W|computed"},
       {}},
      // A division by 0 is drawn as the error it is, and so is the power computed from it.
      {"ohmslaw\n12\n\n0\n",
       "ohmslaw",
       {"Voltage|12|V|given", "Current||A|error", "Resistance|0|" + ohm + "|blank",
        "Power||W|error"},
       {}},
      {"vd\n12\n5\n7k\n\n",
       "vd",
       {"Voltage In|12|V|given", "Voltage Out|5|V|given", "R1|7k|" + ohm + "|given",
        "R2|5.000k|" + ohm + "|computed"},
       {"R2 E12 4.700k" + ohm + " -6.000% Voltage Out=4.821 V Yellow Violet Red Silver",
        "R2 E24 5.100k" + ohm + " 2.000% Voltage Out=5.058 V Green Brown Red Gold",
        "R2 E96 4.990k" + ohm + " -.200% Voltage Out=4.994 V Yellow White White Brown Brown"}},
      {"vd\n12\n6\n\n1k\n",
       "vd",
       {"Voltage In|12|V|given", "Voltage Out|6|V|given", "R1|1.000k|" + ohm + "|computed",
        "R2|1k|" + ohm + "|given"},
       {"R1 E12 1.000k" + ohm + " .000% Voltage Out=6.000 V Brown Black Red Silver",
        "R1 E24 1.000k" + ohm + " .000% Voltage Out=6.000 V Brown Black Red Gold",
        "R1 E96 1.000k" + ohm + " .000% Voltage Out=6.000 V Brown Black Black Brown Brown"}},
      {"vd\n10\n\n1k\n-1k\n",
       "vd",
       {"Voltage In|10|V|given", "Voltage Out||V|error", "R1|1k|" + ohm + "|given",
        "R2|-1k|" + ohm + "|given"},
       {}},
      {"sresistor\n1k\n2.2k\n\n",
       "sresistor",
       {"Value#1|1k|" + ohm + "|given", "Value#2|2.2k|" + ohm + "|given",
        "Result|3.200k|" + ohm + "|computed"},
       {"Result E12 3.300k" + ohm + " 3.125% - Orange Orange Red Silver",
        "Result E24 3.300k" + ohm + " 3.125% - Orange Orange Red Gold",
        // 3.2k lies halfway between 3.16k and 3.24k: the larger.
        "Result E96 3.240k" + ohm + " 1.250% - Orange Red Yellow Brown Brown"}},
      // A refused value is not one of the values; a list of none divides by 0.
      {"presistor\n1k\n-5\n1k\n\n",
       "presistor",
       {"Value#1|1k|" + ohm + "|given", "Value#2|1k|" + ohm + "|given",
        "Result|500.000 |" + ohm + "|computed"},
       {"Result E12 470.000 " + ohm + " -6.000% - Yellow Violet Brown Silver",
        "Result E24 510.000 " + ohm + " 2.000% - Green Brown Brown Gold",
        "Result E96 499.000 " + ohm + " -.200% - Yellow White White Black Brown"}},
      {"presistor\n\n", "presistor", {"Result||" + ohm + "|error"}, {}},
      {"pcap\n1u\n1u\n\n",
       "pcap",
       {"Value#1|1u|F|given", "Value#2|1u|F|given", "Result|2.000u|F|computed"},
       {}},
      {"scap\n2u\n2u\n\n",
       "scap",
       {"Value#1|2u|F|given", "Value#2|2u|F|given", "Result|1.000u|F|computed"},
       {}},
      {"creact\n\n1u\n1k\n",
       "creact",
       {"Reactance(Xc)|159.155 |" + ohm + "|computed", "Capacitance|1u|F|given",
        "Frequency|1k|Hz|given"},
       {}},
      {"creact\n\n\n1k\n",
       "creact",
       {"Reactance(Xc)||" + ohm + "|error", "Capacitance||F|error", "Frequency|1k|Hz|given"},
       {}},
      {"lreact\n100\n\n1k\n",
       "lreact",
       {"Reactance(Xl)|100|" + ohm + "|given", "Inductance|15.915m|H|computed",
        "Frequency|1k|Hz|given"},
       {}},
      {"led\n5\n2\n20\n",
       "led",
       {"Voltage In|5|V|given", "Forward Voltage Drop|2|V|given", "Current|20|mA|given",
        "Resistance|150.000 |" + ohm + "|computed", "Power|60.000m|W|computed"},
       {"Resistance E12 150.000 " + ohm + " .000% Current=20.000mA Brown Green Brown Silver",
        "Resistance E24 150.000 " + ohm + " .000% Current=20.000mA Brown Green Brown Gold",
        "Resistance E96 150.000 " + ohm + " .000% Current=20.000mA Brown Green Black Black Brown"}},
      // A prefix letter is no plain number: the current reads as 0.
      {"led\n5\n2\n20m\n",
       "led",
       {"Voltage In|5|V|given", "Forward Voltage Drop|2|V|given", "Current|20m|mA|blank",
        "Resistance||" + ohm + "|error", "Power||W|error"},
       {}},
      {"led\n5\n2\n7,5\n",
       "led",
       {"Voltage In|5|V|given", "Forward Voltage Drop|2|V|given", "Current|7,5|mA|given",
        "Resistance|400,000 |" + ohm + "|computed", "Power|22,500m|W|computed"},
       {"Resistance E12 390,000 " + ohm + " -2,500% Current=7,692mA Orange White Brown Silver",
        "Resistance E24 390,000 " + ohm + " -2,500% Current=7,692mA Orange White Brown Gold",
        "Resistance E96 402,000 " + ohm + " ,500% Current=7,463mA Yellow Black Red Black Brown"},
       {',', '.', ':'}},
      {"fuse\n12\n1\n",
       "fuse",
       {"Voltage|12|V|given", "Amps|1|A|given", "Fuse Rating|1.5|A|computed"},
       {}},
      {"amphours\n10\n1\n",
       "amphours",
       {"Amp Hour Rating|10|Ah|given", "Load|1|A|given", "Duration|0 days, 10:00:00||computed"},
       {}},
      {"adc\n5\n8\n128\n",
       "adc",
       {"Voltage Referemce|5|V|given", "Number Of Bits|8||given", "Analog Value|128||given",
        "Voltage|2.510 |V|computed"},
       {}},
      {"adc\n5\n8\n\n2.5\n",
       "adc",
       {"Voltage Referemce|5|V|given", "Number Of Bits|8||given", "Analog Value|127||computed",
        "Voltage|2.5|V|given"},
       {}},
      {"adc\n\n8\n\n2.5\n",
       "adc",
       {"Voltage Referemce||V|blank", "Number Of Bits|8||given", "Analog Value|||error",
        "Voltage|2.5|V|given"},
       {}},
      {"adc\n5\nx\n5\n",
       "adc",
       {"Voltage Referemce|5|V|given", "Number Of Bits|x||blank", "Analog Value|5||given",
        "Voltage||V|error"},
       {}},
      {"astable\n1k\n10k\n10u\n",
       "astable",
       {"R1|1k|" + ohm + "|given", "R2|10k|" + ohm + "|given", "Capacitance|10u|F|given",
        "Frequency|6.870 |Hz|computed", "High Time|76.246m|s|computed",
        "Low Time|69.315m|s|computed"},
       {}},
      {"mono\nt\n\n10k\n100u\n",
       "mono",
       {"Time constant|t||given", "Period|1.100 |s|computed", "Duration|00:00:01||computed",
        "Resistance|10k|" + ohm + "|given", "Capacitance|100u|F|given"},
       {}},
      {"mono\n1\n2\n\n0\n",
       "mono",
       {"Time constant|1||given", "Period|2|s|given", "Resistance||" + ohm + "|error",
        "Capacitance||F|error"},
       {}},
      {"rcode\n472A\n",
       "rcode",
       {"Color code|472A||given", "Resistance|4.700k|" + ohm + "|computed",
        "Tolerance|5|%|computed"},
       {}},
      // The presets are written as the dialogue writes a quantity.
      {"vreg\ny\n12\n240\n5\n\n",
       "vreg",
       {"Differnetial Min|3.000 |V|given", "Differnetial Voltage Max|40.000 |V|given",
        "Voltage In|12|V|given", "Voltage Reference|1.250 |V|given", "R1|240|" + ohm + "|given",
        "Voltage Out|5|V|given", "R2|720.000 |" + ohm + "|computed"},
       {"R2 E12 680.000 " + ohm + " -5.556% Voltage Out=4.792 V Blue Gray Brown Silver",
        "R2 E24 750.000 " + ohm + " 4.167% Voltage Out=5.156 V Violet Green Brown Gold",
        "R2 E96 715.000 " + ohm + " -.694% Voltage Out=4.974 V Violet Brown Green Black Brown"}},
      {"vreg\nn\n\n1.25\n240\n\n720\n",
       "vreg",
       {"Differnetial Min||V|blank", "Voltage Reference|1.25|V|given", "R1|240|" + ohm + "|given",
        "Voltage Out|5.000 |V|computed", "R2|720|" + ohm + "|given"},
       {}},
      {"vreg\nn\n\n1.25\n\n5\n720\n",
       "vreg",
       {"Differnetial Min||V|blank", "Voltage Reference|1.25|V|given", "R1||" + ohm + "|blank",
        "Voltage Out|5|V|given", "R2|720|" + ohm + "|given"},
       {}},
      {"vreg\nn\n\n1.25\n\n\n720\n",
       "vreg",
       {"Differnetial Min||V|blank", "Voltage Reference|1.25|V|given", "R1||" + ohm + "|blank",
        "Voltage Out||V|error", "R2|720|" + ohm + "|given"},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    // The input ends without "exit", so the session stops at a read that finds nothing. That last
    // cycle returns before it would show a NoFigure, which is why one command leaves two figures
    // and not three.
    const Session session = RunWithFigures(c.input, c.numbers);
    // The command's figure, then the session's end clears the picture.
    ASSERT_EQ(session.figures.size(), 2u) << session.text;
    // This one comes from RunSession, which clears the picture after the last prompt cycle.
    EXPECT_TRUE(std::holds_alternative<NoFigure>(session.figures[1]));
    // get_if gives a null pointer when the entry holds another kind of figure, so the check below
    // must come before the first use of the pointer.
    const auto* figure = std::get_if<CircuitFigure>(&session.figures[0]);
    ASSERT_NE(figure, nullptr) << session.text;
    EXPECT_EQ(figure->kind, c.kind);
    EXPECT_EQ(ValuesOf(*figure), c.values) << session.text;
    EXPECT_EQ(PartsOf(*figure), c.parts);
    // Every computed number is the one a line of the dialogue ends in, before its unit or not.
    for (const FigureValue& value : figure->values) {
      // Given and blank values repeat what was typed or preset, and errors have no number, so
      // there is no result line to look for.
      if (value.role != ValueRole::kComputed) continue;
      // One hit among the four spellings is enough. "Voltage Out:2.510 " is found with ":" and no
      // unit, "Analog Value: 127" with ": " and no unit.
      bool written = false;
      for (const char* separator : {":", ": "}) {
        for (const std::string& unit : {std::string(), value.text.unit}) {
          // The separator in front and the line break behind pin down the whole number, so 127 is
          // not found inside a longer one such as 2127 or 1270.
          written |=
              session.text.find(separator + value.text.number + unit + "\n") != std::string::npos;
        }
      }
      EXPECT_TRUE(written) << value.name << " " << value.text.number << "\n" << session.text;
    }
  }
}

// ReadAndRun compares the count of shown figures before and after a command and shows NoFigure
// when it has not changed. The inputs reach that point in different ways: help, a bad command,
// refused or out-of-range values, and a vreg dialogue that ends before it calculates.
TEST(CircuitFigures, AnAnswerWithoutAPictureClearsTheOldOne) {
  // Each command line reports one figure; those that compute nothing drawable report none.
  for (const char* input :
       {"help\n", "hlep me\n", "fuse\n\n1\n", "fuse\n1\n100\n", "amphours\n10\n\n",
        "adc\n5\n99999\n", "adc\n5\n8\n\n1e20\n", "vreg\nx\n", "vreg\n\n", "vreg\nf\n"}) {
    SCOPED_TRACE(input);
    // The led dialogue runs first so that there is a picture to clear; without it the test could
    // not tell clearing from never having drawn.
    const Session session = RunWithFigures(std::string("led\n5\n2\n20\n") + input);
    // Three entries are expected: the led circuit, the clearing after the second command and the
    // clearing at the end of the session. The assertion stops the test before a shorter list is
    // indexed.
    ASSERT_EQ(session.figures.size(), 3u) << session.text;
    EXPECT_TRUE(std::holds_alternative<CircuitFigure>(session.figures[0]));
    // This is the entry under test. The last one is shown whatever the second command did, so it
    // alone would prove nothing.
    EXPECT_TRUE(std::holds_alternative<NoFigure>(session.figures[1]));
    EXPECT_TRUE(std::holds_alternative<NoFigure>(session.figures[2]));
  }
}

}  // namespace
