#pragma once

#include <cstdint>
#include <string>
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

/// Nothing to show: what was shown before no longer holds (a code that did not decode, a time
/// beyond what a picture can hold).
struct NoFigure {};

/// What a handler decoded or computed, as data, for an edge that can show it beside the
/// dialogue (the page draws it); the others ignore it.
using Figure = std::variant<NoFigure, ResistorFigure, AstableFigure, MonostableFigure>;
