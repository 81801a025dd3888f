#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A band colour of a resistor's code, by its key value: 0 to 9 the digit colours, then gold and
/// silver.
enum class BandColor : uint8_t {
  kBlack,
  kBrown,
  kRed,
  kOrange,
  kYellow,
  kGreen,
  kBlue,
  kViolet,
  kGray,
  kWhite,
  kGold,
  kSilver,
};
inline constexpr int kBandColorCount = 12;

struct ColorBand {
  BandColor color;
  std::string name;  ///< the colour's name as the dialogue writes it
};

/// A number of a figure as the dialogue wrote it, with the unit the picture writes after it:
/// "999.601m" and "s"; "1.100 " (a blank where there is no prefix) and "s"; "5" and "%". The
/// picture says the number in these very characters, so it never differs from the dialogue.
struct FigureText {
  std::string number;
  std::string unit;
};

/// A decoded colour code: its bands in order (4 or 5), the resistance and the tolerance.
struct ResistorFigure {
  std::vector<ColorBand> bands;
  FigureText resistance;
  FigureText tolerance;
};

/// One cycle of a 555 astable's output: its times as written, and the high and low times in
/// seconds for the drawing's scale.
struct AstableFigure {
  FigureText high;
  FigureText low;
  FigureText period;
  double high_seconds = 0;
  double low_seconds = 0;
};

/// A monostable's output pulse: its time as written, and in seconds for the drawing.
struct MonostableFigure {
  FigureText pulse;
  double pulse_seconds = 0;
};

/// A tick of a plot's axis: where it sits, and its number as the program writes it.
struct PlotTick {
  double at = 0;
  FigureText text;
};

/// An axis of a plot: what it measures, its scale, the range it shows (for placement only) and
/// its ticks.
struct PlotAxis {
  std::string name;  ///< "Frequency", "Reactance", "Code" ...
  bool logarithmic = false;
  double from = 0;
  double to = 0;
  std::vector<PlotTick> ticks;
};

/// A step of a staircase: the code `level` over the inputs from `from` to `to`, and which of the
/// two ends belongs to the step (neither for a step open at both).
struct PlotStep {
  double from = 0;
  double to = 0;
  double level = 0;
  bool holds_from = false;
  bool holds_to = false;
};

/// The answer's point on a plot, with its two numbers as the dialogue showed them.
struct PlotMark {
  double x = 0;
  double y = 0;
  FigureText x_text;
  FigureText y_text;
};

/// A point of a plot's line, on the axes' values.
struct PlotPoint {
  double x = 0;
  double y = 0;
};

/// A plot beside a command's circuit: a line through `points` (straight between them on the
/// axes' scales) or a staircase of `steps`, and the answer's point. The doubles only place the
/// marks; every number the plot writes is a text of the program.
struct PlotFigure {
  PlotAxis x;
  PlotAxis y;
  std::vector<PlotPoint> points;
  std::vector<PlotStep> steps;
  PlotMark mark;
};

/// What a value of a figure is to its dialogue.
enum class ValueRole : uint8_t {
  kGiven,     ///< typed by the user; its text as typed, trimmed
  kComputed,  ///< an answer; its text as the dialogue wrote it
  kBlank,     ///< read as blank (an empty answer, 0, or no number) and not computed; its text as
              ///< typed, trimmed (often empty)
  kError,     ///< its answer was " Divide by 0 error"; no text
};

/// The role's name in the page's record: "given", "computed", "blank" or "error".
constexpr std::string_view ValueRoleName(ValueRole role) {
  switch (role) {
    case ValueRole::kGiven:
      return "given";
    case ValueRole::kComputed:
      return "computed";
    case ValueRole::kBlank:
      return "blank";
    case ValueRole::kError:
      break;
  }
  return "error";
}

/// A value of the circuit a command computed, named as its prompt names it ("Voltage In", "R1").
struct FigureValue {
  std::string name;
  FigureText text;
  ValueRole role = ValueRole::kGiven;
};

/// What the circuit does with a standard part in place of the computed value (the LED's current,
/// the regulator's output voltage), written as the dialogue writes a quantity.
struct PartEffect {
  std::string name;
  FigureText text;
};

/// The part of a series of standard values nearest to a computed resistance.
struct StandardPart {
  std::string of;      ///< the name of the value it stands for
  std::string series;  ///< "E12", "E24" or "E96"
  FigureText value;    ///< written as the dialogue writes a resistance, in Ω
  FigureText error;    ///< its deviation from the computed value, in %
  std::optional<PartEffect> effect;
  std::vector<ColorBand> bands;  ///< its colour code to buy; empty beyond the multiplier bands
};

/// What one command computed: the values of its circuit in the order the dialogue met them, the
/// standard parts for a computed resistance, and the fields of the pictures that draw more than
/// values (a colour code's bands, a 555's output, the plot of a reactance, a converter's codes or
/// a battery's running time). Every member after the kind has its default: written with only its
/// first members ({"ohmslaw"}), a figure is built without first zeroing the few hundred bytes of
/// the drawing, as a member initialized from {} would be.
struct CircuitFigure {
  std::string_view kind;  ///< the command word, as its handler writes it: "ohmslaw", "vd" ...
  std::vector<FigureValue> values = {};
  std::vector<StandardPart> standard = {};
  std::variant<std::monostate, ResistorFigure, AstableFigure, MonostableFigure, PlotFigure>
      drawing = std::monostate();
};

/// Nothing to show: what was shown before no longer holds (a command whose answer has no picture,
/// a time beyond what a picture can hold, the end of the session).
struct NoFigure {};

/// What a handler decoded or computed, as data, for an edge that can show it beside the
/// dialogue (the page draws it); the others ignore it.
using Figure = std::variant<NoFigure, CircuitFigure>;
